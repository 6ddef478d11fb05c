/*
 * Checks the helpers that handle a layer's settings text: splitting and joining its twenty fields,
 * the defaults of a new layer, rectangles and association lists written with '!', unique layer
 * names and the normalised display style. Fixture turns the ASCII separators in each expected text
 * into the bytes the helpers use, so every case can be written as readable text.
 */
#include "drawing/display_style.h"
#include "drawing/layer_settings.h"
#include "test_drawings.h"

#include <gtest/gtest.h>

using namespace drawing;
using drawing::testing::Fixture;

TEST(St20, SplitKeepsTwentyFieldsAndJoinRestoresThem) {
    std::string many;
    for (int i = 0; i < 25; ++i) {
        many += (i ? "^" : "") + std::to_string(i);
    }
    // Twenty-five fields go in and only the first twenty are kept, so index 19 holds "19" and
    // fields 20 to 24 are dropped.
    const St20 first20 = SplitSt20(Fixture(many));
    EXPECT_EQ(first20[0], "0");
    EXPECT_EQ(first20[19], "19");

    // With only three fields, fields 3 to 19 are left empty.
    const St20 three = SplitSt20(Fixture("a^b^c"));
    EXPECT_EQ(three[2], "c");
    for (size_t i = 3; i < 20; ++i) {
        EXPECT_EQ(three[i], "") << i;
    }
    EXPECT_EQ(SplitSt20(JoinSt20(first20)), first20);
    const std::string joined = JoinSt20(three);
    // A join of twenty fields writes nineteen separators, one between each pair, even when
    // seventeen of the fields are empty.
    EXPECT_EQ(std::count(joined.begin(), joined.end(), '\xA3'), 19);
}

TEST(St20, NewLayerSettings) {
    const St20 s = NewLayerSettings(2);
    const St20 expected = {"Calque 3", "2", "1", "0", "0", "0!0!0!0", "0", "0", "1", "0",
                           "0",        "0", "0", "0", "0", "0",       "0", "0", "0", "0"};
    EXPECT_EQ(s, expected);
}

TEST(RectString, Cases) {
    const std::pair<const char*, RectValues> cases[] = {
        {"10!20!-3!4", {10, 20, -3, 4}},
        {"0", {}},
        {"", {}},
        {"10!20!x!4", {}},
        {"10!20", {}},
        {"1!2!3!4!5", {1, 2, 3, 4}},
    };
    // An empty text, "0", a field that is not a number and fewer than four numbers all give the
    // zero rectangle, while a fifth number is ignored.
    for (const auto& [text, r] : cases) {
        EXPECT_EQ(ParseRectString(text), r) << text;
    }
    EXPECT_EQ(FormatRectString({10, 20, -3, 4}), "10!20!-3!4");
}

TEST(AssociationList, SortedDistinctAndRenumbered) {
    // Duplicates are dropped and the entries come out sorted, and renumbering from 3 turns 0, 1, 2
    // into 3, 4, 5.
    const auto list = ParseAssociationList("2!0!2!1");
    EXPECT_EQ(FormatAssociationList(list), "0!1!2");
    EXPECT_EQ(FormatAssociationList(RenumberAssociationList(list, 3)), "3!4!5");
    // The unreadable entry leaves only 0, which renumbering from 1 turns into 1.
    EXPECT_EQ(FormatAssociationList(RenumberAssociationList(ParseAssociationList("0!x"), 1)), "1");
}

TEST(LayerName, MadeUniqueWithNumberInParentheses) {
    std::set<std::string> names = {"Or", "Azur"};
    EXPECT_EQ(MakeUniqueLayerName("Gueules", names), "Gueules");
    // A taken name gets the first free number in parentheses: "Or (1)", then "Or (2)" once "Or
    // (1)" is taken as well.
    EXPECT_EQ(MakeUniqueLayerName("Or", names), "Or (1)");
    names.insert("Or (1)");
    EXPECT_EQ(MakeUniqueLayerName("Or", names), "Or (2)");
}

TEST(DisplayStyle, Normalisation) {
    const DisplayStylePreferences prefs{111, 222};
    const std::pair<const char*, const char*> cases[] = {
        {"", "111`222`1`1`1"},
        {"0", "111`222`1`1`1"},
        {"5`6`2`3`4", "5`6`2`3`4"},
        {"5", "5`222`1`1`1"},
        {"`6`0``3", "111`6`1`1`3"},
        {"5`6`2`3`4`9", "5`6`2`3`4"},
    };
    // Empty or "0" fields take the two preference values or 1, a zero third field also becomes 1,
    // and a sixth field is dropped. changed must be true exactly when the output differs from the
    // input.
    for (const auto& [in, out] : cases) {
        const contZ2 check = NormaliseDisplayStyle(Fixture(in), prefs);
        EXPECT_EQ(check.style, Fixture(out)) << in;
        EXPECT_EQ(check.changed, std::string(in) != out) << in;
    }
}
