/*
 * Counts or copies the lines of a text through ForEachLine, so both split lines at the same CR, LF
 * and CR LF breaks.
 */
#include "common/text_lines.h"

namespace common {

std::size_t LineCount(std::string_view text) {
    std::size_t count = 0;
    ForEachLine(text, [&](std::string_view) { ++count; });
    return count;
}

std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines;
    ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

} // namespace common
