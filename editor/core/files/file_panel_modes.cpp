/*
 * Describes the file panel's behaviour in each mode through a fixed table of rows, looked up by
 * enum or by raw integer. It also supplies the name filtering the panel uses. That covers which
 * characters a file name refuses and whether a name matches a semicolon-separated list of
 * patterns. It also gives the sorted list of a folder's matching files.
 */
#include "editor/core/files/file_panel_modes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

namespace editor {
namespace {

// The drawing modes offer a single VTG filter.
constexpr std::array<PanelFileType, 1> kDrawingTypes{{{"VTG", "*.vtg"}}};
// The image types the editor reads; "Tous" (every one of them) comes last and
// is the one selected. JPEG and TIFF files also go by their four-letter
// extensions.
constexpr std::array<PanelFileType, 10> kImageTypes{{
    {"BMP", "*.bmp"},
    {"JPG", "*.jpg;*.jpeg"},
    {"GIF", "*.gif"},
    {"PCX", "*.pcx"},
    {"PSD", "*.psd"},
    {"TGA", "*.tga"},
    {"TIF", "*.tif;*.tiff"},
    {"EMF", "*.emf"},
    {"WMF", "*.wmf"},
    {"Tous", "*.bmp;*.jpg;*.jpeg;*.gif;*.pcx;*.psd;*.tga;*.tif;*.tiff;*.emf;*.wmf"},
}};

// One row per mode. Fields not set keep PanelModeSpec's defaults, so Preferences sets only its
// mode and no folder. The designated initialisers must follow the declaration order of
// PanelModeSpec's fields. In the BackgroundImage row, selectedType 9 is the last image type,
// "Tous".
const std::array<PanelModeSpec, 7> kModes{{
    {.mode = PanelMode::BackgroundImage,
     .folder = PanelFolder::ImageImport,
     .fileTypes = kImageTypes,
     .selectedType = 9,
     .mainButtonEntry = 279, // "Choisir"
     .mainAction = PanelAction::AddBackgroundImage,
     .doubleClick = PanelAction::AddBackgroundImage,
     .enterRunsMain = true,
     .titleEntry = 141, // "Dossier source"
     .createFolder = true},
    {.mode = PanelMode::Preferences, .folder = PanelFolder::None},
    {.mode = PanelMode::PreferenceFolder,
     .folder = PanelFolder::BeingSet,
     .mainButtonEntry = 279, // "Choisir"
     .mainAction = PanelAction::AcceptFolder,
     .filterLocked = true,
     .fileListEnabled = false,
     .titleEntry = 292, // "Sélection d'un dossier" + the type name
     .titleAddsTypeName = true},
    {.mode = PanelMode::Open,
     .folder = PanelFolder::Drawings,
     .fileTypes = kDrawingTypes,
     .mainButtonEntry = 116, // "Ouvrir"
     .mainAction = PanelAction::OpenDrawing,
     .doubleClick = PanelAction::OpenDrawing,
     .enterRunsMain = true},
    {.mode = PanelMode::SaveAs,
     .folder = PanelFolder::Drawings,
     .fileTypes = kDrawingTypes,
     .mainButtonEntry = 212, // "Enregistrer"
     .mainAction = PanelAction::SaveDrawingAs,
     .nameEditable = true,
     .enterRunsMain = true},
    {.mode = PanelMode::Add,
     .folder = PanelFolder::Drawings,
     .fileTypes = kDrawingTypes,
     .mainButtonEntry = 110, // "Ajouter"
     .mainAction = PanelAction::AddDrawing,
     .doubleClick = PanelAction::AddDrawing,
     .enterRunsMain = true},
    {.mode = PanelMode::ImageExport,
     .folder = PanelFolder::LastExport,
     .mainButtonEntry = 212, // "Enregistrer"
     .mainAction = PanelAction::ExportImage,
     .nameEditable = true,
     .titleEntry = 141,         // "Dossier source"
     .sectionTitleEntry = 301}, // "Enregistrement"
}};

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

// Returns a copy of the row whose enum value equals the integer, or nothing when no row has that
// value, unlike the enum overload, which always returns a row.
std::optional<PanelModeSpec> PanelModeFor(int mode) {
    for (const PanelModeSpec& spec : kModes) {
        if (static_cast<int>(spec.mode) == mode) {
            return spec;
        }
    }
    return std::nullopt;
}

const PanelModeSpec& PanelModeFor(PanelMode mode) {
    for (const PanelModeSpec& spec : kModes) {
        if (spec.mode == mode) {
            return spec;
        }
    }
    return kModes.front(); // every enumerator has its row
}

bool IsRefusedNameCharacter(char32_t c) {
    // The nine characters are those Windows reserves in file names. Taking a char32_t lets any
    // Unicode code point be tested, and every code point outside the nine passes.
    constexpr std::u32string_view kRefused = U"\"*/:<>?\\|";
    return kRefused.find(c) != std::u32string_view::npos;
}

bool MatchesPattern(std::string_view fileName, std::string_view patterns) {
    while (!patterns.empty()) {
        // find gives npos when no ';' is left, and min turns that into the remaining length, so
        // the last pattern runs to the end. end + 1 skips the separator and is capped by min, so
        // remove_prefix never goes past the end.
        const size_t end = std::min(patterns.size(), patterns.find(';'));
        const std::string_view pattern = patterns.substr(0, end);
        patterns.remove_prefix(std::min(patterns.size(), end + 1));
        // "*.*" is tested before the suffix rule, so it matches even a name with no dot.
        if (pattern == "*.*" || pattern == "*") {
            return true;
        }
        // A "*.ext" pattern matches by suffix in any letter case, and the name must be longer than
        // the suffix: "Blason.VTG" matches "*.vtg", but ".vtg" alone does not. Any other pattern
        // must equal the whole name, with no wildcards interpreted.
        if (pattern.starts_with("*.")) {
            const std::string_view extension = pattern.substr(1); // ".vtg"
            if (fileName.size() > extension.size() &&
                equalNoCase(fileName.substr(fileName.size() - extension.size()), extension)) {
                return true;
            }
        } else if (equalNoCase(fileName, pattern)) {
            return true;
        }
    }
    return false;
}

std::vector<std::filesystem::path> ListPanelFiles(const std::filesystem::path& folder,
                                                  std::string_view patterns) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) {
        return files;
    }
    for (const auto& entry : it) {
        // Folders and entries whose type cannot be read are left out, and a folder that cannot be
        // opened gives an empty list.
        if (entry.is_regular_file(error) && MatchesPattern(entry.path().filename().string(), patterns)) {
            files.push_back(entry.path());
        }
    }
    // Names are ordered ignoring case. Names equal but for case fall back to byte order, so the
    // order is fixed: "A.vtg" comes before "a.vtg".
    std::sort(files.begin(), files.end(), [](const std::filesystem::path& a, const std::filesystem::path& b) {
        const std::string x = a.filename().string();
        const std::string y = b.filename().string();
        if (!equalNoCase(x, y)) {
            return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                                [](char p, char q) { return lower(p) < lower(q); });
        }
        return x < y;
    });
    return files;
}

} // namespace editor
