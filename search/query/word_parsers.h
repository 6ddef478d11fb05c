#pragma once
// The small query language of the search assistant: criterion texts parsed
// into the words and codes of ArmorialDb. Unknown words are dropped.

#include "search/query/criteria.h"

namespace search {

// Blazon words and excluded words (ck02, ck15): stop words, count words,
// "( … )" OR groups, "[ … ]" associated groups, "< … >" expressions.
Tanaly ParseBlazonWords(const std::string& text, const ArmorialDb& db, bool ignoreTinctures);

// Mottos, family names and comments (ck05, ck08, ck09): "*" and "?"
// wildcards and OR groups, matched against `listWords` in capitals; the
// codes are the parallel `listCodes`.
Tanaly ParseWildcardWords(const std::string& text, const std::vector<std::string>& listWords,
                          const std::vector<std::string>& listCodes);

// Crests and supporters (ck04, ck06): plain words from the second-level
// terms (with count words), OR-group alternatives from the kind's list.
Tanaly ParseCrestWords(const std::string& text, const ArmorialDb& db, const WordList& kindWords);

// Class items "<* name >" of a group memo (ck03, ck16): the 2-digit numbers
// of the classes named.
std::vector<int> ParseClassItems(const std::string& text, const std::vector<WordClass>& classes);

// The capitals the wildcard criteria compare in: letters a–z and the accented
// small letters raised.
std::string WildcardCapitals(const std::string& text);

} // namespace search
