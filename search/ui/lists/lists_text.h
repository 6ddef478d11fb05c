#pragma once
// Texts between the headless search code (Windows-1252, language entries)
// and the widgets of the lists and results pages.

#include "search/query/search_message.h"

#include "common/lang/lang_table.h"

#include <QString>

#include <string>
#include <string_view>

namespace search::ui {

// A Windows-1252 string of the model as a widget text.
QString FromCp1252(std::string_view cp1252);
// A text file of the results folder (Windows-1252, CR LF lines) as a memo text.
QString FileText(std::string_view cp1252);
// A widget text as Windows-1252; a character the code page lacks becomes "?".
std::string ToCp1252(const QString& text);

// The French strings of the search program's table, until the program gives
// the language chosen.
common::LangStrings FrenchSearchStrings();

// A language entry or a whole message as a widget text; an entry the strings
// lack gives an empty text.
QString EntryText(const common::LangStrings& strings, int entry);
QString MessageQText(const SearchMessage& message, const common::LangStrings& strings);

} // namespace search::ui
