/*
 * Holds the item lists of the list settings and maps stored indices to their items. It also
 * converts folder texts to and from paths and builds the settings used before any preferences file
 * is read.
 */
#include "editor/core/preferences/preferences.h"

#include <algorithm>

namespace editor {
namespace {

constexpr std::array<int, 6> kBlurItems{1, 2, 3, 4, 5, 6};
constexpr std::array<int, 12> kLengthItems{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20};
constexpr std::array<int, 11> kWeldItems{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<int, 10> kSubdivisionItems{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<int, 8> kGridItems{20, 50, 75, 100, 150, 200, 300, 400};

// The item at `index`; the first item for an index outside the list (the
// loader never stores one).
int itemAt(std::span<const int> items, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size()
               ? items[static_cast<std::size_t>(index)]
               : items.front();
}

} // namespace

std::filesystem::path FolderPath(const std::string& folderText) {
    std::string text = folderText;
    // Trailing separators are stripped but one character is always kept. For example, "dir//"
    // becomes "dir", while "/" stays "/".
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) {
        text.pop_back();
    }
    return std::filesystem::path(text);
}

std::string FolderText(const std::filesystem::path& folder) {
    std::string text = folder.string();
    // Only '/' counts as already terminated, so a path ending in '\' still gets '/' appended. An
    // empty path gives "/".
    if (text.empty() || text.back() != '/') {
        text += '/';
    }
    return text;
}

std::span<const int> BlurItems() {
    return kBlurItems;
}
std::span<const int> LengthItems() {
    return kLengthItems;
}
std::span<const int> WeldItems() {
    return kWeldItems;
}
std::span<const int> SubdivisionItems() {
    return kSubdivisionItems;
}
std::span<const int> GridItems() {
    return kGridItems;
}

int Preferences::blurCoefficient() const {
    return itemAt(kBlurItems, blurIndex);
}
int Preferences::recentFilesMaximum() const {
    return itemAt(kLengthItems, recentIndex);
}
int Preferences::previewThickness() const {
    return itemAt(kLengthItems, previewIndex);
}
int Preferences::weldPrecision() const {
    return itemAt(kWeldItems, weldIndex);
}
int Preferences::gridSubdivisions() const {
    return itemAt(kSubdivisionItems, subdivisionIndex);
}
int Preferences::gridDistance() const {
    return itemAt(kGridItems, gridIndex);
}

Preferences StartPreferences(const std::filesystem::path& base, const std::string& palette) {
    Preferences prefs;
    for (std::size_t k = 0; k < kFolderKinds; ++k) {
        // The drawings folder gets its own subfolder, and every other kind shares the second one.
        const char* name = static_cast<FolderKind>(k) == FolderKind::Drawings ? "lesvtg" : "medias";
        prefs.folders[k].builtIn = FolderText(base / name);
        // The chosen folder starts equal to the built-in one, and the default flag '0' selects the
        // built-in one.
        prefs.folders[k].chosen = prefs.folders[k].builtIn;
    }
    prefs.palette = palette;
    return prefs;
}

} // namespace editor
