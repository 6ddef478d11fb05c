#include "editor/core/colour/personal_palette.h"

#include "common/atomic_file.h"
#include "editor/core/colour/palette.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace editor {

namespace {

// 48 values of at most 11 characters and their separators, with room to spare.
constexpr std::uintmax_t kMaxPaletteFile = 4096;

std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(bytes);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

std::optional<std::string> PaletteFromPreferenceLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (!line.empty() && line.front() == 'M') {
            return line.substr(1);
        }
    }
    return std::nullopt;
}

void StorePaletteLine(std::vector<std::string>& lines, std::string_view text) {
    std::string line = "M" + std::string(text);
    for (std::string& l : lines) {
        if (!l.empty() && l.front() == 'M') {
            l = std::move(line);
            return;
        }
    }
    lines.push_back(std::move(line));
}

std::string LoadPersonalPalette(const std::filesystem::path& sourceFolder) {
    const std::filesystem::path file = sourceFolder / kPaletteFileName;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxPaletteFile) {
        return kDefaultPaletteText;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return kDefaultPaletteText;
    }
    const std::optional<std::string> text = PaletteFromPreferenceLines(splitLines(bytes));
    if (!text || text->empty()) {
        return kDefaultPaletteText;
    }
    return *text;
}

bool SavePersonalPalette(const std::filesystem::path& sourceFolder, std::string_view text,
                         std::string* error) {
    std::vector<std::string> lines;
    StorePaletteLine(lines, text);
    std::string bytes;
    for (const std::string& l : lines) {
        bytes += l + "\r\n";
    }
    std::error_code ec;
    std::filesystem::create_directories(sourceFolder, ec);
    if (!common::WriteFileAtomically(sourceFolder / kPaletteFileName, bytes)) {
        if (error) {
            *error = "Impossible d'enregistrer la palette dans le dossier source.";
        }
        return false;
    }
    return true;
}

} // namespace editor
