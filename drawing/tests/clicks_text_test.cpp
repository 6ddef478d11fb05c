/*
 * Checks the clicks text: the fixed empty text, a round trip with either decimal separator,
 * per-field fallback on bad input, and which pieces count as clicks.
 */
#include "common/text_fields.h"
#include "drawing/clicks_text.h"

#include <gtest/gtest.h>

using namespace drawing;

TEST(ClicksText, FixedEmptyTextIsOneClickOfTwentySixZeroFields) {
    // Its final character is dropped before splitting; the rest holds 26 fields, yet the whole
    // text reads as no click, and writing an empty list gives it back.
    const auto fields = common::SplitFields(kEmptyClicksText.substr(0, kEmptyClicksText.size() - 1), '!');
    EXPECT_EQ(fields.size(), 26u);
    EXPECT_TRUE(ReadClicksText(kEmptyClicksText).empty());
    EXPECT_EQ(WriteClicksText({}, ','), kEmptyClicksText);
}

TEST(ClicksText, WrittenClicksReadBack) {
    UnClic a;
    a.kind = 3;
    a.scope = 2;
    a.x = 12.5;
    a.y = -1;
    a.name = "hermine";
    a.colour = 65280;
    a.params = {-1, 0, 0.125, 4, 5, 6, 7, 8, 9, 10};
    a.texts[0] = "un";
    a.texts[9] = "dix";
    UnClic b;
    b.kind = 0;
    for (char sep : {',', '.'}) {
        const std::string text = WriteClicksText({a, b}, sep);
        // x 12.5 and y -1 are written with three decimals and the chosen separator.
        EXPECT_EQ(text.substr(0, 22), std::string("3!2!12") + sep + "500!-1" + sep + "000!herm");
        EXPECT_EQ(ReadClicksText(text), (CalqClics{a, b}));
    }
}

TEST(ClicksText, EachFieldFallsBackOnItsOwn) {
    struct Case {
        const char* text;
        std::int32_t kind;
        double x;
        double param0;
        std::string text9;
    };
    // Each case spoils one field group; only that group falls back, to zero or empty strings,
    // while the other fields read normally.
    const Case cases[] = {
        // bad kind only
        {"x!0!1,5!2!n!0!1!2!3!4!5!6!7!8!9!10!a!b!c!d!e!f!g!h!i!j$", 0, 1.5, 1, "j"},
        // bad parameter: all ten to zero
        {"3!0!1,5!2!n!0!1!2!3!bad!5!6!7!8!9!10!a!b!c!d!e!f!g!h!i!j$", 3, 1.5, 0, "j"},
        // texts cut short: all ten cleared
        {"3!0!1,5!2!n!0!1!2!3!4!5!6!7!8!9!10!a!b$", 3, 1.5, 1, ""},
        // bad x
        {"3!0!?!2!n!0!1!2!3!4!5!6!7!8!9!10!a!b!c!d!e!f!g!h!i!j$", 3, 0, 1, "j"},
    };
    for (const auto& c : cases) {
        const CalqClics clicks = ReadClicksText(c.text);
        ASSERT_EQ(clicks.size(), 1u) << c.text;
        EXPECT_EQ(clicks[0].kind, c.kind) << c.text;
        EXPECT_EQ(clicks[0].x, c.x) << c.text;
        EXPECT_EQ(clicks[0].params[0], c.param0) << c.text;
        EXPECT_EQ(clicks[0].texts[9], c.text9) << c.text;
        if (c.param0 == 0) {
            for (double p : clicks[0].params) {
                EXPECT_EQ(p, 0);
            }
        }
    }
}

TEST(ClicksText, OnlyPiecesClosedByDollarAreClicks) {
    // "1!0$" is closed and counts despite having two fields; the unclosed tail is dropped.
    EXPECT_EQ(ReadClicksText("1!0$0!1!unfinished").size(), 1u);
    EXPECT_FALSE(HoldsClicksText("0"));
    EXPECT_FALSE(HoldsClicksText(""));
    EXPECT_TRUE(HoldsClicksText(kEmptyClicksText));
}
