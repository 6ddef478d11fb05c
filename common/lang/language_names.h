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

} // namespace common
