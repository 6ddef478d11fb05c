#include "editor/core/library/library_copy.h"

#include "common/cp1252.h"

namespace editor {
namespace {

constexpr std::string_view kRefused = "\"*/:<>?\\|";
// Names are cut to keep the file name well under the system's limit.
constexpr std::size_t kMostStemBytes = 120;

} // namespace

std::string LibraryFileStem(std::string_view name) {
    std::string stem;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) >= 0x20 && kRefused.find(c) == std::string_view::npos) {
            stem += c;
        }
    }
    if (stem.size() > kMostStemBytes) {
        stem.resize(kMostStemBytes);
    }
    const std::size_t first = stem.find_first_not_of(" .");
    const std::size_t last = stem.find_last_not_of(" .");
    return first == std::string::npos ? std::string("dessin") : stem.substr(first, last - first + 1);
}

std::filesystem::path LibraryCopyPath(const std::filesystem::path& folder, std::string_view name,
                                      const std::function<bool(const std::filesystem::path&)>& taken) {
    // File names on disk are UTF-8; the drawing's name is Windows-1252.
    const std::string stem = common::Cp1252ToUtf8(LibraryFileStem(name));
    std::filesystem::path path = folder / (stem + ".vtg");
    for (int number = 2; taken(path); ++number) {
        path = folder / (stem + " " + std::to_string(number) + ".vtg");
    }
    return path;
}

} // namespace editor
