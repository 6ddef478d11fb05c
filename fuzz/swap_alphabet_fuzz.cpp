// Decoding any line and encoding it again gives the line back, with its length.

#include "common/swap_alphabet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string decoded = common::SwapAlphabet(line, common::SwapDirection::Decode);
    if (decoded.size() != line.size() || common::SwapAlphabet(decoded, common::SwapDirection::Encode) != line) {
        std::abort();
    }
    return 0;
}
