/*
 * Three fixed tables indexed by language number, in the order that kCodes gives (fr, en, it, de,
 * es, nl, pt, pt_BR), and three lookups that return the entry for a number in range and an empty
 * view for any other. The texts are Windows-1252 bytes, written as hex escapes wherever they leave
 * ASCII.
 */
#include "common/lang/language_names.h"

#include "common/lang/lang_table.h"

#include <array>

namespace common {
namespace {

// The first name is split into two literals because a hex escape takes in every hex digit that
// follows it, so the 'a' right after the escape would otherwise be read as part of it.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "Fran\xE7"
    "ais",
    "English",
    "Italiano",
    "Deutsch",
    "Espa\xF1ol",
    "Nederlands",
    "Portugueses",
    "Portugu\xEAs (Brasil)",
};

// The last two languages share one phrase.
constexpr std::array<std::string_view, kLanguageCount> kChoicePhrases = {
    "Choix de la langue",       "Choice of the language", "Scelta della lingua",  "Wahl der Sprache",
    "Elecci\xF3n de la lengua", "Keus van de taal",       "Escolha da l\xEDngua", "Escolha da l\xEDngua",
};

constexpr std::array<std::string_view, kLanguageCount> kCodes = {
    "fr", "en", "it", "de", "es", "nl", "pt", "pt_BR",
};

} // namespace

// Both bounds are checked before the cast, so -1 or kLanguageCount gives an empty view instead of
// an index into the table.
std::string_view LanguageName(int language) {
    return language >= 0 && language < kLanguageCount ? kNames[static_cast<size_t>(language)]
                                                      : std::string_view();
}

std::string_view LanguageChoicePhrase(int language) {
    return language >= 0 && language < kLanguageCount ? kChoicePhrases[static_cast<size_t>(language)]
                                                      : std::string_view();
}

std::string_view LanguageCode(int language) {
    return language >= 0 && language < kLanguageCount ? kCodes[static_cast<size_t>(language)]
                                                      : std::string_view();
}

} // namespace common
