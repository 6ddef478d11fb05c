// The search over the fixture database: a table of criteria and the
// families each must find.

#include "common/lang/lang_resources.h"
#include "search/engine/family_tests.h"
#include "search/engine/result_files.h"
#include "search/engine/search.h"
#include "search/query/validation.h"
#include "search/query/word_parsers.h"
#include "tools/sqr-build/tests/fixture_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using search::SearchCriteria;
using sqrfixture::cp;
using sqrfixture::FixtureDb;

// Maps family numbers to fixture names in UTF-8, keeping result order and repeats. This lets an
// expectation list the same name twice.
std::vector<std::string> names(const search::FamilySet& families) {
    std::vector<std::string> out;
    for (const auto f : families) {
        out.push_back(sqrfixture::u8(std::string(FixtureDb().names[f])));
    }
    return out;
}

// The messages of an outcome in French, as the tool and the window show them.
std::vector<std::string> frenchMessages(const search::AssistantOutcome& outcome) {
    // Built once and shared, as in the list-model tests; AssistantMessages supplies the order of
    // the messages.
    static const common::LangStrings french =
        common::LangBuildWhole(common::LoadLangTable(common::LangTableId::Search), 0);
    std::vector<std::string> texts;
    for (const auto& message : search::AssistantMessages(outcome)) {
        texts.push_back(sqrfixture::u8(search::MessageText(message, french)));
    }
    return texts;
}

// Linear search by code; returns -1 when no place has that code.
int placeIndex(const std::vector<search::Place>& places, const std::string& code) {
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i].code == code) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
// The same search over the fixture's regions.
int regionIndex(const std::string& code) {
    for (size_t i = 0; i < FixtureDb().regions.size(); ++i) {
        if (FixtureDb().regions[i].code == code) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// what names the case in failure output; set changes criteria that start from Initial; expected
// lists the names in result order.
struct Case {
    const char* what;
    std::function<void(SearchCriteria&)> set;
    std::vector<std::string> expected;
};

// Only the text changes: the blazon criterion stays ticked as Initial leaves it, which is why
// cases on other fields turn it off.
void blazon(SearchCriteria& c, const char* text) {
    c.blazonText = cp(text);
}

// Every case goes through ValidateAndSearch on the fixture, so validation and the summary run
// before each search.
const std::vector<Case> kCases = {
    {"a word finds its singular and plural forms",
     [](auto& c) { blazon(c, "lion"); },
     {"Aubert", "Fabre", "Garnier", "Hamon"}},
    {"count word in letters", [](auto& c) { blazon(c, "trois roses"); }, {"Bernard"}},
    {"count word in digits", [](auto& c) { blazon(c, "3 roses"); }, {"Bernard"}},
    {"count must be the one just before the charge", [](auto& c) { blazon(c, "deux lions"); }, {"Garnier"}},
    {"wrong count finds nothing", [](auto& c) { blazon(c, "trois lions"); }, {}},
    {"stop word d' before a tincture", [](auto& c) { blazon(c, "lion d'or"); }, {"Aubert", "Garnier"}},
    {"OR group alone", [](auto& c) { blazon(c, "(aigle vautour)"); }, {"Dubois", "Kerguelen"}},
    {"associated group in order", [](auto& c) { blazon(c, "[fasce ondée]"); }, {"Cadoudal"}},
    {"associated group out of order", [](auto& c) { blazon(c, "[ondée fasce]"); }, {}},
    {"expression between < >", [](auto& c) { blazon(c, "< fleur de lys >"); }, {"Estienne"}},
    {"expression with its count", [](auto& c) { blazon(c, "trois < fleurs de lys >"); }, {"Estienne"}},
    {"strict: exactly those codes",
     [](auto& c) {
         // "lion" alone finds Aubert, Fabre, Garnier and Hamon. Adding azur in strict mode leaves
         // Fabre only.
         blazon(c, "azur lion");
         c.strict = true;
     },
     {"Fabre"}},
    {"strict with tinctures ignored",
     [](auto& c) {
         blazon(c, "lion");
         c.strict = true;
         // Garnier, found by plain "lion", drops out in strict mode even with the tinctures
         // ignored.
         c.ignoreTinctures = true;
     },
     {"Aubert", "Fabre", "Hamon"}},
    {"tinctures ignored drops tincture words",
     [](auto& c) {
         blazon(c, "gueules croix");
         // With tinctures ignored, "gueules" is dropped and the search runs on "croix".
         c.ignoreTinctures = true;
     },
     {"Jourdan"}},
    {"unknown words only: no result", [](auto& c) { blazon(c, "licorne"); }, {}},
    {"excluded words after blazon words",
     [](auto& c) {
         blazon(c, "lion");
         c.excludedWordsOn = true;
         // Excluding "or" removes Aubert and Garnier from the four "lion" families: exactly the
         // two that "lion d'or" finds.
         c.excludedWordsText = "or";
     },
     {"Fabre", "Hamon"}},
    {"excluded words alone scan every blazon",
     [](auto& c) {
         c.blazonOn = false;
         c.excludedWordsOn = true;
         // With no blazon word, every family is tested; only Hamon's blazon has none of the three
         // tinctures.
         c.excludedWordsText = "or argent azur";
     },
     {"Hamon"}},
    {"motto wildcard *",
     [](auto& c) {
         c.blazonOn = false;
         c.mottoOn = true;
         // "*" stands for any ending, so "HON*" matches motto words that begin with HON.
         c.mottoText = "HON*";
     },
     {"Aubert", "Cadoudal"}},
    {"motto wildcard ?",
     [](auto& c) {
         c.blazonOn = false;
         c.mottoOn = true;
         // "?" stands for exactly one letter.
         c.mottoText = "nu?quam";
     },
     {"Bernard"}},
    {"motto with an accented word typed in small letters",
     [](auto& c) {
         c.blazonOn = false;
         c.mottoOn = true;
         // Aubert's motto holds "fidélité". The lower-case accented word still finds it.
         c.mottoText = cp("fidélité");
     },
     {"Aubert"}},
    {"family name prefix",
     [](auto& c) {
         c.blazonOn = false;
         c.namesOn = true;
         // Two fixture families bear the name Aubert, and both are kept.
         c.namesText = "AUB*";
     },
     {"Aubert", "Aubert"}},
    {"family name OR group",
     [](auto& c) {
         c.blazonOn = false;
         c.namesOn = true;
         c.namesText = "(Fabre Hamon)";
     },
     {"Fabre", "Hamon"}},
    {"comment word",
     [](auto& c) {
         c.blazonOn = false;
         c.commentsOn = true;
         c.commentsText = "bretagne";
     },
     {"Aubert"}},
    {"comment words are all required",
     [](auto& c) {
         c.blazonOn = false;
         c.commentsOn = true;
         // No family's comment holds both words, so nothing is found.
         c.commentsText = "famille rouen";
     },
     {}},
    {"groups: every ticked bird",
     [](auto& c) {
         c.blazonOn = false;
         c.groupsOn = true;
         // Every word of the class is ticked first, then added to the criterion's text, the same
         // two calls the excluded-groups case makes.
         search::SelectAllClassWords(c.includeClasses, 1, true);
         search::AddClassToMemo(c.groupsText, c.includeClasses, 1);
     },
     {"Dubois", "Jourdan", "Kerguelen"}},
    {"excluded groups remove their families",
     [](auto& c) {
         blazon(c, "azur");
         c.excludedGroupsOn = true;
         search::SelectAllClassWords(c.excludeClasses, 2, true);
         // Of the azur families, those with a word of this class are removed, leaving Cadoudal and
         // Estienne.
         search::AddClassToMemo(c.excludedGroupsText, c.excludeClasses, 2);
     },
     {"Cadoudal", "Estienne"}},
    {"crest word",
     [](auto& c) {
         c.blazonOn = false;
         c.crestOn = true;
         c.crestText = "lion";
     },
     {"Aubert"}},
    {"crest OR group",
     [](auto& c) {
         c.blazonOn = false;
         c.crestOn = true;
         // A crest with either word counts: Aubert for lion, Dubois for aigle.
         c.crestText = "(aigle lion)";
     },
     {"Aubert", "Dubois"}},
    {"supporters with a count",
     [](auto& c) {
         c.blazonOn = false;
         c.supportersOn = true;
         // As in blazons, the count must come just before the charge it counts.
         c.supportersText = "deux lions";
     },
     {"Aubert"}},
    {"armorial filter",
     [](auto& c) {
         blazon(c, "or");
         c.armorialsOn = true;
         for (auto& row : c.armorials) {
             // Only the Nobiliaire row is ticked "A"; every other row is set to "P".
             row.state = row.title == "Nobiliaire" ? "A" : "P";
         }
     },
     {"Cadoudal", "Dubois", "Garnier", "Kerguelen"}},
    {"armorial filter before an exclusion",
     [](auto& c) {
         c.blazonOn = false;
         c.excludedWordsOn = true;
         c.excludedWordsText = "or";
         c.armorialsOn = true;
         for (auto& row : c.armorials) {
             // The exclusion scans only families of the ticked armorial, so a single family is
             // left.
             row.state = row.title == "Nobiliaire" ? "A" : "P";
         }
     },
     {"Aubert"}},
    {"region filter",
     [](auto& c) {
         blazon(c, "azur");
         c.placesOn = true;
         c.grid.setAll(false);
         // Every place is unticked, then only the region coded BR is ticked.
         c.grid.setRegion(static_cast<size_t>(regionIndex("BR")), true);
     },
     {"Aubert", "Cadoudal"}},
    {"a region shared by two countries",
     [](auto& c) {
         blazon(c, "aigle");
         c.placesOn = true;
         c.grid.setAll(false);
         // Ticking a country is enough for a family from a region it shares with another country.
         c.grid.setCountry(static_cast<size_t>(placeIndex(FixtureDb().countries, "BE")), true);
     },
     {"Dubois"}},
};

// Lets gtest print the case's description instead of its bytes when a case fails.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class SearchTable : public ::testing::TestWithParam<Case> {};

// Each case starts from fresh criteria, so no case sees another's changes.
TEST_P(SearchTable, FindsTheExpectedFamilies) {
    SearchCriteria criteria = SearchCriteria::Initial(FixtureDb());
    GetParam().set(criteria);
    const auto outcome = search::ValidateAndSearch(FixtureDb(), criteria);
    // No table case may be refused for lacking a word criterion.
    EXPECT_FALSE(outcome.refusedAlone);
    EXPECT_EQ(names(outcome.search.results), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Fixture, SearchTable, ::testing::ValuesIn(kCases));

TEST(Search, WordBothWantedAndExcludedIsRefused) {
    SearchCriteria c = SearchCriteria::Initial(FixtureDb());
    c.blazonText = "lion";
    c.excludedWordsOn = true;
    // The plural "lions" counts as the same word as "lion", so the search is refused before
    // anything runs, with entry 144's text.
    c.excludedWordsText = "lions";
    const auto outcome = search::ValidateAndSearch(FixtureDb(), c);
    EXPECT_EQ(outcome.search.status, search::SearchOutcome::Status::Refused);
    EXPECT_EQ(frenchMessages(outcome),
              (std::vector<std::string>{"Un même mot a été tapé dans les deux zones. Corrigez et relancez "
                                        "la recherche."}));
}

TEST(Search, PlacesOrArmorialsAloneAreRefused) {
    SearchCriteria c = SearchCriteria::Initial(FixtureDb());
    c.blazonOn = false;
    c.armorialsOn = true;
    c.placesOn = true;
    // With the blazon off, only places and armorials are left. The search is refused with entry
    // 166, and results stay empty.
    const auto outcome = search::ValidateAndSearch(FixtureDb(), c);
    EXPECT_TRUE(outcome.refusedAlone);
    EXPECT_TRUE(outcome.search.results.empty());
    EXPECT_EQ(frenchMessages(outcome),
              (std::vector<std::string>{
                  "Il est impossible d'utiliser les critères \"PAYS\" et \"ARMORIAUX\" seuls."}));
}

TEST(Search, NoPlaceTickedWarnsAndSelectsEveryRegion) {
    SearchCriteria c = SearchCriteria::Initial(FixtureDb());
    c.blazonText = "lion";
    c.placesOn = true;
    // Nothing ticked in the grid: the warning is raised and every region is ticked again. The
    // results then match a plain "lion" search.
    c.grid.setAll(false);
    const auto outcome = search::ValidateAndSearch(FixtureDb(), c);
    EXPECT_TRUE(outcome.placesWarning);
    EXPECT_EQ(
        frenchMessages(outcome),
        (std::vector<std::string>{"Aucun pays ni région n'étant coché, tous les pays sont sélectionnés."}));
    // Garnier's Spain has no region and so always counts as selected.
    EXPECT_EQ(names(outcome.search.results),
              (std::vector<std::string>{"Aubert", "Fabre", "Garnier", "Hamon"}));
}

TEST(Search, FamiliesOfAnArmorialMissingFromTheTableAreReported) {
    auto files = sqrfixture::CompileFixture();
    // Every family is moved to an armorial the table does not hold.
    std::string& families = files["SQR102"];
    // Each line of SQR102 starts with its two-character armorial code, which is replaced by "ZZ"
    // before the loop moves past the next CRLF.
    for (size_t at = 0; at < families.size(); at = families.find("\r\n", at) + 2) {
        families.replace(at, 2, "ZZ");
    }
    const auto db = search::LoadArmorialDb(sqrfixture::MemoryFetch(files)).db;
    SearchCriteria c = SearchCriteria::Initial(*db);
    c.blazonText = "lion";
    const auto outcome = search::ValidateAndSearch(*db, c);
    EXPECT_EQ(outcome.search.status, search::SearchOutcome::Status::NothingFound);
    // The four "lion" families are found but belong to no armorial of the table. They are counted,
    // the status is NothingFound, and the two messages follow in that order.
    EXPECT_EQ(outcome.search.countBeforeCheck, 4u);
    EXPECT_EQ(frenchMessages(outcome),
              (std::vector<std::string>{"4 famille(s) trouvée(s) non enregistrée(s) dans ce CD",
                                        "Aucun blason n'a été trouvé."}));
}

// One family moved to an unknown armorial: the others are still found, that
// one is set aside.
TEST(Search, AFamilyOfAnUnknownArmorialIsSetAsideAlone) {
    auto files = sqrfixture::CompileFixture();
    EXPECT_TRUE(FixtureDb().everyFamilyRegistered);
    SearchCriteria c = SearchCriteria::Initial(FixtureDb());
    c.blazonText = "lion";
    const auto before = names(search::ValidateAndSearch(FixtureDb(), c).search.results);
    ASSERT_GE(before.size(), 2u);
    const std::string& moved = before.front();
    std::string& nameLines = files["nSQR103"];
    std::size_t line = 0;
    // Counts lines of nSQR103 until the line equal to the moved family's name; that count is the
    // family's number.
    for (size_t at = 0; at < nameLines.size(); at = nameLines.find("\r\n", at) + 2, ++line) {
        if (nameLines.compare(at, nameLines.find("\r\n", at) - at, cp(moved)) == 0) {
            break;
        }
    }
    // Assumes every SQR102 line is five bytes, so family n's code starts at byte 5n.
    files["SQR102"].replace(line * 5, 2, "ZZ");
    const auto db = search::LoadArmorialDb(sqrfixture::MemoryFetch(files)).db;
    EXPECT_FALSE(db->everyFamilyRegistered);
    SearchCriteria d = SearchCriteria::Initial(*db);
    d.blazonText = "lion";
    const auto outcome = search::ValidateAndSearch(*db, d);
    std::vector<std::string> after;
    for (const auto f : outcome.search.results) {
        after.push_back(sqrfixture::u8(std::string(db->names[f])));
    }
    // Only the moved family is missing, while countBeforeCheck still counts it.
    EXPECT_EQ(after, std::vector<std::string>(before.begin() + 1, before.end()));
    EXPECT_EQ(outcome.search.countBeforeCheck, before.size());
}

// Counting the codes left without the tinctures gives the size of the copy
// made without them.
TEST(FamilyTests, CodesWithoutTincturesAreCountedAsTheCopyHoldsThem) {
    std::vector<bool> isTincture(search::kTermCodeCount, false);
    // Two codes are marked as tinctures in a table indexed by term code.
    isTincture[search::MakeTermCode("01")] = true;
    isTincture[search::MakeTermCode("02")] = true;
    const std::vector<std::string> codes = {"01", "02", "0a", "0b", "N3"};
    std::mt19937 random(5);
    for (int trial = 0; trial < 500; ++trial) {
        std::string coded;
        // Each trial builds 0 to 7 whole codes, drawn with repeats.
        for (std::size_t n = random() % 8; n > 0; --n) {
            coded += codes[random() % codes.size()];
        }
        if (trial % 7 == 0) {
            coded += "0"; // a trailing half code
        }
        // left is half the length of the copy, rounded down, so the trailing half code is not
        // counted as a code.
        const int left = static_cast<int>(search::WithoutTinctures(coded, isTincture).size() / 2);
        for (int count = 0; count < 9; ++count) {
            // HasCodesWithout must hold for exactly one count among 0 to 8: the number of codes
            // the copy keeps.
            EXPECT_EQ(search::HasCodesWithout(coded, isTincture, count), count == left)
                << coded << " " << count;
        }
    }
}

TEST(Search, FoundFamiliesShowNoMessage) {
    SearchCriteria c = SearchCriteria::Initial(FixtureDb());
    c.blazonText = "lion";
    // When families are found, AssistantMessages returns no message at all.
    EXPECT_TRUE(frenchMessages(search::ValidateAndSearch(FixtureDb(), c)).empty());
}

TEST(Search, ResultFileMessageHoldsThePath) {
    // The path goes into the message as given, accents included.
    const auto message = search::ResultFileCreatedMessage("/tmp/Recherches/lion été.txt");
    const common::LangStrings french =
        common::LangBuildWhole(common::LoadLangTable(common::LangTableId::Search), 0);
    EXPECT_EQ(sqrfixture::u8(search::MessageText(message, french)),
              "Création du fichier /tmp/Recherches/lion été.txt effectuée.");
}

TEST(Search, WildcardOverflowStopsAtOneThousandAlternatives) {
    std::vector<std::string> words, codes;
    for (int i = 0; i < 1500; ++i) {
        words.push_back("HON" + std::to_string(i));
        codes.push_back(std::to_string(i));
    }
    // The 1500 words all match "HON*". The parse keeps one OR group cut at 1000 alternatives and
    // sets overflow.
    const auto parsed = search::ParseWildcardWords("HON*", words, codes);
    ASSERT_EQ(parsed.orGroups.size(), 1u);
    EXPECT_EQ(parsed.orGroups[0].size(), 1000u);
    EXPECT_TRUE(parsed.overflow);
}

TEST(Search, SummaryJoinsTheTickedCriteria) {
    SearchCriteria c = SearchCriteria::Initial(FixtureDb());
    c.blazonText = " lion ";
    c.crestOn = true;
    c.crestText = "aigle";
    c.mottoOn = true;
    c.mottoText = "HONOR*";
    c.placesOn = true;
    c.namesOn = true;
    c.namesText = "AUB*";
    c.excludedWordsOn = true;
    c.excludedWordsText = "or";
    c.supportersOn = true; // ticked but empty: no part
    // The blazon's outer spaces are trimmed. Each ticked criterion with text adds its part in a
    // fixed order. The supporters, ticked but empty, add nothing.
    EXPECT_EQ(search::BuildSummary(c), cp("lion ( aigle ) [ HONOR* ] [pays-région] (N) AUB* /(N) \\ or /"));
}

} // namespace
