#pragma once
// The base folder of a program and the command line that chooses it. A
// program keeps its files under one base folder: the one given by
// "--base DIR", else "$XDG_DATA_HOME/<program>", else
// "~/.local/share/<program>" (a program started from a desktop menu starts
// in the home folder, which its folders must not litter). The settings the
// programs share live in "$XDG_CONFIG_HOME/heraldique".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// What the command line asks for: a base folder and the other arguments.
struct StartArguments {
    std::optional<std::string> base;   // "--base DIR" or "--base=DIR"
    std::vector<std::string> operands; // every other argument, in order
    std::string error;                 // French, empty when the line is understood
};

// Reads the arguments that follow the program's name. "--" ends the options:
// what follows it is an operand even when it starts with "-". An unknown
// option or "--base" without a folder sets `error` and is otherwise skipped.
StartArguments ParseStartArguments(const std::vector<std::string>& arguments);

// The base folder from the command line's choice and the environment's
// values (null or empty when unset): `baseArgument` when given (made absolute
// against `currentFolder`), else `xdgDataHome`/`program` when XDG_DATA_HOME
// is an absolute path (the variable's rules ignore a relative one), else
// `home`/.local/share/`program`; the current folder when there is no home.
std::filesystem::path ChooseBaseFolder(const std::optional<std::string>& baseArgument,
                                       const char* xdgDataHome, const char* home, std::string_view program,
                                       const std::filesystem::path& currentFolder);

// The same from the process's environment and current folder.
std::filesystem::path BaseFolderFromEnvironment(const std::optional<std::string>& baseArgument,
                                                std::string_view program);

// A folder named by an XDG base-directory variable: its value when it is an
// absolute path (the variable's rules ignore a relative one), else
// `home`/`underHome`; empty when there is no home either.
std::filesystem::path XdgFolder(const char* variable, const char* home, std::string_view underHome);

// The settings folder the whole suite shares: $XDG_CONFIG_HOME/heraldique,
// else ~/.config/heraldique; empty when neither is known.
std::filesystem::path SuiteConfigFolder(const char* xdgConfigHome, const char* home);
// The same from the process's environment.
std::filesystem::path SuiteConfigFolder();

} // namespace common
