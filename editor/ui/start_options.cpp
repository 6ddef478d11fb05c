#include "editor/ui/start_options.h"

#include <vector>

namespace editor {

StartOptions ParseStartOptions(const QStringList& arguments) {
    std::vector<std::string> words;
    for (const QString& argument : arguments) {
        words.push_back(argument.toStdString());
    }
    const StartArguments parsed = ParseStartArguments(words);
    StartOptions options;
    options.base = BaseFolderFromEnvironment(parsed.base);
    if (!parsed.drawings.empty()) {
        options.drawing = std::filesystem::absolute(parsed.drawings.front());
    }
    options.error = parsed.error;
    return options;
}

} // namespace editor
