#include "common/lang/chosen_language_file.h"

#include "common/atomic_file.h"
#include "common/lang/lang_table.h"
#include "common/number_text.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace common {
namespace {

// The file's lines without their line breaks (CR LF or LF), or nothing when
// it cannot be read.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    // Only bad() counts as a read failure; the eof and fail flags that end getline normally are
    // expected.
    if (file.bad()) {
        return std::nullopt;
    }
    return lines;
}

bool writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::error_code ignored;
    // The source folder is created first so that the write has somewhere to go; an error here is
    // left for the write to report.
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return WriteFileAtomically(path, bytes);
}

bool storeLanguage(const std::filesystem::path& path, std::vector<std::string> lines, int language) {
    if (lines.empty()) {
        lines.push_back(std::to_string(language));
    } else {
        lines[0] = std::to_string(language);
    }
    return writeLines(path, lines);
}

} // namespace

std::filesystem::path ChosenLanguagePath(const std::filesystem::path& baseFolder) {
    return baseFolder / "source" / "tramlang.txt";
}

ChosenLanguage ReadChosenLanguage(const std::filesystem::path& baseFolder) {
    const auto path = ChosenLanguagePath(baseFolder);
    std::optional<std::vector<std::string>> lines = readLines(path);
    if (!lines) {
        // The result of this write is ignored; the empty list that follows makes the user choose,
        // with language 0.
        writeLines(path, {});
        lines.emplace();
    }
    ChosenLanguage chosen;
    if (lines->empty()) {
        chosen.askUser = true;
    } else {
        const auto number = ParseInt32((*lines)[0]);
        // A number outside the eight languages would pick no cell of the table.
        if (number && *number >= 0 && *number < kLanguageCount) {
            chosen.language = *number;
        }
    }
    storeLanguage(path, std::move(*lines), chosen.language);
    return chosen;
}

bool SaveChosenLanguage(const std::filesystem::path& baseFolder, int language) {
    const auto path = ChosenLanguagePath(baseFolder);
    return storeLanguage(path, readLines(path).value_or(std::vector<std::string>{}), language);
}

} // namespace common
