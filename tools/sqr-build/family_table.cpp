#include "tools/sqr-build/family_table.h"

#include "common/cp1252.h"
#include "common/text_lines.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <thread>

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
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
}

std::string badTextAt(std::size_t line) {
    return "familles.tsv, ligne " + std::to_string(line) +
           " : texte UTF-8 invalide ou caractère hors de Windows-1252";
}

// The rows of one stretch of the table, their fields written back into
// the buffer from `base` on: `written` never passes the start of the line
// being read, since a row's fields are never longer than its line.
struct RowBlock {
    std::size_t base = 0;    // where the stretch begins in the buffer
    std::size_t written = 0; // the end of the fields written so far
    std::size_t firstLine = 0;
    std::vector<std::uint32_t> starts; // field offsets in the buffer
    std::size_t badText = 0, badVolume = 0;
};

constexpr std::size_t kFieldCount = FamilyTable::kFields;

// With `checkOnly` the cells are only checked (a column is missing).
void parseRows(char* buffer, std::string_view stretch, const std::vector<std::size_t>& positions,
               bool checkOnly, RowBlock& out) {
    common::LineCursor cursor(stretch);
    std::size_t lineNumber = out.firstLine - 1;
    std::string converted, row;
    std::string_view line, cp;
    std::vector<std::string_view> cells;
    while (cursor.next(line)) {
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        if (!lineToCp1252(line, converted, cp)) {
            out.badText = lineNumber;
            return;
        }
        if (checkOnly) {
            continue;
        }
        splitCells(cp, cells);
        row.clear();
        for (std::size_t k = 0; k < kFieldCount; ++k) {
            out.starts.push_back(static_cast<std::uint32_t>(out.written + row.size()));
            if (positions[k] < cells.size()) {
                row += cells[positions[k]];
            }
        }
        const std::string_view volume =
            positions[1] < cells.size() ? cells[positions[1]] : std::string_view();
        if (!out.badVolume &&
            (volume.size() != 1 || !(volume[0] == '0' || (volume[0] >= 'A' && volume[0] <= 'Z')))) {
            out.badVolume = lineNumber;
        }
        std::memcpy(buffer + out.written, row.data(), row.size());
        out.written += row.size();
    }
}

// Tables above this size are read in two halves on two threads.
constexpr std::size_t kSplitSize = 4 << 20;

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
    // A large table is read in two halves on two threads, the second
    // beginning after a line feed near the middle of the rows.
    const std::string_view rest = std::string_view(text).substr(body + cursor.position());
    const std::size_t restStart = body + cursor.position();
    std::size_t cut = rest.size();
    if (rest.size() >= kSplitSize) {
        const std::size_t newline = rest.find('\n', rest.size() / 2);
        cut = newline == std::string_view::npos ? rest.size() : newline + 1;
    }
    RowBlock first{0, 0, lineNumber + 1, {}, 0, 0};
    RowBlock second{restStart + cut, restStart + cut, 0, {}, 0, 0};
    if (cut < rest.size()) {
        RowCounter firstRows;
        firstRows.feed(rest.substr(0, cut));
        first.starts.reserve((firstRows.rows() + 1) * kFields + 1);
        second.starts.reserve((counter.rows() - std::min(counter.rows(), firstRows.rows())) * kFields + 1);
        second.firstLine = lineNumber + 1 + common::LineCount(rest.substr(0, cut));
        std::thread helper(
            [&] { parseRows(text.data(), rest.substr(cut), positions, !missing.empty(), second); });
        parseRows(text.data(), rest.substr(0, cut), positions, !missing.empty(), first);
        helper.join();
    } else {
        first.starts.reserve(counter.rows() * kFields + 1);
        parseRows(text.data(), rest, positions, !missing.empty(), first);
    }
    if (first.badText || second.badText) {
        error = badTextAt(first.badText ? first.badText : second.badText);
        return std::nullopt;
    }
    if (!missing.empty()) {
        error = "familles.tsv : colonne « " + missing + " » absente";
        return std::nullopt;
    }
    if (first.badVolume || second.badVolume) {
        error = "familles.tsv, ligne " +
                std::to_string(first.badVolume ? first.badVolume : second.badVolume) +
                " : le volume doit être 0 ou une lettre de A à Z";
        return std::nullopt;
    }
    // The rows of the second half are moved down after those of the first.
    const std::size_t shift = second.base - first.written;
    std::memmove(text.data() + first.written, text.data() + second.base, second.written - second.base);
    FamilyTable table;
    table.starts_ = std::move(first.starts);
    table.starts_.reserve(table.starts_.size() + second.starts.size() + 1);
    for (const std::uint32_t at : second.starts) {
        table.starts_.push_back(static_cast<std::uint32_t>(at - shift));
    }
    const std::size_t end = first.written + (second.written - second.base);
    table.starts_.push_back(static_cast<std::uint32_t>(end));
    text.resize(end);
    table.bytes_ = std::move(text);
    return table;
}

static_assert(std::endian::native == std::endian::little,
              "the row counter reads eight bytes as a little-endian number");

void RowCounter::feed(std::string_view piece) {
    // A byte-order mark at the start of the text is no text, even when the
    // pieces cut it.
    while (bom_ < kByteOrderMark.size() && !piece.empty()) {
        if (piece[0] != kByteOrderMark[bom_]) {
            const std::size_t matched = bom_;
            bom_ = kByteOrderMark.size();
            count(kByteOrderMark.substr(0, matched));
            break;
        }
        ++bom_;
        piece.remove_prefix(1);
    }
    count(piece);
}

void RowCounter::count(std::string_view piece) {
    // A line break ends a non-empty line when the byte before it is not a
    // break itself (the LF of a CR LF, an empty line). Eight bytes at a time:
    // the high bit of each byte of `breaks` tells a CR or an LF.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const auto zeroBytes = [](std::uint64_t y) { return ~(((y & kLow7) + kLow7) | y | kLow7); };
    std::uint64_t before = inLine_ ? 0 : 0x80; // the previous byte was a break (or there was none)
    std::size_t ended = 0;
    std::size_t i = 0;
    for (; i + 8 <= piece.size(); i += 8) {
        std::uint64_t x;
        std::memcpy(&x, piece.data() + i, 8);
        const std::uint64_t breaks = zeroBytes(x ^ (kOnes * '\n')) | zeroBytes(x ^ (kOnes * '\r'));
        // One bit per byte at most: the bytes' sum is the count.
        ended += static_cast<std::size_t>((((breaks & ~(breaks << 8 | before)) >> 7) * kOnes) >> 56);
        before = breaks >> 56;
    }
    for (; i < piece.size(); ++i) {
        const std::uint64_t isBreak = piece[i] == '\n' || piece[i] == '\r' ? 0x80 : 0;
        ended += isBreak & ~before ? 1 : 0;
        before = isBreak;
    }
    lines_ += ended;
    if (!piece.empty()) {
        inLine_ = before == 0;
    }
}

std::size_t RowCounter::rows() const {
    const std::size_t lines = lines_ + (inLine_ ? 1 : 0);
    return lines > 0 ? lines - 1 : 0;
}

std::string TooManyFamiliesText() {
    return "familles.tsv : trop de familles (" + std::to_string(kMaxFamilies) + " au plus)";
}

} // namespace sqrbuild
