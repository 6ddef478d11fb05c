#pragma once
// The editor's chosen-language file "tramlang.txt" in the "source" folder
// under the base folder: line 0 holds the language number (0 to 7), further
// lines are kept as they are.

#include <filesystem>

namespace common {

std::filesystem::path ChosenLanguagePath(const std::filesystem::path& baseFolder);

struct ChosenLanguage {
    int language = 0;
    // True when the file held no line: the language page is brought to the
    // front so that the user can choose.
    bool askUser = false;
};

// Reads the chosen language as the program does at start-up and when the
// language page opens: a file that cannot be read is written empty; an empty
// file gives language 0 and askUser; otherwise the number on line 0, where
// text that is not a number from 0 to 7 gives 0. The language is then written
// back to line 0 (adding the line to an empty file). Writing failures are
// absorbed: the language found is returned all the same.
ChosenLanguage ReadChosenLanguage(const std::filesystem::path& baseFolder);

// Loads the file, replaces line 0 with the language (adding it when the file
// is empty or missing) and saves it, keeping the other lines. Returns false
// when the file could not be written.
bool SaveChosenLanguage(const std::filesystem::path& baseFolder, int language);

} // namespace common
