#pragma once
// The families of an armorial source held compactly: every field of every
// family in one Windows-1252 buffer, cut by one offset per field. Two million
// families take little more than the bytes of their source file, and a
// family's fields lie side by side in memory.

#include "search/db/database_file_limits.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sqrbuild {

// The highest number of families the three base-129 digits of a family
// number can tell apart (129³).
inline constexpr std::size_t kMaxFamilies = search::kMaxFamilyCount;
// The largest familles.tsv: its offsets are 32-bit numbers.
inline constexpr std::uintmax_t kMaxFamilyTableBytes = 0xFFFFFFFEu;

struct FamilyView {
    std::string_view armorial;
    char volume = '0';
    std::string_view name, blazon, crest, supporters, motto;
    std::string_view places; // the codes separated by spaces, see ForEachPlace
    std::string_view comment;
};

class FamilyTable {
public:
    // The columns of familles.tsv, in the order the fields are stored.
    static const std::vector<std::string>& Columns();

    std::size_t size() const { return starts_.empty() ? 0 : (starts_.size() - 1) / kFields; }
    FamilyView operator[](std::size_t i) const;
    // Ask for a family's offsets, then (once those are in cache) its bytes,
    // some steps ahead of their use by a loop that visits families out of order.
    void prefetchOffsets(std::size_t i) const { __builtin_prefetch(starts_.data() + i * kFields); }
    void prefetchBytes(std::size_t i) const;

    // Reads the table from the UTF-8 text of familles.tsv, converting the
    // cells to Windows-1252 inside the text's own buffer (never longer than
    // the UTF-8 it comes from). Nothing, with a French message in `error`,
    // on a bad cell, a missing column, a bad volume or too many families.
    static std::optional<FamilyTable> Parse(std::string text, std::string& error);

    static constexpr std::size_t kFields = 9;

private:
    std::string bytes_;
    std::vector<std::uint32_t> starts_; // kFields per family, then the end
};

// Calls fn(std::string_view code) for every non-empty code of a places field.
template <typename Fn> void ForEachPlace(std::string_view places, Fn&& fn) {
    std::size_t start = 0;
    while (start <= places.size()) {
        const std::size_t end = std::min(places.find(' ', start), places.size());
        if (end > start) {
            fn(places.substr(start, end - start));
        }
        start = end + 1;
    }
}

// Counts the rows of a tab-separated table fed in pieces (lines cut as
// common::LineCursor cuts them, empty lines skipped, the header not counted),
// so that a source too large for the format is refused before it is read whole.
class RowCounter {
public:
    void feed(std::string_view piece);
    std::size_t rows() const;

private:
    void count(std::string_view piece);

    std::size_t lines_ = 0; // non-empty lines ended so far
    bool inLine_ = false;   // the last byte fed was not a line break
    std::size_t bom_ = 0;   // bytes of a leading byte-order mark seen, 3 once past it
};

// "familles.tsv : trop de familles (2146689 au plus)".
std::string TooManyFamiliesText();

} // namespace sqrbuild
