/*
 * Checks that messages come out of the search program's language table. It covers the French
 * column for each message kind, a second column for two messages, and a one-string table with
 * out-of-range entries.
 */
#include "common/cp1252.h"
#include "common/lang/lang_resources.h"
#include "search/query/search_message.h"
#include "search/query/validation.h"

#include <gtest/gtest.h>

namespace {

// Builds the whole table for the given language index and renders the message. The Windows-1252
// result is then converted to UTF-8 so it can be compared with the literals below.
std::string text(const search::SearchMessage& message, int language) {
    const common::LangStrings strings =
        common::LangBuildWhole(common::LoadLangTable(common::LangTableId::Search), language);
    return common::Cp1252ToUtf8(search::MessageText(message, strings));
}

struct MessageCase {
    search::SearchMessage message;
    const char* french;
};

TEST(SearchMessage, FrenchTextsComeFromTheTable) {
    const MessageCase cases[] = {
        {search::EntryMessage(search::kMessageNoPlace),
         "Aucun pays ni région n'étant coché, tous les pays sont sélectionnés."},
        {search::EntryMessage(search::kMessageNoResult), "Aucun blason n'a été trouvé."},
        {search::EntryMessage(search::kMessageSameWord),
         "Un même mot a été tapé dans les deux zones. Corrigez et relancez la recherche."},
        {search::EntryMessage(search::kMessageNoArmorial),
         "Aucun armorial n'étant coché, tous les armoriaux sont sélectionnés."},
        {search::EntryMessage(search::kMessagePlacesArmorials),
         "Il est impossible d'utiliser les critères \"PAYS\" et \"ARMORIAUX\" seuls."},
        {search::WildcardOverflowMessage(),
         "L'utilisation des caractères génériques : * et ?\n\ra généré trop "
         "de critères.\n\r\n\rSeules les 1000 premiers ont été pris en compte."},
        {search::UnregisteredFamiliesMessage(0), "0 famille(s) trouvée(s) non enregistrée(s) dans ce CD"},
    };
    // Index 0 is the column whose texts are the French literals above.
    for (const auto& c : cases) {
        EXPECT_EQ(text(c.message, 0), c.french);
    }
}

TEST(SearchMessage, OtherLanguagesUseTheirColumn) {
    // Column 1 keeps the same shape: the count comes before the text of entry 44.
    EXPECT_EQ(text(search::UnregisteredFamiliesMessage(12), 1),
              "12 family(ies) found but not recorded on this CD");
    EXPECT_EQ(text(search::EntryMessage(search::kMessageNoResult), 1), "No coat of arms was found.");
}

TEST(SearchMessage, EntriesOutsideTheStringsAddNothing) {
    // A value, an entry past the end and a negative entry. With a single string in the table, only
    // the value "7" survives.
    const search::SearchMessage message{{{search::MessagePart::kValuePart, "7"}, {400, {}}, {-5, {}}}};
    EXPECT_EQ(search::MessageText(message, common::LangStrings{"S_QUAERO"}), "7");
}

} // namespace
