#pragma once
// Qt's own texts (the standard buttons of message boxes, the file and folder
// dialogs) in the program's language, from Qt's translation files.

#include <QString>

#include <string_view>

namespace common {

// Installs the translation of Qt's base texts ("qtbase") for the locale code
// `code` ("fr", "en", "pt_BR" ... as LanguageCode gives them) in the running
// application, replacing the one installed before, so that a language switch
// takes effect at once. The files are looked up in `folder`, by default Qt's
// translations folder. Without a file for the language, Qt's own English texts
// come back and false is returned.
bool InstallQtTranslations(std::string_view code, const QString& folder = {});

} // namespace common
