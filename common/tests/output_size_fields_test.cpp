/*
 * Checks the output size fields. SizeFields holds, as texts, the rendered width and height, the
 * output width and height, and a percentage. Each Sizes function recomputes the other fields from
 * the one just edited and truncates its results. Empty or failing edits leave the fields as they
 * were, but an unreadable percentage resets everything to 100. The key filters, the defaults given
 * to an empty field on leaving it, and the fixed percentage lists are also checked.
 */
#include "common/output_size_fields.h"

#include <gtest/gtest.h>

using namespace common;

TEST(SizeFields, PercentChoiceAndProportionalEdits) {
    // At 100 the output size equals the rendered size of 301 x 361.
    SizeFields f = SizesForPicture(301, 361, 100);
    EXPECT_EQ(f, (SizeFields{"301", "361", "301", "361", "100"}));
    // 225 percent of 301 is 677.25 and of 361 is 812.25, truncated to 677 and 812.
    ASSERT_TRUE(SizesFromPercentChoice(f, 225));
    EXPECT_EQ(f, (SizeFields{"301", "361", "677", "812", "225"})); // trunc(677.25), trunc(812.25)

    f.sh = "100"; // typing the height: SL = trunc(301 / 361 x 100) = 83, PC = trunc(100 / 361 x 100) = 27
    ASSERT_TRUE(SizesFromHeight(f));
    EXPECT_EQ(f, (SizeFields{"301", "361", "83", "100", "27"}));

    // 602 is twice the rendered width of 301, so the percentage becomes 200.
    f.sl = "602"; // typing the width: SH = trunc(602 / (301 / 361)) = 722, PC = 200
    ASSERT_TRUE(SizesFromWidth(f));
    EXPECT_EQ(f, (SizeFields{"301", "361", "602", "722", "200"}));

    f.pc = "50.5"; // typing the percentage
    EXPECT_EQ(SizesFromPercentText(f), PercentEdit::Applied);
    // 50.5 percent gives 152.005 and 182.305, truncated to 152 and 182. The typed text "50.5" is
    // kept as it was typed.
    EXPECT_EQ(f, (SizeFields{"301", "361", "152", "182", "50.5"}));
}

TEST(SizeFields, EmptyAndFailingEditsChangeNothing) {
    const SizeFields start{"301", "361", "301", "361", "100"};
    SizeFields f = start;
    f.sh = "";
    // An empty height is refused, and the width stays at 301.
    EXPECT_FALSE(SizesFromHeight(f));
    EXPECT_EQ(f.sl, "301");
    f = start;
    f.sl = "";
    EXPECT_FALSE(SizesFromWidth(f));
    f = start;
    f.pc = "";
    EXPECT_EQ(SizesFromPercentText(f), PercentEdit::Unchanged);
    // An empty percentage stays empty and no other field changes, unlike an unreadable one.
    EXPECT_EQ(f, (SizeFields{"301", "361", "301", "361", ""}));
    // A zero rendered height: the division fails and is ignored.
    SizeFields flat{"10", "0", "10", "5", "100"};
    EXPECT_FALSE(SizesFromHeight(flat));
    EXPECT_FALSE(SizesFromWidth(flat));
    EXPECT_EQ(flat, (SizeFields{"10", "0", "10", "5", "100"}));
    // No drawing: the rendered size is empty.
    SizeFields none{"", "", "", "", "100"};
    // With empty rendered sizes there is nothing to scale, so the choice fails.
    EXPECT_FALSE(SizesFromPercentChoice(none, 50));
}

TEST(SizeFields, WrongPercentageResetsToHundred) {
    // Two separators, a lone point and an overflowing exponent are each unreadable.
    for (const char* typed : {"1.2.3", ".", "1e999"}) {
        SizeFields f{"301", "361", "12", "14", typed};
        EXPECT_EQ(SizesFromPercentText(f), PercentEdit::InputError) << typed;
        EXPECT_EQ(f, (SizeFields{"301", "361", "301", "361", "100"})) << typed;
    }
}

TEST(SizeFields, KeyFiltersAndLeavingRules) {
    struct Case {
        char key, size, percent, name;
    };
    // The columns are the key, then what the size, percentage and image-name fields make of it.
    // Refused keys become '0' or '1' in the number fields but 0 in the name field. Backspace (8)
    // and enter (13) pass in every field, and only the percentage field keeps '.'.
    const Case cases[] = {
        {'7', '7', '7', '7'}, {'.', '0', '.', '.'}, {'a', '0', '1', 'a'}, {'Z', '0', '1', 'Z'},
        {' ', '0', '1', ' '}, {'-', '0', '1', '-'}, {'/', '0', '1', 0},   {'?', '0', '1', 0},
        {',', '0', '1', 0},   {8, 8, 8, 8},         {13, 13, 13, 13},     {'_', '0', '1', 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SizeFieldKey(c.key), c.size) << int(c.key);
        EXPECT_EQ(PercentFieldKey(c.key), c.percent) << int(c.key);
        EXPECT_EQ(ImageNameKey(c.key), c.name) << int(c.key);
    }
    // An empty field takes a minimum when it is left: 10 for an output size, 1 for a percentage
    // and 0 for a margin. A filled field keeps its text.
    EXPECT_EQ(FieldTextOnLeaving(FieldKind::OutputSize, ""), "10");
    EXPECT_EQ(FieldTextOnLeaving(FieldKind::Percent, ""), "1");
    EXPECT_EQ(FieldTextOnLeaving(FieldKind::Margin, ""), "0");
    EXPECT_EQ(FieldTextOnLeaving(FieldKind::Margin, "25"), "25");
}

TEST(SizeFields, PercentLists) {
    EXPECT_EQ(SavePercentages().size(), 27u);
    EXPECT_EQ(SavePercentages().back(), 500);
    EXPECT_EQ(PrintPercentages().size(), 18u);
    EXPECT_EQ(PrintPercentages()[10], 120);
}
