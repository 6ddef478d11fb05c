#include "editor/ui/start_options.h"

#include <cstdlib>
#include <system_error>

namespace editor {

BaseFolders BaseFoldersUnder(const std::filesystem::path& base) {
    return {base, base / "source", base / "lesvtg", base / "lessav", base / "minias", base / "medias"};
}

std::optional<std::filesystem::path> CreateBaseFolders(const BaseFolders& folders) {
    for (const auto* folder :
         {&folders.source, &folders.drawings, &folders.safety, &folders.thumbnails, &folders.media}) {
        std::error_code error;
        std::filesystem::create_directories(*folder, error);
        if (!std::filesystem::is_directory(*folder, error)) {
            return *folder;
        }
    }
    return std::nullopt;
}

std::filesystem::path DefaultBaseFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data == '/') {
        return std::filesystem::path(data) / "tramel";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "tramel";
}

StartOptions ParseStartOptions(const QStringList& arguments) {
    StartOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--base") && i + 1 < arguments.size()) {
            options.base = std::filesystem::absolute(arguments.at(++i).toStdString());
        } else if (argument.startsWith(QLatin1String("--base="))) {
            options.base = std::filesystem::absolute(argument.mid(7).toStdString());
        } else if (!argument.startsWith(QLatin1String("--"))) {
            options.drawing = std::filesystem::absolute(argument.toStdString());
        }
    }
    if (options.base.empty()) {
        options.base = DefaultBaseFolder();
    }
    return options;
}

} // namespace editor
