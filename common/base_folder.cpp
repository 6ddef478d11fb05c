/*
 * Reads the command line for a base folder, then picks the folder a program keeps its files in and
 * the folder of the suite's shared settings. The choosers take the environment's values as
 * arguments, and thin wrappers read the real environment and current folder.
 */
#include "common/base_folder.h"

#include <cstdlib>
#include <system_error>

namespace common {
namespace {

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

} // namespace

StartArguments ParseStartArguments(const std::vector<std::string>& arguments) {
    StartArguments result;
    constexpr std::string_view kBase = "--base";
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty argument and a lone "-" count as operands, as does any argument after "--". For
        // example {"-", "x"} gives two operands and no error.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            result.operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == kBase) {
            // An empty next argument is not taken as the folder; it is read as an operand on the
            // next pass, because only a folder is consumed by ++i.
            if (i + 1 < arguments.size() && !arguments[i + 1].empty()) {
                result.base = arguments[++i];
            } else if (result.error.empty()) {
                result.error = "L'option --base attend un dossier.";
            }
        } else if (argument.starts_with(std::string(kBase) + "=")) {
            // Takes what follows "--base=", the option's length plus one character:
            // "--base=/tmp/b" gives "/tmp/b".
            const std::string folder = argument.substr(kBase.size() + 1);
            if (!folder.empty()) {
                result.base = folder;
            } else if (result.error.empty()) {
                result.error = "L'option --base attend un dossier.";
            }
        } else if (result.error.empty()) {
            result.error = "Option inconnue : " + argument;
        }
    }
    return result;
}

std::filesystem::path ChooseBaseFolder(const std::optional<std::string>& baseArgument,
                                       const char* xdgDataHome, const char* home, std::string_view program,
                                       const std::filesystem::path& currentFolder) {
    if (baseArgument && !baseArgument->empty()) {
        const std::filesystem::path base(*baseArgument);
        // The folder is normalised lexically, without touching the file system: "a/../b" under
        // "/w" gives "/w/b".
        return (base.is_absolute() ? base : currentFolder / base).lexically_normal();
    }
    const std::filesystem::path dataHome = XdgFolder(xdgDataHome, home, ".local/share");
    // With neither variable set, the current folder itself is the base, with no program name
    // appended.
    return dataHome.empty() ? currentFolder : dataHome / program;
}

std::filesystem::path BaseFolderFromEnvironment(const std::optional<std::string>& baseArgument,
                                                std::string_view program) {
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    // If the current folder cannot be read, "." stands for it, so a relative --base stays
    // relative.
    if (error) {
        current = ".";
    }
    return ChooseBaseFolder(baseArgument, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), program,
                            current);
}

std::filesystem::path XdgFolder(const char* variable, const char* home, std::string_view underHome) {
    // An unset, empty or relative variable falls through to the home folder.
    if (isSet(variable) && std::filesystem::path(variable).is_absolute()) {
        return variable;
    }
    if (isSet(home)) {
        return std::filesystem::path(home) / underHome;
    }
    return {};
}

std::filesystem::path SuiteConfigFolder(const char* xdgConfigHome, const char* home) {
    const std::filesystem::path config = XdgFolder(xdgConfigHome, home, ".config");
    // An empty result stays empty rather than becoming the relative path "heraldique".
    return config.empty() ? config : config / "heraldique";
}

std::filesystem::path SuiteConfigFolder() {
    return SuiteConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

} // namespace common
