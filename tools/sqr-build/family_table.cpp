#include "tools/sqr-build/family_table.h"

#include "common/cp1252.h"
#include "common/text_lines.h"

#include <algorithm>
#include <cstring>

namespace sqrbuild {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isAscii(std::string_view text) {
    unsigned char any = 0;
    for (const char c : text) {
        any |= static_cast<unsigned char>(c);
    }
    return any < 0x80;
}

// The line in Windows-1252 (plain ASCII is the same in both encodings), or
// false when it is not valid UTF-8 or holds a character outside Windows-1252.
// A multi-byte sequence never holds a tab, so converting the whole line
// converts each of its cells.
bool lineToCp1252(std::string_view line, std::string& converted, std::string_view& out) {
    if (isAscii(line)) {
        out = line;
        return true;
    }
    auto c = common::Utf8ToCp1252(line);
    if (!c) {
        return false;
    }
    converted = std::move(*c);
    out = converted;
    return true;
}

void splitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(line.find('\t', start), line.size());
        cells.push_back(line.substr(start, end - start));
        if (end >= line.size()) {
            return;
        }
        start = end + 1;
    }
}

std::string badTextAt(std::size_t line) {
    return "familles.tsv, ligne " + std::to_string(line) +
           " : texte UTF-8 invalide ou caractère hors de Windows-1252";
}

} // namespace

const std::vector<std::string>& FamilyTable::Columns() {
    static const std::vector<std::string> columns = {"armorial", "volume", "nom",   "blason",     "cimier",
                                                     "supports", "devise", "lieux", "commentaire"};
    return columns;
}

FamilyView FamilyTable::operator[](std::size_t i) const {
    const std::uint32_t* s = starts_.data() + i * kFields;
    const char* b = bytes_.data();
    const auto field = [&](std::size_t k) { return std::string_view(b + s[k], s[k + 1] - s[k]); };
    FamilyView v;
    v.armorial = field(0);
    v.volume = s[2] > s[1] ? b[s[1]] : '0';
    v.name = field(2);
    v.blazon = field(3);
    v.crest = field(4);
    v.supporters = field(5);
    v.motto = field(6);
    v.places = field(7);
    v.comment = field(8);
    return v;
}

void FamilyTable::prefetchBytes(std::size_t i) const {
    const std::uint32_t* s = starts_.data() + i * kFields;
    for (std::uint32_t at = s[0]; at < s[kFields]; at += 64) {
        __builtin_prefetch(bytes_.data() + at);
    }
}

std::optional<FamilyTable> FamilyTable::Parse(std::string text, std::string& error) {
    if (text.size() > kMaxFamilyTableBytes) {
        error = "familles.tsv : fichier trop volumineux (4 Gio au plus)";
        return std::nullopt;
    }
    RowCounter counter;
    counter.feed(text);
    if (counter.rows() > kMaxFamilies) {
        error = TooManyFamiliesText();
        return std::nullopt;
    }
    const std::size_t body = text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? 3 : 0;
    common::LineCursor cursor(std::string_view(text).substr(body));
    std::size_t lineNumber = 0;
    std::string converted;
    std::string_view line, cp;
    std::vector<std::string_view> cells;
    // The header is the first line that is not empty.
    std::vector<std::string> header;
    while (header.empty() && cursor.next(line)) {
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        if (!lineToCp1252(line, converted, cp)) {
            error = badTextAt(lineNumber);
            return std::nullopt;
        }
        splitCells(cp, cells);
        header.assign(cells.begin(), cells.end());
    }
    if (header.empty()) {
        error = "familles.tsv : ligne d'en-tête absente";
        return std::nullopt;
    }
    std::vector<std::size_t> positions;
    std::string missing;
    for (const auto& c : Columns()) {
        const auto it = std::find(header.begin(), header.end(), c);
        positions.push_back(static_cast<std::size_t>(it - header.begin()));
        if (it == header.end() && missing.empty()) {
            missing = c;
        }
    }
    FamilyTable table;
    table.starts_.reserve(counter.rows() * kFields + 1);
    // Each row's fields are gathered in column order, then written back into
    // the text's buffer at `written`, which never passes the start of the
    // line being read: a row's fields are never longer than its line.
    std::size_t written = 0;
    std::string row;
    std::size_t badText = 0, badVolume = 0;
    while (cursor.next(line)) {
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        if (!lineToCp1252(line, converted, cp)) {
            badText = lineNumber;
            break;
        }
        if (!missing.empty()) {
            continue; // the text is still checked: a bad cell is reported first
        }
        splitCells(cp, cells);
        row.clear();
        for (std::size_t k = 0; k < kFields; ++k) {
            table.starts_.push_back(static_cast<std::uint32_t>(written + row.size()));
            if (positions[k] < cells.size()) {
                row += cells[positions[k]];
            }
        }
        const std::string_view volume =
            positions[1] < cells.size() ? cells[positions[1]] : std::string_view();
        if (!badVolume &&
            (volume.size() != 1 || !(volume[0] == '0' || (volume[0] >= 'A' && volume[0] <= 'Z')))) {
            badVolume = lineNumber;
        }
        std::memcpy(text.data() + written, row.data(), row.size());
        written += row.size();
    }
    if (badText) {
        error = badTextAt(badText);
        return std::nullopt;
    }
    if (!missing.empty()) {
        error = "familles.tsv : colonne « " + missing + " » absente";
        return std::nullopt;
    }
    if (badVolume) {
        error = "familles.tsv, ligne " + std::to_string(badVolume) +
                " : le volume doit être 0 ou une lettre de A à Z";
        return std::nullopt;
    }
    table.starts_.push_back(static_cast<std::uint32_t>(written));
    text.resize(written);
    table.bytes_ = std::move(text);
    return table;
}

void RowCounter::feed(std::string_view piece) {
    if (!started_ && !piece.empty()) {
        started_ = true;
        if (piece.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) {
            piece.remove_prefix(kByteOrderMark.size());
        }
    }
    if (piece.empty()) {
        return;
    }
    // A line break ends a non-empty line when the byte before it is not a
    // break itself (the LF of a CR LF, an empty line).
    const auto isBreak = [](char c) { return static_cast<std::size_t>(c == '\n' || c == '\r'); };
    std::size_t ended = isBreak(piece[0]) & static_cast<std::size_t>(inLine_);
    for (std::size_t i = 1; i < piece.size(); ++i) {
        ended += isBreak(piece[i]) & (isBreak(piece[i - 1]) ^ 1u);
    }
    lines_ += ended;
    inLine_ = !isBreak(piece.back());
}

std::size_t RowCounter::rows() const {
    const std::size_t lines = lines_ + (inLine_ ? 1 : 0);
    return lines > 0 ? lines - 1 : 0;
}

std::string TooManyFamiliesText() {
    return "familles.tsv : trop de familles (" + std::to_string(kMaxFamilies) + " au plus)";
}

} // namespace sqrbuild
