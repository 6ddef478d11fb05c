#pragma once
// Codes a description (blazon, crest, supporters) into its CodedBlazon, the
// way the query parser reads blazon words.

#include "search/db/term_code.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sqrbuild {

// A quick hash for short words, eight bytes at a time, inline.
inline std::uint64_t WordHash(std::string_view s) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t x;
        std::memcpy(&x, s.data() + i, 8);
        h = (h ^ x) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    std::uint64_t x = 0;
    std::memcpy(&x, s.data() + i, s.size() - i);
    h = (h ^ x) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29);
}

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return WordHash(s); }
};
template <typename T> using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

// Small letters, split on the separators (the typographic apostrophe counts
// as an apostrophe); the views point into `lowered`.
std::vector<std::string_view> SplitDescription(std::string_view text, std::string& lowered);
void SplitDescription(std::string_view text, std::string& lowered, std::vector<std::string_view>& words);

class DescriptionCoder {
public:
    DescriptionCoder();

    // `form` in small letters: one word or several (a multi-word expression).
    void addTerm(const std::string& form, search::TermCode code);
    // A count word in letters or digits.
    void addCountWord(const std::string& word, search::TermCode code);

    // From left to right: the longest expression matching the next words (stop
    // words included), else a stop word is dropped, else a count word waits for
    // the next term, else a known single term, else the word is dropped. A
    // count word just before a term (stop words set aside) is coded in front
    // of it. Safe to call from several threads at once.
    std::string code(std::string_view text) const;
    // The same into `out`, whose buffer is reused.
    void code(std::string_view text, std::string& out) const;

private:
    struct Expression {
        std::vector<std::string> words;
        search::TermCode code;
    };
    // Everything a word can be, found with one lookup per word.
    struct WordRole {
        std::vector<Expression> expressions; // beginning with the word, longest first
        bool stop = false;
        bool counts = false;
        bool single = false;
        search::TermCode countCode = 0;
        search::TermCode singleCode = 0;
    };
    StringMap<WordRole> roles_; // every stop word is there
};

} // namespace sqrbuild
