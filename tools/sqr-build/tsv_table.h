#pragma once
// UTF-8 tab-separated tables with a header line, read into Windows-1252 rows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sqrbuild {

struct TsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows; // Windows-1252; missing cells are ""
    std::vector<int> lineNumbers;               // 1-based source line of each row
    // Column position, or -1.
    int column(std::string_view name) const;
};

// Parses the text; lines end at CR LF, LF or CR alone (so no cell, and no
// record compiled from it, ever holds a line break), empty lines are skipped,
// a UTF-8 byte-order mark is accepted. On a cell that is not valid UTF-8 or holds a
// character outside Windows-1252, returns nothing and sets `error`.
std::optional<TsvTable> ParseTsv(std::string_view utf8, const std::string& fileName, std::string& error);

} // namespace sqrbuild
