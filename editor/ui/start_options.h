#pragma once
// How tramel starts: its base folder and the drawing named on the command
// line, read with the rules of the editor's folders.

#include "editor/core/files/editor_folders.h"
#include "editor/core/files/recovery_files.h"

#include <QStringList>

#include <chrono>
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
    // How often modified drawings are written to their recovery files.
    std::chrono::milliseconds recoveryInterval = kRecoveryInterval;
    // French, empty when the command line was understood.
    std::string error;
};

// "tramel [--base DIR] [DRAWING]": the arguments after the program's name.
StartOptions ParseStartOptions(const QStringList& arguments);

// The recovery interval the environment asks for: TRAMEL_RECOVERY_INTERVAL_MS,
// a whole number of milliseconds (tests make it short); nothing when unset or
// not a positive number.
std::optional<std::chrono::milliseconds> RecoveryIntervalFromEnvironment();

} // namespace editor
