// A line of the semé library (source/semes.txt) decoded, read and laid out
// in a small frame: reading never fails badly, a line read and written again
// reads back the same, and the layout keeps within its bounds.

#include "common/swap_alphabet.h"
#include "editor/core/semes/seme_layout.h"
#include "editor/core/semes/seme_library.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string line = common::SwapAlphabet(bytes, common::SwapDirection::Decode);
    const std::optional<editor::Seme> seme = editor::ParseSemeLine(line);
    if (!seme) {
        return 0;
    }
    if (editor::ParseSemeLine(editor::FormatSemeLine(*seme)) != seme) {
        std::abort();
    }
    const auto layout = editor::LayOutSeme(*seme, {20, 10, 600, 400}, {1, 400, 300}, ',');
    if (layout && layout->layer.paths.size() > editor::kMostSemePaths) {
        std::abort();
    }
    return 0;
}
