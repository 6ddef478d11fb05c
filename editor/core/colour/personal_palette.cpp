/*
 * Finds the personal palette text among preference lines and, at start-up, reads it from an older
 * palette file in the source folder. The default palette text is returned whenever that file is
 * missing, larger than the cap, fails to read, or has no non-empty "M" line.
 */
#include "editor/core/colour/personal_palette.h"

#include "editor/core/colour/palette.h"

#include "common/text_lines.h"

#include <fstream>
#include <system_error>

namespace editor {

namespace {

// 48 values of at most 11 characters and their separators, with room to spare.
constexpr std::uintmax_t kMaxPaletteFile = 4096;

} // namespace

// Only the first line starting with "M" counts, so a later "M" line is ignored. An empty "M" line
// gives an empty string, not nullopt.
std::optional<std::string> PaletteFromPreferenceLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (!line.empty() && line.front() == 'M') {
            return line.substr(1);
        }
    }
    return std::nullopt;
}

std::string PaletteHeldAtStart(const std::filesystem::path& sourceFolder) {
    const std::filesystem::path file = sourceFolder / kLegacyPaletteFileName;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // file_size fails on a missing file, so a missing file also falls back here. The size check
    // keeps an oversized file from being loaded into memory.
    if (ec || size > kMaxPaletteFile) {
        return kDefaultPaletteText;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return kDefaultPaletteText;
    }
    // The palette-file test shows that a trailing "\r\n" does not end up in the returned text:
    // "M1!2!3\r\n" gives "1!2!3".
    const std::optional<std::string> text = PaletteFromPreferenceLines(common::TextLines(bytes));
    if (!text || text->empty()) {
        return kDefaultPaletteText;
    }
    return *text;
}

} // namespace editor
