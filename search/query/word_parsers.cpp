/*
 * Parses typed criterion text into Tanaly structures. Blazon text is read character by character
 * into plain words, OR groups, associated groups and angle-bracket expressions, then each word is
 * looked up for its code and for a count word just before it. Wildcard text is expanded against a
 * given word list. Crest text uses the second-level terms for plain words and a kind list for
 * groups. Class items are read from "<* name >" marks. The readers share OrGroupState and the
 * limits of 1000 plain words, 10 groups and 1000 alternatives per group.
 */
#include "search/query/word_parsers.h"

#include "search/db/fixed_tables.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace search {
namespace {

// Strips bytes up to and including the space, control characters too, from both ends; an all-blank
// string becomes empty.
std::string trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') {
        ++b;
    }
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') {
        --e;
    }
    return std::string(s.substr(b, e - b));
}

// Raw words of a criterion before lookup.
struct RawCriterion {
    // Words outside any group, in reading order and before trimming.
    std::vector<std::string> plain;
    // One list per kept "(" group, holding the words as typed.
    std::vector<std::vector<std::string>> orGroups;
    // One list per "[", holding the words read until "]".
    std::vector<std::vector<std::string>> associated;
};

// Adds to the last group only. Past kMaxAlternatives the word is dropped, and with no group
// nothing happens.
void addOrWord(RawCriterion& raw, const std::string& word) {
    if (!raw.orGroups.empty() && raw.orGroups.back().size() < kMaxAlternatives) {
        raw.orGroups.back().push_back(word);
    }
}

// Where a reader stands with "( … )" OR groups: a "(" opens a group while
// fewer than kMaxOrGroups exist; past that, the group is dropped (its words
// are ignored) until its ")".
struct OrGroupState {
    // True between a kept "(" and its ")".
    bool inGroup = false;
    // True between a "(" that found kMaxOrGroups groups already and its ")"; words read there are
    // ignored.
    bool dropped = false;

    // Opens a group at "(" and closes it at ")"; any other character changes nothing.
    void bracket(char c, std::vector<std::vector<std::string>>& groups) {
        if (c == '(') {
            // E.g. with ten groups already, the eleventh "(" sets dropped and pushes no group, so
            // its words count nowhere until ")".
            inGroup = groups.size() < kMaxOrGroups;
            dropped = !inGroup;
            if (inGroup) {
                groups.emplace_back();
            }
        } else if (c == ')') {
            // Groups do not nest: an inner "(" starts a fresh group, and one ")" ends whatever is
            // open.
            inGroup = false;
            dropped = false;
        }
    }
};

// Reads blazon words: words, OR groups, associated groups and "< … >".
RawCriterion readBlazonText(const std::string& typed) {
    // The text is trimmed and lowered once, so every lookup below sees small letters.
    const std::string text = ToSmall(trim(typed));
    RawCriterion raw;
    OrGroupState orState;
    bool inBracket = false;
    std::string word;
    // Sends a word to the open group, or else to the plain words and any open "[ ]" group; inside
    // a dropped group it goes nowhere.
    const auto take = [&](const std::string& w) {
        if (orState.inGroup) {
            addOrWord(raw, w);
        } else if (!orState.dropped) {
            if (raw.plain.size() < kMaxPlainWords) {
                raw.plain.push_back(w);
            }
            // Words inside "[ ]" are recorded twice: once as plain words and once in the
            // associated group.
            if (inBracket && !raw.associated.empty()) {
                raw.associated.back().push_back(w);
            }
        }
    };
    // Ends the current word at a separator; stop words never reach take.
    const auto flush = [&] {
        if (!word.empty() && !IsStopWord(word)) {
            take(word);
        }
        word.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            // Without a later ">", the "<" goes on to the separator test like any other character.
            const size_t end = text.find('>', i + 1);
            if (end != std::string::npos) {
                flush();
                const std::string inner = trim(std::string_view(text).substr(i + 1, end - i - 1));
                // An expression of one character is ignored.
                if (inner.size() > 1) {
                    take(inner);
                }
                // The space the word list puts after ">" goes with it; a
                // bracket or parenthesis there still counts.
                i = end + 1 < text.size() && text[end + 1] == ' ' ? end + 1 : end;
                continue;
            }
        }
        if (IsSeparator(static_cast<unsigned char>(c))) {
            flush();
            if (c == '[') {
                // Each "[" starts a new associated group, even while one is still open.
                raw.associated.emplace_back();
                inBracket = true;
            } else if (c == ']') {
                inBracket = false;
            } else {
                orState.bracket(c, raw.orGroups);
            }
            continue;
        }
        word += c;
    }
    // The last word has no separator after it, so it is handled here; unlike in flush, a single
    // character is not kept.
    if (word.size() > 1 && !IsStopWord(word) && raw.plain.size() < kMaxPlainWords && !orState.inGroup &&
        !orState.dropped) {
        raw.plain.push_back(word);
    } else if (word.size() > 1 && !IsStopWord(word) && orState.inGroup) {
        addOrWord(raw, word);
    }
    // The kept words trimmed, and stop words left by the trimming removed.
    std::vector<std::string> plain;
    for (auto& w : raw.plain) {
        std::string t = trim(w);
        if (!t.empty() && !IsStopWord(t)) {
            plain.push_back(std::move(t));
        }
    }
    raw.plain = std::move(plain);
    return raw;
}

// The words found in the dictionary, each with the count word just before it
// when there is one (that count word is then no query word of its own); used
// for blazon and crest words.
template <typename Lookup>
std::vector<QueryWord> lookUpWords(const std::vector<std::string>& plain, const ArmorialDb& db,
                                   Lookup lookup) {
    std::vector<QueryWord> words;
    // Position in words of each plain word's QueryWord, or -1, so a count word that is also a term
    // can have its entry removed.
    std::vector<int> wordOfPlain(plain.size(), -1);
    std::vector<bool> consumed(plain.size(), false);
    for (size_t i = 0; i < plain.size(); ++i) {
        const std::optional<TermCode> code = lookup(plain[i]);
        if (!code) {
            continue;
        }
        QueryWord q{plain[i], TermCodeText(*code), {}, {}};
        if (i > 0 && !consumed[i - 1]) {
            // E.g. "3 roses": "roses" is a term and "3" a count word, so the QueryWord stores the
            // count's own word "trois" and its code. If "3" had its own QueryWord, that entry is
            // erased.
            if (const CountWord* count = db.lookupCountWord(plain[i - 1])) {
                q.countWord = count->word;
                q.countCode = TermCodeText(count->code);
                consumed[i - 1] = true;
                if (wordOfPlain[i - 1] >= 0) {
                    words.erase(words.begin() + wordOfPlain[i - 1]);
                }
            }
        }
        wordOfPlain[i] = static_cast<int>(words.size());
        words.push_back(std::move(q));
    }
    return words;
}

// A word counts one code, or two when it has a count; e.g. "trois roses lion" gives 3.
int expectedCodes(const std::vector<QueryWord>& words) {
    int n = 0;
    for (const auto& w : words) {
        n += w.countCode.empty() ? 1 : 2;
    }
    return n;
}

// Exactly one character between prefix and suffix, so the length must be their sum plus one.
bool matchesQuestion(const std::string& listWord, const std::string& before, const std::string& after) {
    return listWord.size() == before.size() + 1 + after.size() &&
           listWord.compare(0, before.size(), before) == 0 &&
           listWord.compare(before.size() + 1, after.size(), after) == 0;
}

// Any run between prefix and suffix, possibly empty; the length check keeps the prefix and suffix
// from overlapping.
bool matchesStar(const std::string& listWord, const std::string& before, const std::string& after) {
    return listWord.size() >= before.size() + after.size() &&
           listWord.compare(0, before.size(), before) == 0 &&
           listWord.compare(listWord.size() - after.size(), after.size(), after) == 0;
}

} // namespace

std::string WildcardCapitals(const std::string& text) {
    return ToCapitals(text);
}

Tanaly ParseBlazonWords(const std::string& text, const ArmorialDb& db, bool ignoreTinctures) {
    const RawCriterion raw = readBlazonText(text);
    Tanaly out;
    out.words = lookUpWords(raw.plain, db, [&](const std::string& w) { return db.lookupTerm(w); });
    if (ignoreTinctures) {
        // Tinctures are removed after the count pairing, so a count attached to a tincture is
        // removed with it.
        std::erase_if(out.words, [&](const QueryWord& q) { return db.isTincture[MakeTermCode(q.code)]; });
    }
    for (const auto& group : raw.associated) {
        std::string codes;
        for (const auto& w : group) {
            std::optional<TermCode> code = db.lookupTerm(w);
            if (!code) {
                // Inside an associated group, a count word adds a code of its own.
                if (const CountWord* count = db.lookupCountWord(w)) {
                    code = count->code;
                }
            }
            // With tinctures ignored the blazons are compared without them,
            // so the group is too.
            if (code && !(ignoreTinctures && db.isTincture[*code])) {
                codes += TermCodeText(*code);
            }
        }
        // A group with no known word is dropped rather than kept empty.
        if (!codes.empty()) {
            out.associatedGroups.push_back(std::move(codes));
        }
    }
    for (const auto& group : raw.orGroups) {
        OUmots alternatives;
        for (const auto& w : group) {
            if (const auto code = db.lookupTerm(w)) {
                alternatives.push_back({w, TermCodeText(*code)});
            }
        }
        // A group with no known alternative is dropped, so kMaxOrGroups limits the groups read,
        // not the groups kept.
        if (!alternatives.empty()) {
            out.orGroups.push_back(std::move(alternatives));
        }
    }
    out.expectedCodes = expectedCodes(out.words);
    return out;
}

Tanaly ParseWildcardWords(const std::string& typed, const std::vector<std::string>& listWords,
                          const std::vector<std::string>& listCodes) {
    // The list words are in capitals, so "honor*" can match HONOR.
    const std::string text = WildcardCapitals(typed);
    Tanaly out;
    // A set, so duplicate plain words count once and come out sorted.
    std::set<std::string> plain;
    std::vector<std::vector<std::string>> groups;
    std::unordered_map<std::string, size_t> matchedAt; // wildcard matches and their list positions
    OrGroupState orState;
    std::string word;
    const auto addAlternatives = [&](std::vector<std::string>& group, const std::vector<std::string>& words) {
        for (const auto& w : words) {
            // At 1000 alternatives the rest of this match list is dropped, and overflow is set for
            // the warning message.
            if (group.size() >= kMaxAlternatives) {
                out.overflow = true;
                return;
            }
            group.push_back(w);
        }
    };
    const auto handle = [&](const std::string& w) {
        // Words of one character, and words inside a dropped group, are ignored.
        if (w.size() <= 1 || orState.dropped) {
            return;
        }
        const size_t star = w.find('*');
        const size_t question = w.find('?');
        if (star == std::string::npos && question == std::string::npos) {
            if (orState.inGroup) {
                addAlternatives(groups.back(), {w});
            } else if (plain.size() < kMaxPlainWords) {
                plain.insert(w);
            }
            return;
        }
        std::vector<std::string> matches;
        // When both marks appear the star is used, and anything after it, a "?" included, is
        // compared literally.
        const size_t at = star != std::string::npos ? star : question;
        const std::string before = w.substr(0, at);
        const std::string after = w.substr(at + 1);
        for (const auto& listWord : listWords) {
            const bool hit = star != std::string::npos ? matchesStar(listWord, before, after)
                                                       : matchesQuestion(listWord, before, after);
            if (hit) {
                matches.push_back(listWord);
                // The list position is taken from the element's address; emplace keeps the first
                // position of a word that is listed twice.
                matchedAt.emplace(listWord, static_cast<size_t>(&listWord - listWords.data()));
            }
        }
        if (orState.inGroup) {
            addAlternatives(groups.back(), matches);
        } else if (groups.size() < kMaxOrGroups) {
            groups.emplace_back();
            addAlternatives(groups.back(), matches);
        }
    };
    // The loop runs one step past the end with a space, so the last word is handled.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (!IsWildcardSeparator(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        handle(word);
        word.clear();
        orState.bracket(c, groups);
    }
    // The code comes from the recorded match position, or else from the first equal list word; a
    // word with no code is left out.
    const auto codeOf = [&](const std::string& w) -> const std::string* {
        if (const auto it = matchedAt.find(w); it != matchedAt.end()) {
            return it->second < listCodes.size() ? &listCodes[it->second] : nullptr;
        }
        for (size_t i = 0; i < listWords.size() && i < listCodes.size(); ++i) {
            if (listWords[i] == w) {
                return &listCodes[i];
            }
        }
        return nullptr;
    };
    for (const auto& w : plain) {
        if (const std::string* code = codeOf(w)) {
            out.words.push_back({w, *code, {}, {}});
        }
    }
    for (const auto& group : groups) {
        OUmots alternatives;
        for (const auto& w : group) {
            if (const std::string* code = codeOf(w)) {
                alternatives.push_back({w, *code});
            }
        }
        if (!alternatives.empty()) {
            out.orGroups.push_back(std::move(alternatives));
        }
    }
    // Wildcard words carry no counts, so each adds one expected code.
    out.expectedCodes = static_cast<int>(out.words.size());
    return out;
}

Tanaly ParseCrestWords(const std::string& typed, const ArmorialDb& db, const WordList& kindWords) {
    // Unlike blazon text, no trimming, "< >" expressions or associated groups are read here.
    const std::string text = ToSmall(typed);
    std::vector<std::string> plain;
    std::vector<std::vector<std::string>> groups;
    OrGroupState orState;
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (!IsSeparator(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        if (word.size() > 1 && !IsStopWord(word) && !orState.dropped) {
            if (orState.inGroup) {
                if (groups.back().size() < kMaxAlternatives) {
                    groups.back().push_back(word);
                }
            } else if (plain.size() < kMaxPlainWords) {
                plain.push_back(word);
            }
        }
        word.clear();
        orState.bracket(c, groups);
    }
    Tanaly out;
    // Plain crest words are looked up among the second-level terms, but group words are looked up
    // in kindWords.
    out.words = lookUpWords(plain, db, [&](const std::string& w) -> std::optional<TermCode> {
        const auto it = db.secondLevelTerms.find(w);
        return it == db.secondLevelTerms.end() ? std::nullopt : std::optional<TermCode>(it->second);
    });
    for (const auto& group : groups) {
        OUmots alternatives;
        for (const auto& w : group) {
            const int at = kindWords.find(w);
            // A word that is found but has no matching code entry is skipped.
            if (at >= 0 && static_cast<size_t>(at) < kindWords.codes.size()) {
                alternatives.push_back({w, kindWords.codes[static_cast<size_t>(at)]});
            }
        }
        if (!alternatives.empty()) {
            out.orGroups.push_back(std::move(alternatives));
        }
    }
    out.expectedCodes = expectedCodes(out.words);
    return out;
}

std::vector<int> ParseClassItems(const std::string& typed, const std::vector<WordClass>& classes) {
    const std::string text = ToSmall(typed);
    std::vector<int> numbers;
    size_t at = 0;
    // Each mark is matched by its exact small-letter name. An unclosed mark ends the scan, and
    // unknown names add nothing.
    while ((at = text.find("<* ", at)) != std::string::npos) {
        const size_t end = text.find(" >", at + 3);
        if (end == std::string::npos) {
            break;
        }
        const std::string name = text.substr(at + 3, end - at - 3);
        for (const auto& c : classes) {
            // Only the first class with that name is taken.
            if (ToSmall(c.displayName()) == name) {
                numbers.push_back(c.number);
                break;
            }
        }
        at = end + 2;
    }
    return numbers;
}

} // namespace search
