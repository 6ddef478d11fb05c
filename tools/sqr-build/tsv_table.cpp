#include "tools/sqr-build/tsv_table.h"

#include "common/cp1252.h"
#include "search/db/text_lines.h"
#include <algorithm>

namespace sqrbuild {

int TsvTable::column(std::string_view name) const {
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::optional<TsvTable> ParseTsv(std::string_view utf8, const std::string& fileName, std::string& error) {
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") {
        utf8.remove_prefix(3);
    }
    TsvTable table;
    int lineNumber = 0;
    bool ok = true;
    search::ForEachLine(utf8, [&](std::string_view line) {
        ++lineNumber;
        if (!ok || line.empty()) {
            return;
        }
        std::vector<std::string> cells;
        cells.reserve(table.header.empty() ? 8 : table.header.size());
        size_t start = 0;
        while (true) {
            const size_t end = std::min(line.find('\t', start), line.size());
            const std::string_view cell = line.substr(start, end - start);
            // Plain ASCII is the same in both encodings.
            if (std::all_of(cell.begin(), cell.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
                cells.emplace_back(cell);
            } else if (auto converted = common::Utf8ToCp1252(cell)) {
                cells.push_back(std::move(*converted));
            } else {
                error = fileName + ", ligne " + std::to_string(lineNumber) +
                        " : texte UTF-8 invalide ou caractère hors de Windows-1252";
                ok = false;
                return;
            }
            if (end >= line.size()) {
                break;
            }
            start = end + 1;
        }
        if (table.header.empty()) {
            table.header = std::move(cells);
            return;
        }
        cells.resize(table.header.size());
        table.rows.push_back(std::move(cells));
        table.lineNumbers.push_back(lineNumber);
    });
    if (!ok) {
        return std::nullopt;
    }
    if (table.header.empty()) {
        error = fileName + " : ligne d'en-tête absente";
        return std::nullopt;
    }
    return table;
}

} // namespace sqrbuild
