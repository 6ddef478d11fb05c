#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

// The lines of a downloaded or read text, as a string list loads them: a line
// ends at CR LF, LF or CR alone; the break ending the last line adds no empty
// line; an empty text has no line.
std::vector<std::string> TextLines(std::string_view text);

} // namespace common
