/*
 * Builds and queries a table of 17576 three-letter entries over a word list sorted by folded
 * capitals, so type-ahead finds the first word that begins with the typed text by scanning a
 * narrow range. BuildPrefixIndex walks the list once, alongside the entries in order. PrefixLookup
 * turns the first letters of the folded text into an entry and scans from just after the previous
 * entry to the end of its own. Without a complete index, or when the text does not begin with A to
 * Z, the whole list is scanned.
 */
#include "search/db/prefix_index.h"

#include "search/db/fixed_tables.h"

#include <algorithm>

namespace search {
namespace {

// Only A to Z give 0 to 25; digits and punctuation that survive folding give -1.
int letterValue(char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

bool beginsWith(std::string_view word, std::string_view prefix) {
    return word.size() >= prefix.size() && word.compare(0, prefix.size(), prefix) == 0;
}

// Turns an entry number back into its letters: 287 gives 0, 11 and 1, so "ALB".
std::string entryLetters(int e) {
    return {static_cast<char>('A' + e / 676), static_cast<char>('A' + (e / 26) % 26),
            static_cast<char>('A' + e % 26)};
}

} // namespace

PrefixIndex BuildPrefixIndex(const std::vector<std::string>& sortedWords) {
    return BuildPrefixIndex(sortedWords.size(),
                            [&](std::size_t i) { return std::string_view(sortedWords[i]); });
}

PrefixIndex BuildPrefixIndex(std::size_t count, const std::function<std::string_view(std::size_t)>& wordAt) {
    PrefixIndex index;
    index.numbers.resize(kPrefixEntries);
    std::string head;    // the folded first three letters of the word at `position`
    size_t position = 0; // words [0, position) come no later than the entry
    const auto readHead = [&] {
        if (position < count) {
            head = FoldedCapitals(wordAt(position).substr(0, 3));
        }
    };
    readHead();
    for (int e = 0; e < kPrefixEntries; ++e) {
        const std::string letters = entryLetters(e);
        while (position < count && head <= letters) {
            ++position;
            readHead();
        }
        // This is the last position whose head is no later than the entry, or -1 before the first
        // word: over ABBE, ALAIN, ALBERT the entry "ALA" holds 1.
        index.numbers[static_cast<size_t>(e)] = static_cast<std::int32_t>(position) - 1;
    }
    return index;
}

int PrefixLookup(std::string_view typed, const PrefixIndex& index, const std::vector<std::string>& words) {
    return PrefixLookup(typed, index, words.size(),
                        [&](std::size_t i) { return std::string_view(words[i]); });
}

int PrefixLookup(std::string_view typed, const PrefixIndex& index, std::size_t wordCount,
                 const std::function<std::string_view(std::size_t)>& wordAt) {
    const std::string text = FoldedCapitals(typed);
    if (text.empty() || wordCount == 0) {
        return -1;
    }
    const int a = letterValue(text[0]);
    if (index.numbers.size() != static_cast<size_t>(kPrefixEntries) || a < 0) {
        for (size_t i = 0; i < wordCount; ++i) {
            if (beginsWith(FoldedCapitals(wordAt(i)), text)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    int entry = a * 676;
    const auto stops = [&](size_t i) {
        return i >= text.size() || IsSeparator(static_cast<unsigned char>(text[i])) ||
               letterValue(text[i]) < 0;
    };
    // A missing or non-letter second or third character counts as A, so "al" uses entry "ALA" and
    // "d" uses "DAA".
    if (!stops(1)) {
        entry += letterValue(text[1]) * 26;
        if (!stops(2)) {
            entry += letterValue(text[2]);
        }
    }
    const std::int64_t start = entry > 0 ? static_cast<std::int64_t>(index.numbers[entry - 1]) + 1 : 0;
    std::int64_t end = index.numbers[entry];
    // An empty range still tries one word, the first one after the previous entry: for "alz" start
    // is 3 and end is 2, so BERNARD at 3 is tried and rejected.
    if (end < start) {
        ++end;
    }
    const std::int64_t count = static_cast<std::int64_t>(wordCount);
    // One letter returns the first word past the previous letter's range without checking it, so
    // "c" in a list with no C words gives the first D word.
    if (text.size() == 1) {
        return start >= 0 && start < count ? static_cast<int>(start) : -1;
    }
    for (std::int64_t i = std::max<std::int64_t>(start, 0); i <= end && i < count; ++i) {
        if (beginsWith(FoldedCapitals(wordAt(static_cast<size_t>(i))), text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int PlainListLookup(std::string_view typed, const std::vector<std::string>& foldedWords) {
    const std::string text = FoldedCapitals(typed);
    for (size_t i = 0; i < foldedWords.size(); ++i) {
        if (beginsWith(foldedWords[i], text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace search
