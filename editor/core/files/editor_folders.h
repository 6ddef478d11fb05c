#pragma once
// Where the editor keeps its files. Everything lives under one base folder:
// the one given by "--base DIR", else "$XDG_DATA_HOME/tramel", else
// "~/.local/share/tramel" (a program started from a desktop menu starts in
// the home folder, which its folders must not litter). Under it: source/
// (settings and lists), lesvtg/ (drawings), lessav/ (safety copies and
// recovery files), minias/ (thumbnails), medias/ (images), all created at
// start-up.

#include "common/base_folder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The program's name: the folder under the data home and the user agent.
inline constexpr std::string_view kEditorProgram = "tramel";

// The command line and the choice of the base folder are the suite's.
using common::ChooseBaseFolder;
using common::ParseStartArguments;
using common::StartArguments;

// The editor's base folder from the process's environment and current folder.
std::filesystem::path BaseFolderFromEnvironment(const std::optional<std::string>& baseArgument);

struct EditorFolders {
    std::filesystem::path base;       // the base folder
    std::filesystem::path source;     // base/source: settings, anciens.txt
    std::filesystem::path drawings;   // base/lesvtg: the built-in drawings folder
    std::filesystem::path backups;    // base/lessav: safety copies, recovery files
    std::filesystem::path thumbnails; // base/minias
    std::filesystem::path images;     // base/medias

    // The folders created at start-up, base first.
    std::vector<std::filesystem::path> all() const;
};

EditorFolders EditorFoldersUnder(const std::filesystem::path& base);

// Creates every missing folder. Returns nothing when all exist afterwards,
// else the French failure text (UTF-8) naming the first folder that could not
// be made (a file in the way, no permission).
std::optional<std::string> CreateEditorFolders(const EditorFolders& folders);

} // namespace editor
