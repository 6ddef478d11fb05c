#pragma once
// The text field of the text panel: a memo whose lines make one text, and
// the sample text it holds at start, emptied by a click.

#include <string>
#include <string_view>

namespace editor::texts {

// The field's lines (cut at CR LF, LF or CR) joined with one space between
// them: the text a path carries.
std::string JoinedFieldText(std::string_view memoText);

// The text with every run of spaces reduced to one.
std::string SingleSpaced(std::string_view text);

// Whether a click empties the field: its text, spaces reduced, is the sample text.
bool IsSampleText(std::string_view fieldText, std::string_view sampleText);

} // namespace editor::texts
