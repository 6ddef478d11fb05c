#pragma once
// How tramel starts: its base folder, the folders it keeps under it and the
// drawing named on the command line.

#include <QStringList>

#include <filesystem>
#include <optional>

namespace editor {

// The folders of the base folder: settings and lists, drawings, safety
// copies, thumbnails and images.
struct BaseFolders {
    std::filesystem::path base;
    std::filesystem::path source;
    std::filesystem::path drawings;   // lesvtg
    std::filesystem::path safety;     // lessav
    std::filesystem::path thumbnails; // minias
    std::filesystem::path media;      // medias
};

BaseFolders BaseFoldersUnder(const std::filesystem::path& base);

// Creates every folder that is missing; the first one that could not be
// made, or nothing.
std::optional<std::filesystem::path> CreateBaseFolders(const BaseFolders& folders);

// $XDG_DATA_HOME/tramel, else ~/.local/share/tramel.
std::filesystem::path DefaultBaseFolder();

struct StartOptions {
    std::filesystem::path base;
    // A drawing given on the command line, opened once the window is up.
    std::optional<std::filesystem::path> drawing;
    // Fetch the banner, versions and mottos from the server after start-up.
    bool contactServers = true;
};

// "tramel [--base DIR] [DRAWING]": the arguments after the program's name.
StartOptions ParseStartOptions(const QStringList& arguments);

} // namespace editor
