#include "tools/sqr-build/tsv_table.h"

#include "common/cp1252.h"
#include "common/text_lines.h"

#include <algorithm>
#include <functional>
#include <thread>

namespace sqrbuild {

int TsvTable::column(std::string_view name) const {
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

// The cells of one line in Windows-1252, or false on a cell that is not valid
// UTF-8 or holds a character outside Windows-1252.
bool parseCells(std::string_view line, std::vector<std::string>& cells) {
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
            return false;
        }
        if (end >= line.size()) {
            return true;
        }
        start = end + 1;
    }
}

// The rows of the lines after the header; `firstLine` is the 1-based number
// of the first line of `text`. On a bad cell, `badLine` is its line.
struct RowBlock {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lineNumbers;
    int badLine = 0;
};

void parseRows(std::string_view text, int firstLine, size_t columns, RowBlock& block) {
    int lineNumber = firstLine - 1;
    common::ForEachLine(text, [&](std::string_view line) {
        ++lineNumber;
        if (block.badLine || line.empty()) {
            return;
        }
        std::vector<std::string> cells;
        cells.reserve(columns);
        if (!parseCells(line, cells)) {
            block.badLine = lineNumber;
            return;
        }
        cells.resize(columns);
        block.rows.push_back(std::move(cells));
        block.lineNumbers.push_back(lineNumber);
    });
}

// Tables above this size are parsed in two halves on two threads.
constexpr size_t kSplitSize = 4 << 20;

} // namespace

std::optional<TsvTable> ParseTsv(std::string_view utf8, const std::string& fileName, std::string& error) {
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") {
        utf8.remove_prefix(3);
    }
    const auto badText = [&](int line) {
        error = fileName + ", ligne " + std::to_string(line) +
                " : texte UTF-8 invalide ou caractère hors de Windows-1252";
        return std::nullopt;
    };
    TsvTable table;
    // The header is the first line that is not empty.
    int lineNumber = 0;
    common::LineCursor cursor(utf8);
    std::string_view line;
    while (table.header.empty() && cursor.next(line)) {
        ++lineNumber;
        if (!line.empty() && !parseCells(line, table.header)) {
            return badText(lineNumber);
        }
    }
    const size_t at = cursor.position();
    if (table.header.empty()) {
        error = fileName + " : ligne d'en-tête absente";
        return std::nullopt;
    }
    const std::string_view body = at < utf8.size() ? utf8.substr(at) : std::string_view();
    RowBlock first, second;
    size_t cut = body.size();
    if (body.size() >= kSplitSize) {
        const size_t newline = body.find('\n', body.size() / 2);
        cut = newline == std::string_view::npos ? body.size() : newline + 1;
    }
    if (cut < body.size()) {
        const std::string_view head = body.substr(0, cut);
        const int secondLine = lineNumber + 1 + static_cast<int>(common::LineCount(head));
        std::thread helper(parseRows, body.substr(cut), secondLine, table.header.size(), std::ref(second));
        parseRows(head, lineNumber + 1, table.header.size(), first);
        helper.join();
    } else {
        parseRows(body, lineNumber + 1, table.header.size(), first);
    }
    if (first.badLine || second.badLine) {
        return badText(first.badLine ? first.badLine : second.badLine);
    }
    table.rows = std::move(first.rows);
    table.lineNumbers = std::move(first.lineNumbers);
    table.rows.insert(table.rows.end(), std::make_move_iterator(second.rows.begin()),
                      std::make_move_iterator(second.rows.end()));
    table.lineNumbers.insert(table.lineNumbers.end(), second.lineNumbers.begin(), second.lineNumbers.end());
    return table;
}

} // namespace sqrbuild
