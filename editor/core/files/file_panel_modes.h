#pragma once
// The file panel (opGEST) as data: for each mode, the folder it opens in, the
// files it lists, its main button and what a double click does, whether the
// name field is editable, and its titles. The window builds the panel from a
// mode's row; the characters refused in the name field and the listing of a
// folder's files are here too.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

enum class PanelMode : int {
    BackgroundImage = 240,  // choose a background image
    Preferences = 325,      // the preferences page
    PreferenceFolder = 326, // choose a folder of the preferences
    Open = 400,             // open a drawing
    SaveAs = 410,           // save a drawing under a name
    Add = 420,              // add a drawing into the active one
    ImageExport = 830,      // export the image
};

// The folder a mode opens in.
enum class PanelFolder {
    Drawings,    // the drawings folder (preference, lesvtg/ by default)
    ImageImport, // the image import folder, created when missing
    BeingSet,    // the preference folder being set
    LastExport,  // the last export folder
    None,        // the mode shows no folder (preferences)
};

// What the main button, Enter in the name field or a double click does.
enum class PanelAction {
    None,
    OpenDrawing,
    SaveDrawingAs,
    AddDrawing,
    AddBackgroundImage,
    AcceptFolder,
    ExportImage,
};

// One entry of the panel's file-type filter: its label and its patterns,
// separated by ";" ("*.jpg;*.jpeg").
struct PanelFileType {
    std::string_view label;
    std::string_view patterns;
};

struct PanelModeSpec {
    PanelMode mode;
    PanelFolder folder;
    // The filter's file types, in order; the selected one is `selectedType`.
    // Empty: the panel lists the one type the caller gives (the type of the
    // folder being set, the chosen export type).
    std::span<const PanelFileType> fileTypes{};
    int selectedType = 0;
    int mainButtonEntry = 0; // language entry of the main button's caption
    PanelAction mainAction = PanelAction::None;
    PanelAction doubleClick = PanelAction::None;
    bool nameEditable = false;
    bool enterRunsMain = false; // Enter in the name field presses the main button
    bool filterLocked = false;  // the file type cannot be changed
    bool fileListEnabled = true;
    int titleEntry = 0;             // the folder title, 0 when the panel keeps its own
    int sectionTitleEntry = 0;      // the section title, 0 when none
    bool titleAddsTypeName = false; // the title is followed by the type name (mode 326)
    bool createFolder = false;      // the folder is created when missing
};

// The rows of every mode the panel knows; nothing for another number.
std::optional<PanelModeSpec> PanelModeFor(int mode);
const PanelModeSpec& PanelModeFor(PanelMode mode);

// Language entries the panel shows in every mode.
inline constexpr int kPanelCancelEntry = 195; // "Annuler"
inline constexpr int kPanelCountEntry = 238;  // "fichier(s)", after the number of files
inline constexpr int kPanelDeleteEntry = 121; // "Supprimer l'image sélectionnée ?"
// The colour of the name field while it is disabled.
inline constexpr int kDisabledNameFieldColour = 15790320;

// The characters the name field refuses: " * / : < > ? \ |.
bool IsRefusedNameCharacter(char32_t c);

// The main button is enabled only while the name field holds something.
inline bool MainButtonEnabled(std::string_view nameField) {
    return !nameField.empty();
}

// True when a file name matches a filter pattern ("*.vtg", "*.*"); the
// extension is compared in any letter case.
bool MatchesPattern(std::string_view fileName, std::string_view pattern);

// The regular files of `folder` matching `pattern`, sorted by name (letters
// compared without case first, then exactly); empty when the folder cannot
// be read.
std::vector<std::filesystem::path> ListPanelFiles(const std::filesystem::path& folder,
                                                  std::string_view pattern);

} // namespace editor
