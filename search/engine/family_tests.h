#pragma once
// The per-family tests of a search on a CodedBlazon (read as consecutive
// 2-character codes).

#include "search/db/term_code.h"
#include "search/query/criteria.h"

#include <string>
#include <string_view>
#include <vector>

namespace search {

// A query word as codes; countCode < 0 when it has none.
struct CodedWord {
    TermCode code = 0;
    int countCode = -1;
};

struct CodedQuery {
    std::vector<CodedWord> words;
    std::vector<std::string> associatedGroups;
    int expectedCodes = 0; // for the strict test, class items included

    static CodedQuery From(const Tanaly& parsed, int classItems);
};

// The coded description without the codes flagged in `isTincture`.
std::string WithoutTinctures(std::string_view coded, const std::vector<bool>& isTincture);
// The same into a buffer kept by the caller (no allocation per family).
std::string_view WithoutTinctures(std::string_view coded, const std::vector<bool>& isTincture,
                                  std::string& buffer);

// The description holds exactly `count` codes not flagged in `isTincture`
// (read only as far as needed to tell).
bool HasCodesWithout(std::string_view coded, const std::vector<bool>& isTincture, int count);

// Some code equals the word's code and, when it has a count code, the code
// just before it equals that count code.
bool Occurs(std::string_view coded, const CodedWord& word);
// Any code of the description equals `code`.
bool ContainsCode(std::string_view coded, TermCode code);
// A group of codes occurs at a code boundary.
bool ContainsGroup(std::string_view coded, std::string_view group);

// Every query word occurs and every associated group occurs.
bool PlainTest(std::string_view coded, const CodedQuery& query);
// As many codes as the query expects, and the plain test.
bool StrictTest(std::string_view coded, const CodedQuery& query);
// Every query word occurs (crests and supporters).
bool CrestTest(std::string_view coded, const CodedQuery& query);
// No excluded word occurs.
bool ExclusionTest(std::string_view coded, const CodedQuery& excluded);

} // namespace search
