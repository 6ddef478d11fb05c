// The names, classes and communities views over the fixture collection:
// lists, counts, paths, page names and paging.
#include "registers/index/classes_view.h"
#include "registers/index/communities_view.h"
#include "registers/index/names_view.h"
#include "registers/index/register_index_loader.h"
#include "registers/index/register_urls.h"
#include "registers/index/tests/fixture_collection.h"

#include <gtest/gtest.h>

namespace registers {
namespace {

// Loads the encoded fixture collection from memory with `nameCount` names. The default of 40 is
// the count the names tests expect, as in "40 noms".
RegisterIndex fixtureIndex(int nameCount = 40) {
    return LoadRegisterIndex(testing::MemoryFetch(testing::FixtureFiles(IndexVariant::Encoded, nameCount)),
                             IndexVariant::Encoded)
        .index;
}

// Values with more digits than `width` keep their rightmost digits (123 with width 2 gives "23").
// Values with fewer are zero-padded (7 with width 2 gives "07"). A width of 0 gives an empty
// string.
TEST(LastDigits, PadsOrKeepsTheLastDigits) {
    const struct {
        std::uint64_t value;
        int width;
        const char* text;
    } cases[] = {{7, 2, "07"},         {0, 5, "00000"}, {123, 2, "23"},
                 {123456, 5, "23456"}, {100, 2, "00"},  {42, 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(LastDigits(c.value, c.width), c.text) << c.value << " " << c.width;
    }
    // Page 123456 keeps its last five digits, "23456", and follows the path under the
    // integral/dravosk root.
    EXPECT_EQ(NamesPageUrl("noms3/00/", 123456), "integral/dravosk/noms3/00/23456.html");
    // Only the last two digits of the number appear: 103 gives "03".
    EXPECT_EQ(RegionNamesPath(103), "regions3/03/");
    // The six numbers become fields of 2, 5, 2, 2, 2 and 2 digits: 101 gives 01, 7 gives 00007, 1
    // gives 01, 1 gives 01, 12 gives 12 and 3 gives 03, which makes 15 digits in all.
    EXPECT_EQ(ClassPageUrl(101, 7, 1, 1, 12, 3), "integral/dravosk/cl3/010000701011203.html");
    // 100001 keeps its last five digits, "00001"; the page name is again 15 digits.
    EXPECT_EQ(CommunityPageUrl(2, 100001, 1), "integral/dravosk/co3/020000101010101.html");
    // Thumbnail and full drawing share one folder, named by the key's first three characters,
    // under different roots.
    EXPECT_EQ(ThumbnailUrl("B070000000006"), "integral/dravosk/jpgmod/B07/B070000000006.jpg");
    EXPECT_EQ(FullDrawingUrl("B070000000006"), "integral/dravosk/jpgorig/B07/B070000000006.jpg");
}

// Pages hold 30 names: page 1 covers positions 0 to 29 and page 2 covers 30 to 39. Position 34
// therefore opens page 2. Going back selects the first name of page 1, and position 40 is past the
// last name.
TEST(NamesView, FortyNamesShowPageOneWithNextDisabledAndTheThirtyFifthOnPageTwo) {
    const RegisterIndex index = fixtureIndex();
    NamesView view(index);
    EXPECT_EQ(view.regionList().front(), "Toutes les r\xE9gions");
    EXPECT_EQ(view.regionList().size(), 4u);
    EXPECT_EQ(view.registerList().front(), "Tous les registres");
    // Nine entries: the "Tous les registres" entry plus the 8 registers.
    EXPECT_EQ(view.registerList().size(), 9u);
    EXPECT_EQ(view.registerCountText(), "8 registre(s)");
    EXPECT_EQ(view.nameCountText(), "40 noms");
    EXPECT_EQ(view.path(), "noms3/00/");
    EXPECT_EQ(view.page(), 1);
    EXPECT_EQ(view.selectedName(), 0u);
    EXPECT_FALSE(view.previousEnabled());
    EXPECT_FALSE(view.nextEnabled());
    EXPECT_FALSE(view.nextPage());
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/noms3/00/00001.html");
    ASSERT_TRUE(view.chooseName(34));
    EXPECT_EQ(view.page(), 2);
    EXPECT_EQ(view.nameAt(34).name, "Famille 35");
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/noms3/00/00002.html");
    EXPECT_EQ(view.pageFirst(), 30u);
    EXPECT_EQ(view.pageEnd(), 40u);
    EXPECT_TRUE(view.previousPage());
    EXPECT_EQ(view.page(), 1);
    EXPECT_EQ(view.selectedName(), 0u);
    EXPECT_FALSE(view.chooseName(40));
}

// Next is enabled only when all 30 positions of the following page exist. With 60 names on page 1,
// page 2 covers 30 to 59, so next is true; with 59 names it is false. With 95 names on page 2,
// page 3 covers 60 to 89, so next is true. On page 3, page 4 would need positions up to 119, so
// next is false.
TEST(NamesView, NextIsDisabledWhenTheFollowingPageWouldNotBeFull) {
    // page, names -> next enabled
    const struct {
        int names;
        int page;
        bool next;
    } cases[] = {{59, 1, false}, {60, 1, true}, {60, 2, false}, {95, 2, true}, {95, 3, false}, {0, 1, false}};
    for (const auto& c : cases) {
        const RegisterIndex index = fixtureIndex(c.names);
        NamesView view(index);
        for (int p = 1; p < c.page; ++p) {
            ASSERT_TRUE(view.nextPage()) << c.names;
        }
        EXPECT_EQ(view.page(), c.page);
        // Each nextPage selects the first name of the new page, so page 3 selects position 60.
        EXPECT_EQ(view.selectedName(), static_cast<std::size_t>(30 * (c.page - 1)));
        EXPECT_EQ(view.nextEnabled(), c.next) << c.names << " names, page " << c.page;
    }
}

// Choosing a region resets the register choice, the page and the selected name, even though name
// 20 was chosen first.
TEST(NamesView, RegionsAndRegistersSetTheListsAndPaths) {
    const RegisterIndex index = fixtureIndex();
    NamesView view(index);
    ASSERT_TRUE(view.chooseName(20));
    ASSERT_TRUE(view.chooseRegion(2)); // Normandie
    EXPECT_EQ(view.registerList(), (std::vector<std::string>{"Tous les registres", "Registre 4", "Registre 5",
                                                             "Registre 6", "Registre 7"}));
    EXPECT_EQ(view.registerChoice(), 0);
    EXPECT_EQ(view.registerCountText(), "4 registre(s)");
    EXPECT_EQ(view.path(), "regions3/02/");
    // Four registers of 5 names each give 20 names.
    EXPECT_EQ(view.nameCountText(), "20 noms"); // registers 4 to 7: 5 names each
    EXPECT_EQ(view.page(), 1);
    EXPECT_EQ(view.selectedName(), 0u);
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/regions3/02/00001.html");

    // Position 4 is the fourth register of the region, because position 0 is "Tous les registres".
    ASSERT_TRUE(view.chooseRegister(4)); // Registre 7
    EXPECT_EQ(view.registerCountText(), "1 registre");
    EXPECT_EQ(view.path(), "registres3/07/");
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/registres3/07/00001.html");
    ASSERT_EQ(view.nameCount(), 5u);
    for (std::size_t i = 0; i < view.nameCount(); ++i) {
        EXPECT_EQ(view.nameAt(i).key.substr(0, 3), "B07");
        // registers[6] is the seventh register, the one whose keys start with "B07".
        EXPECT_EQ(index.registerOfKey(view.nameAt(i).key), &index.registers[6]);
    }
    // Position 5 is past the five entries; the rejected choice leaves the register choice at 4.
    EXPECT_FALSE(view.chooseRegister(5));
    EXPECT_EQ(view.registerChoice(), 4);

    // Region 0 restores the whole collection's path and count. Position 4 is rejected because the
    // region list has four entries, 0 to 3.
    ASSERT_TRUE(view.chooseRegion(0));
    EXPECT_EQ(view.path(), "noms3/00/");
    EXPECT_EQ(view.nameCount(), 40u);
    EXPECT_EQ(view.registerCountText(), "8 registre(s)");
    EXPECT_FALSE(view.chooseRegion(4));
}

TEST(ClassesView, ListsFollowTheChoicesAbove) {
    const RegisterIndex index = fixtureIndex();
    ClassesView view(index);
    // Classes sorted, each once; the first one is chosen.
    EXPECT_EQ(view.list(kClass).entries, (std::vector<std::string>{"Animaux", "Croix",
                                                                   "Pi\xE8"
                                                                   "ces"}));
    EXPECT_EQ(view.subClassCountText(), "1 sous-classe(s)");
    EXPECT_EQ(view.list(kField).entries, (std::vector<std::string>{"Rampant"}));
    // With every choice at its first entry, each field of the page name is 01 or 00001.
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/cl3/010000101010101.html");

    // A class whose further lists are all empty: disabled, numbered 01.
    ASSERT_TRUE(view.choose(kClass, 1));
    // Every list after the sub-class is disabled for this class, yet its URL fields still read 01.
    for (ClassLevel level : {kField, kSortKey1, kSortKey2, kSortKey3}) {
        EXPECT_FALSE(view.list(level).enabled()) << level;
    }
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/cl3/020000101010101.html");

    // Sub-classes sorted; the further lists from the rows of the chosen
    // class and sub-class only, in row order, each once.
    ASSERT_TRUE(view.choose(kClass, 2));
    EXPECT_EQ(view.list(kSubClass).entries, (std::vector<std::string>{"Chevron", "Fasce"}));
    EXPECT_EQ(view.subClassCountText(), "2 sous-classe(s)");
    EXPECT_EQ(view.list(kField).entries, (std::vector<std::string>{"Plein", "Accompagn\xE9"}));
    EXPECT_EQ(view.list(kSortKey1).entries, (std::vector<std::string>{"Un", "Deux"}));
    ASSERT_TRUE(view.choose(kSortKey1, 1));
    EXPECT_EQ(view.list(kSortKey3).entries, (std::vector<std::string>{"Gueules"}));
    // Sort key 1 at position 1 shows as 02 in the fourth field. Each field is the chosen position
    // plus one: class 03, sub-class 00001, field 01, sort keys 02, 01 and 01.
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/cl3/030000101020101.html");
    ASSERT_TRUE(view.choose(kField, 1));
    // Choosing a field refills sort key 1 from the matching rows and resets its choice to the
    // first entry.
    EXPECT_EQ(view.list(kSortKey1).entries, (std::vector<std::string>{"Trois"}));
    EXPECT_EQ(view.list(kSortKey1).chosen, 0);
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/cl3/030000102010101.html");
    ASSERT_TRUE(view.choose(kSubClass, 1));
    EXPECT_EQ(view.list(kField).entries, (std::vector<std::string>{"Plein"}));
    EXPECT_EQ(view.list(kSortKey1).entries, (std::vector<std::string>{"Une"}));
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/cl3/030000201010101.html");
    // The sub-class list has two entries, so position 2 is rejected, as is a negative position at
    // any level.
    EXPECT_FALSE(view.choose(kSubClass, 2));
    EXPECT_FALSE(view.choose(kSortKey3, -1));
}

TEST(CommunitiesView, HeadingsSortedAndCitiesOfTheChosenHeading) {
    const RegisterIndex index = fixtureIndex();
    CommunitiesView view(index);
    EXPECT_EQ(view.list(kCommunity).entries, (std::vector<std::string>{"Abbayes", "Ville de Rennes"}));
    EXPECT_EQ(view.list(kHeading).entries, (std::vector<std::string>{"Augustins",
                                                                     "B\xE9n\xE9"
                                                                     "dictins",
                                                                     "Cisterciens"}));
    EXPECT_EQ(view.headingCountText(), "3 rubrique(s)");
    // Augustins: one row without a city.
    EXPECT_FALSE(view.list(kCity).enabled());
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/co3/010000101010101.html");
    ASSERT_TRUE(view.choose(kHeading, 2));
    EXPECT_EQ(view.list(kCity).entries, (std::vector<std::string>{"B\xE9gard", "Boquen"}));
    ASSERT_TRUE(view.choose(kCity, 1));
    // The fields are community 01, heading 00003 and city 02, each the chosen position plus one.
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/co3/010000302010101.html");
    ASSERT_TRUE(view.choose(kCommunity, 1));
    // A new community rebuilds the heading list, which now holds one heading.
    EXPECT_EQ(view.headingCountText(), "1 rubrique(s)");
    EXPECT_EQ(view.list(kCity).entries, (std::vector<std::string>{"Rennes"}));
    EXPECT_EQ(view.pageUrl(), "integral/dravosk/co3/020000101010101.html");
}

// A default-constructed index has no rows at all, yet each view still names its first page with
// every field at its lowest value.
TEST(Views, AnEmptyIndexGivesDisabledListsAndFirstPages) {
    const RegisterIndex index;
    NamesView names(index);
    EXPECT_EQ(names.nameCountText(), "0 noms");
    EXPECT_EQ(names.registerCountText(), "0 registre(s)");
    EXPECT_EQ(names.pageUrl(), "integral/dravosk/noms3/00/00001.html");
    ClassesView classes(index);
    EXPECT_FALSE(classes.list(kClass).enabled());
    EXPECT_EQ(classes.pageUrl(), "integral/dravosk/cl3/010000101010101.html");
    CommunitiesView communities(index);
    EXPECT_EQ(communities.headingCountText(), "0 rubrique(s)");
    EXPECT_EQ(communities.pageUrl(), "integral/dravosk/co3/010000101010101.html");
}

} // namespace
} // namespace registers
