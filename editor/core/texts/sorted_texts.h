#pragma once
// The order of the panel's sorted lists (the text library and the mottos):
// letters compared without regard to case or accents, the raw bytes
// breaking ties so that the order is total and stable.

#include <string>
#include <string_view>
#include <vector>

namespace editor::texts {

// Whether Windows-1252 text `a` sorts before `b`.
bool SortsBefore(std::string_view a, std::string_view b);

// Inserts `text` at its sorted place (after any equal text); returns its index.
int InsertSorted(std::vector<std::string>& list, std::string text);

// The list sorted.
std::vector<std::string> Sorted(std::vector<std::string> list);

} // namespace editor::texts
