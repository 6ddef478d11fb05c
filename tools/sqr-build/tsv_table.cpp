#include "tools/sqr-build/tsv_table.h"

#include "common/cp1252.h"
#include "common/text_fields.h"
#include "search/db/text_lines.h"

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
        for (const auto& cell : common::SplitFields(line, '\t')) {
            auto converted = common::Utf8ToCp1252(cell);
            if (!converted) {
                error = fileName + ", ligne " + std::to_string(lineNumber) +
                        " : texte UTF-8 invalide ou caractère hors de Windows-1252";
                ok = false;
                return;
            }
            cells.push_back(std::move(*converted));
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
