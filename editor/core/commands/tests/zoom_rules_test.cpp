/*
 * Checks the status-bar zoom rules: the two step buttons, the field's normalisation, the spin
 * clamp and the percent-to-factor conversion.
 */
#include "editor/core/commands/zoom_rules.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(ZoomButtons, NextOrPreviousMultiple) {
    struct Case {
        ZoomButton button;
        const char* text;
        bool up;
        int expected;
    };
    using enum ZoomButton;
    // Tens from "95" gives 100 up and 90 down, and "14" down gives 10. "5" and "0" down are raised
    // to the floor of 10, and "600" gives 500 either way. An empty or non-numeric field gives 20
    // for Tens and 100 for Hundreds in both directions.
    const Case cases[] = {
        {Tens, "95", true, 100},       {Tens, "95", false, 90},       {Tens, "90", false, 80},
        {Tens, "90", true, 100},       {Tens, "10", false, 10},       {Tens, "14", false, 10},
        {Tens, "5", false, 10},        {Tens, "0", false, 10},        {Tens, "495", true, 500},
        {Tens, "500", true, 500},      {Tens, "600", false, 500},     {Tens, "600", true, 500},
        {Tens, "", true, 20},          {Tens, "", false, 20},         {Tens, "abc", true, 20},
        {Hundreds, "250", true, 300},  {Hundreds, "250", false, 200}, {Hundreds, "200", false, 100},
        {Hundreds, "100", false, 100}, {Hundreds, "95", true, 100},   {Hundreds, "450", true, 500},
        {Hundreds, "500", true, 500},  {Hundreds, "900", false, 500}, {Hundreds, "", true, 100},
        {Hundreds, "", false, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomButtonValue(c.button, c.text, c.up), c.expected)
            << (c.button == Tens ? "tens " : "hundreds ") << '"' << c.text << '"' << (c.up ? " up" : " down");
    }
}

TEST(ZoomField, EmptyOrZeroTextBecomesOne) {
    EXPECT_EQ(NormalizeZoomText(""), "1");
    EXPECT_EQ(NormalizeZoomText("0"), "1");
    EXPECT_EQ(NormalizeZoomText("150"), "150");
}

TEST(ZoomField, SpinRangeAndFactor) {
    // The spin clamps to 20..500 while the Tens button may go down to 10, so the two lower bounds
    // differ.
    EXPECT_EQ(ClampZoomSpin(1), 20);
    EXPECT_EQ(ClampZoomSpin(20), 20);
    EXPECT_EQ(ClampZoomSpin(501), 500);
    EXPECT_DOUBLE_EQ(ZoomFactor(150), 1.5);
    EXPECT_DOUBLE_EQ(ZoomFactor(20), 0.2);
}

} // namespace
} // namespace editor
