/*
 * Tests a coded description (a string read as consecutive two-character codes) against a query of
 * numeric term codes. CodedQuery::From turns parsed words into a code plus an optional count code,
 * and adds the class items to the expected code count. The family tests combine Occurs and
 * ContainsGroup in different ways. WithoutTinctures and HasCodesWithout drop or count the codes
 * flagged in a table indexed by term code. Every scan steps two characters at a time, so a
 * trailing odd character is never read.
 */
#include "search/engine/family_tests.h"

namespace search {

CodedQuery CodedQuery::From(const Tanaly& parsed, int classItems) {
    CodedQuery q;
    for (const auto& w : parsed.words) {
        // A count code of exactly two characters becomes a term code; any other length, empty
        // included, gives -1, which Occurs reads as "no count condition".
        q.words.push_back({MakeTermCode(w.code), w.countCode.size() == 2 ? MakeTermCode(w.countCode) : -1});
    }
    q.associatedGroups = parsed.associatedGroups;
    // The parsed count plus the class items, e.g. 3 codes and 2 class items give 5, the exact code
    // count StrictTest demands.
    q.expectedCodes = parsed.expectedCodes + classItems;
    return q;
}

std::string WithoutTinctures(std::string_view coded, const std::vector<bool>& isTincture) {
    std::string out;
    // The overload returns a view into `out`, so it is copied into a string before `out` goes
    // away.
    return std::string(WithoutTinctures(coded, isTincture, out));
}

std::string_view WithoutTinctures(std::string_view coded, const std::vector<bool>& isTincture,
                                  std::string& buffer) {
    buffer.clear();
    // `isTincture` is indexed with no bound check, so it needs an entry for every term code the
    // description can hold.
    for (size_t i = 0; i + 1 < coded.size(); i += 2) {
        if (!isTincture[MakeTermCode(coded[i], coded[i + 1])]) {
            buffer += coded[i];
            buffer += coded[i + 1];
        }
    }
    // The view points into `buffer` and stays valid only until the caller next changes that
    // buffer.
    return buffer;
}

bool HasCodesWithout(std::string_view coded, const std::vector<bool>& isTincture, int count) {
    int seen = 0;
    // Stops as soon as one code too many is seen: with count 2, the loop ends after the third
    // unflagged code and the result is false.
    for (size_t i = 0; i + 1 < coded.size() && seen <= count; i += 2) {
        seen += isTincture[MakeTermCode(coded[i], coded[i + 1])] ? 0 : 1;
    }
    return seen == count;
}

bool Occurs(std::string_view coded, const CodedWord& word) {
    const size_t n = coded.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        // With a count code, the code just before must equal it, so position 0 can never match;
        // e.g. count T and code X match "TX" but not "XT".
        if (CodeAt(coded, i) == word.code &&
            (word.countCode < 0 ||
             (i > 0 && CodeAt(coded, i - 1) == static_cast<TermCode>(word.countCode)))) {
            return true;
        }
    }
    return false;
}

bool ContainsCode(std::string_view coded, TermCode code) {
    // The code is split into its two characters so each position is compared directly, without
    // building a term code there.
    const char a = static_cast<char>(code >> 8);
    const char b = static_cast<char>(code & 0xFF);
    for (size_t i = 0; i + 1 < coded.size(); i += 2) {
        if (coded[i] == a && coded[i + 1] == b) {
            return true;
        }
    }
    return false;
}

bool ContainsGroup(std::string_view coded, std::string_view group) {
    // An empty or one-character group counts as present.
    if (group.size() < 2) {
        return true;
    }
    // Only even offsets are tried, so a group never matches across a code boundary; the first two
    // characters are checked before the full compare.
    for (size_t i = 0; i + group.size() <= coded.size(); i += 2) {
        if (coded[i] == group[0] && coded[i + 1] == group[1] && coded.compare(i, group.size(), group) == 0) {
            return true;
        }
    }
    return false;
}

bool PlainTest(std::string_view coded, const CodedQuery& query) {
    for (const auto& w : query.words) {
        if (!Occurs(coded, w)) {
            return false;
        }
    }
    for (const auto& g : query.associatedGroups) {
        if (!ContainsGroup(coded, g)) {
            return false;
        }
    }
    return true;
}

bool StrictTest(std::string_view coded, const CodedQuery& query) {
    // The code count is compared first, so a description of the wrong length is rejected without
    // looking for any word.
    return static_cast<int>(coded.size() / 2) == query.expectedCodes && PlainTest(coded, query);
}

bool CrestTest(std::string_view coded, const CodedQuery& query) {
    if (query.words.size() == 1 && query.words[0].countCode < 0) {
        return true; // the candidates are that word's own postings
    }
    // Unlike PlainTest, associated groups are not checked here.
    for (const auto& w : query.words) {
        if (!Occurs(coded, w)) {
            return false;
        }
    }
    return true;
}

bool ExclusionTest(std::string_view coded, const CodedQuery& excluded) {
    // An empty excluded list keeps every description.
    for (const auto& w : excluded.words) {
        if (Occurs(coded, w)) {
            return false;
        }
    }
    return true;
}

} // namespace search
