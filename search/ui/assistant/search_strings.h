#pragma once
// The search program's language strings as the assistant reads them: by
// entry number, French until the window chooses another language.

#include "common/lang/lang_table.h"

#include <QString>

#include <string>

namespace squaero {

// Column 0 (French) of the search program's table, built once.
const common::LangStrings& FrenchSearchStrings();

// The text of a language entry, empty when the strings lack it (Windows-1252).
std::string EntryText(const common::LangStrings& strings, int entry);
// The same as a widget text.
QString EntryQString(const common::LangStrings& strings, int entry);

// A widget text in Windows-1252; a character outside it becomes "?".
std::string ToCp1252(const QString& text);

} // namespace squaero
