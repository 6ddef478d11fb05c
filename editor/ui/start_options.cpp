/*
 * Turns the command line into StartOptions and reads the recovery interval from the environment.
 */
#include "editor/ui/start_options.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace editor {

StartOptions ParseStartOptions(const QStringList& arguments) {
    std::vector<std::string> words;
    for (const QString& argument : arguments) {
        words.push_back(argument.toStdString());
    }
    const StartArguments parsed = ParseStartArguments(words);
    StartOptions options;
    // The base folder comes from BaseFolderFromEnvironment, which receives whatever the parser
    // found for the base.
    options.base = BaseFolderFromEnvironment(parsed.base);
    if (!parsed.operands.empty()) {
        // Only the first operand is kept. It is made absolute against the current folder at parse
        // time.
        options.drawing = std::filesystem::absolute(parsed.operands.front());
    }
    // contactServers and recoveryInterval keep their defaults here.
    options.error = parsed.error;
    return options;
}

std::optional<std::chrono::milliseconds> RecoveryIntervalFromEnvironment() {
    bool ok = false;
    const qint64 milliseconds = qEnvironmentVariable("TRAMEL_RECOVERY_INTERVAL_MS").toLongLong(&ok);
    // An unset variable reads as an empty text and fails, like "0" or "-5", and gives nothing.
    // "250" gives 250 ms.
    if (!ok || milliseconds <= 0) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(milliseconds);
}

} // namespace editor
