// The drawing search on the fixture catalogue: words cut and raised to
// capitals, unknown words ignored, codes compared at even positions, and the
// result list in the order of the numbers' texts.
#include "fixture_catalogue.h"

#include "search/drawings/drawing_search.h"

#include <gtest/gtest.h>

using namespace search;

namespace {

const DrawingCatalogue& fixture() {
    static const DrawingCatalogue c = drawings_fixture::Catalogue();
    return c;
}

} // namespace

TEST(DrawingQueryWords, CapitalsSeparatorsAndEachWordOnce) {
    // "d" and "à" are one character long; "croix" comes twice; the accented
    // letters are raised too; "?" and "{" cut like the other separators.
    EXPECT_EQ(DrawingQueryWords("De gueules, \xE0 la croix d'argent; croix"),
              (std::vector<std::string>{"DE", "GUEULES", "LA", "CROIX", "ARGENT"}));
    EXPECT_EQ(DrawingQueryWords("\xE9"
                                "cartel\xE9?or{azur}"),
              (std::vector<std::string>{"\xC9"
                                        "CARTEL\xC9",
                                        "OR", "AZUR"}));
    EXPECT_TRUE(DrawingQueryWords(" a ; b ").empty());
}

TEST(DrawingSearch, FindsTheDrawingsHoldingEveryWord) {
    struct Case {
        const char* query;
        std::vector<std::size_t> found;
    };
    const Case cases[] = {
        // Sorted as text: "10" and "11" before "2".
        {"gueules", {10, 11, 2, 9}},
        {"GUEULES croix", {10, 2}},
        {"croix de gueules", {10, 2}}, // "de" is no word of the dictionary
        {"croix licorne", {10, 2, 7}}, // an absent word is ignored
        {"licorne dragon", {}},        // every word absent: nothing
        {"", {}},
        {"\xE9"
         "cartel\xE9",
         {8}}, // accented small letters raised to the dictionary's capitals
        // "AB" stands across two codes of drawing 4 ("CABA"): only drawing 9 has it.
        {"macle", {9}},
        {"or azur", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SearchDrawings(fixture(), c.query), c.found) << c.query;
    }
}

TEST(DrawingSearch, CodesAreComparedAtEvenPositions) {
    EXPECT_TRUE(DescriptionHasCode("AAAB", "AB"));
    EXPECT_FALSE(DescriptionHasCode("CABA", "AB"));
    EXPECT_FALSE(DescriptionHasCode("BAA", "AA")); // a last lone character is no code
    EXPECT_FALSE(DescriptionHasCode("", "AA"));
}

TEST(DrawingSearch, ReportsTheWalkAndStopsWithWhatItFound) {
    std::size_t lastWalked = 0;
    std::size_t lastTotal = 0;
    SearchDrawings(fixture(), "gueules", [&](std::size_t walked, std::size_t total) {
        lastWalked = walked;
        lastTotal = total;
    });
    EXPECT_EQ(lastWalked, 12u);
    EXPECT_EQ(lastTotal, 12u);

    const std::atomic<bool> stop{true};
    EXPECT_TRUE(SearchDrawings(fixture(), "gueules", {}, &stop).empty());
}
