#pragma once
// Three-letter prefix index over a sorted word list (AF, RN and RC records):
// entry (a-1)*676 + (b-1)*26 + (c-1) for the letters a, b, c holds the last
// list position whose first three letters come no later than "abc".

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

inline constexpr int kPrefixEntries = 26 * 26 * 26;

struct PrefixIndex {
    std::vector<std::int32_t> numbers; // kPrefixEntries entries when present
    bool empty() const { return numbers.empty(); }
};

// Builds the index of a list sorted by FoldedCapitals (used by the compiler).
PrefixIndex BuildPrefixIndex(const std::vector<std::string>& sortedWords);
// The same over any sorted list: `count` words, the i-th given by `wordAt`,
// each asked for once and in order (no copy of a long list is made).
PrefixIndex BuildPrefixIndex(std::size_t count, const std::function<std::string_view(std::size_t)>& wordAt);

// The position of the first word that begins with the typed text, case and
// accents ignored, scanning only the range of its prefix; -1 when none. A
// one-letter text gives the start of its letter's range. Without an index the
// whole list is scanned.
int PrefixLookup(std::string_view typed, const PrefixIndex& index, const std::vector<std::string>& words);
// The same over any list: `count` words, the i-th given by `wordAt`.
int PrefixLookup(std::string_view typed, const PrefixIndex& index, std::size_t count,
                 const std::function<std::string_view(std::size_t)>& wordAt);

// The first word of a list of folded capitals that begins with the typed text.
int PlainListLookup(std::string_view typed, const std::vector<std::string>& foldedWords);

} // namespace search
