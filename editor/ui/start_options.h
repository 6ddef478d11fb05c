#pragma once
// How tramel starts: its base folder and the drawing named on the command
// line, read with the rules of the editor's folders.

#include "editor/core/files/editor_folders.h"

#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>

namespace editor {

struct StartOptions {
    std::filesystem::path base;
    // A drawing given on the command line, opened once the window is up.
    std::optional<std::filesystem::path> drawing;
    // Fetch the banner, versions and mottos from the server after start-up.
    bool contactServers = true;
    // French, empty when the command line was understood.
    std::string error;
};

// "tramel [--base DIR] [DRAWING]": the arguments after the program's name.
StartOptions ParseStartOptions(const QStringList& arguments);

} // namespace editor
