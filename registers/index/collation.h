#pragma once
// The order of the sorted lists of the browser (classes, sub-classes,
// communities, headings): French dictionary order on Windows-1252 texts,
// letters compared without case and accents ("œ" and "æ" as two letters),
// ties broken by the bytes so that the order is total.

#include <string>
#include <string_view>
#include <vector>

namespace registers {

// The comparison key of a text: lower case, accents removed.
std::string CollationKey(std::string_view text);

bool CollationLess(std::string_view a, std::string_view b);

// The texts in that order, each once; empty texts left out.
std::vector<std::string> SortedUnique(std::vector<std::string> texts);

} // namespace registers
