#pragma once
// The editor's settings as live values: line colours of the layers, work
// area, grid and preview line, the grid, the weld precision, the recent-files
// length, the export and print frames, the blur coefficient, the folders of
// drawings and images, the personal palette and the on/off choices. List
// settings keep the index of their item; the accessors give the item's number.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace editor {

// The five folder kinds, in the order of their keys "H" to "L".
enum class FolderKind { Drawings, Bmp, Jpg, Gif, Import, Count };
inline constexpr std::size_t kFolderKinds = static_cast<std::size_t>(FolderKind::Count);

// A folder setting: the flag ('1': the chosen folder is used; '0', a space or
// nothing: the built-in one), the chosen and the built-in folder, each
// written with its trailing separator (UTF-8).
struct PreferenceFolder {
    char flag = '0';
    std::string chosen;
    std::string builtIn;

    bool chosenUsed() const { return flag == '1'; }
    const std::string& inUse() const { return chosenUsed() ? chosen : builtIn; }
};

// A folder's text with its trailing separator ("/" or "\") as a path.
std::filesystem::path FolderPath(const std::string& folderText);
// A path as a folder text: the path followed by the separator.
std::string FolderText(const std::filesystem::path& folder);

// The items of the list settings, in their order.
std::span<const int> BlurItems();        // "O": 1 to 6
std::span<const int> LengthItems();      // "T", "Y": 1 to 10, 15, 20
std::span<const int> WeldItems();        // "0": 0 to 10
std::span<const int> SubdivisionItems(); // "1": 1 to 10
std::span<const int> GridItems();        // "2": 20, 50, 75, 100, 150, 200, 300, 400

struct Preferences {
    std::int32_t associatedColour = 5570730;            // F
    std::int32_t otherColour = 12566463;                // G
    std::array<PreferenceFolder, kFolderKinds> folders; // H .. L
    std::string palette;                                // M, the personal palette text
    bool omitBackgroundInfo = false;                    // N
    std::int32_t blurIndex = 2;                         // O
    std::int32_t exportFrameWidth = 10;                 // P
    std::int32_t printFrameWidth = 10;                  // Q
    bool showMainToolbar = true;                        // R
    bool showSecondaryToolbars = true;                  // S
    std::int32_t recentIndex = 4;                       // T
    std::int32_t workAreaColour = 16777215;             // U
    std::int32_t currentColour = 5592405;               // V
    std::int32_t gridMainColour = 14277043;             // W
    std::int32_t gridSecondaryColour = 16580063;        // X
    std::int32_t previewIndex = 2;                      // Y
    std::int32_t previewColour = 0;                     // Z
    std::int32_t weldIndex = 2;                         // 0
    std::int32_t subdivisionIndex = 3;                  // 1
    std::int32_t gridIndex = 3;                         // 2
    bool secondaryGrid = true;                          // 3
    std::int32_t exportFrameColour = 16777215;          // 4
    std::int32_t printFrameColour = 16777215;           // 5
    bool oneBackgroundImage = false;                    // 6

    const PreferenceFolder& folder(FolderKind kind) const { return folders[static_cast<std::size_t>(kind)]; }
    PreferenceFolder& folder(FolderKind kind) { return folders[static_cast<std::size_t>(kind)]; }

    // The numbers the list items show.
    int blurCoefficient() const;
    int recentFilesMaximum() const;
    int previewThickness() const;
    int weldPrecision() const;
    int gridSubdivisions() const;
    int gridDistance() const;
};

// The settings before any file is read: the values of a new file, every
// folder on its built-in one under `base` (lesvtg/ for drawings, medias/ for
// the images), and the palette held at start.
Preferences StartPreferences(const std::filesystem::path& base, const std::string& palette);

// The colours the "Par défaut" buttons put into their shapes.
struct DefaultColours {
    static constexpr std::int32_t workArea = 16777215;
    static constexpr std::int32_t currentLines = 1776411;
    static constexpr std::int32_t associatedLayers = 33023;
    static constexpr std::int32_t otherLayers = 40349;
    static constexpr std::int32_t previewLine = 0;
    static constexpr std::int32_t gridMain = 14277043;
    static constexpr std::int32_t gridSecondary = 16580063;
};

} // namespace editor
