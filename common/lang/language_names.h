#pragma once
// Fixed texts of the language chooser, in Windows-1252.

#include <string_view>

namespace common {

// The name listed by the chooser for language 0..7 ("Français", "English" ...);
// empty for any other number.
std::string_view LanguageName(int language);

// The caption of the chooser's title once a language is picked ("Choix de la
// langue", "Choice of the language" ...); empty for any other number.
std::string_view LanguageChoicePhrase(int language);

// The locale code of language 0..7 ("fr", "en", "it", "de", "es", "nl", "pt",
// "pt_BR"), which names the translation files of Qt's own texts; empty for
// any other number.
std::string_view LanguageCode(int language);

} // namespace common
