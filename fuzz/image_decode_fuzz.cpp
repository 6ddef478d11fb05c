// Our own picture decoders on arbitrary bytes: the PSD reader and the JPEG
// decoder must refuse or read, never crash or read out of bounds.
#include "common/image/jpeg_file.h"
#include "common/image/psd_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A small budget keeps each run fast; the size checks are the same.
    common::PixelBudget budget;
    budget.mostPixels = 1 << 20;
    (void)common::DecodePsd(bytes, budget);
    (void)common::DecodeJpeg(bytes, budget);
    return 0;
}
