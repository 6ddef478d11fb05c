/*
 * Checks the text panel's style rules as plain functions. They cover typed-field corrections and
 * ranges, up-down steps, which Pol members each control reads and writes, operation codes,
 * font-flag codes, and how a change reaches the paths. The path tests compare whole Pol values, so
 * any stray write shows.
 */
#include "editor/core/texts/text_style.h"

#include <gtest/gtest.h>

using namespace editor::texts;
using drawing::Pol;

namespace {

// Three paths with default styles and one shared text.
drawing::Tracet threePaths() {
    drawing::Tracet paths(3);
    for (drawing::Segm& p : paths) {
        p.text = "texte";
    }
    return paths;
}

TEST(TextStyle, FieldRangesAndTheEmptyFieldRule) {
    struct Case {
        StyleControl control;
        std::string_view typed;
        std::string_view corrected;
    };
    // A size of 0 or nothing becomes "1", while typed sizes clamp to 2..5000. A left margin of 0
    // clamps to 1, since only the size treats zero as empty. Text that is not a number gives the
    // control's empty text, "0" for the inclination.
    const Case cases[] = {
        {StyleControl::Size, "", "1"},
        {StyleControl::Size, "1", "1"},
        {StyleControl::Size, "0", "1"},
        {StyleControl::Size, "9000", "5000"},
        {StyleControl::Size, "48", "48"},
        {StyleControl::Weight, "", "400"},
        {StyleControl::Weight, "1200", "900"},
        {StyleControl::BorderThickness, "31", "30"},
        {StyleControl::BorderThickness, "-2", "0"},
        {StyleControl::Inclination, "-95", "-90"},
        {StyleControl::FixedAngle, "91", "90"},
        {StyleControl::Approach, "-101", "-100"},
        {StyleControl::Approach, "250", "200"},
        {StyleControl::LeftMargin, "0", "1"},
        {StyleControl::LeftMargin, "", "10"},
        {StyleControl::Spaces, "-40", "-30"},
        {StyleControl::Width, "201", "200"},
        {StyleControl::Inclination, "abc", "0"},
        {StyleControl::Inclination, "", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorrectedFieldText(c.control, c.typed), c.corrected) << c.typed;
    }
}

// Only a blank field, or a zero size, is rewritten. Partial entries such as "7" or "-" stay so
// typing can go on, and a control without a range gives nothing.
TEST(TextStyle, OnlyAnEmptyFieldIsRewrittenWhileTyping) {
    EXPECT_EQ(EmptyFieldText(StyleControl::Size, ""), "1");
    EXPECT_EQ(EmptyFieldText(StyleControl::Size, "0"), "1");
    EXPECT_EQ(EmptyFieldText(StyleControl::Weight, " "), "400");
    EXPECT_EQ(EmptyFieldText(StyleControl::Weight, "7"), std::nullopt); // on its way to 700
    EXPECT_EQ(EmptyFieldText(StyleControl::Approach, "-"), std::nullopt);
    EXPECT_EQ(EmptyFieldText(StyleControl::Alignment, ""), std::nullopt);
}

TEST(TextStyle, FieldsAndSwitchesOfTheNumericControls) {
    struct Case {
        StyleControl control;
        std::int32_t Pol::*field;
        std::int32_t Pol::*onOff; // nullptr: no box
    };
    const Case cases[] = {
        {StyleControl::Size, &Pol::fontSize, nullptr},
        {StyleControl::Weight, &Pol::weight, nullptr},
        {StyleControl::BorderThickness, &Pol::borderThickness, nullptr},
        {StyleControl::Inclination, &Pol::inclination, nullptr},
        {StyleControl::FixedAngle, &Pol::fixedAngle, &Pol::fixedAngleOn},
        {StyleControl::Approach, &Pol::approach, nullptr},
        {StyleControl::LeftMargin, &Pol::leftMargin, &Pol::leftMarginOn},
        {StyleControl::Spaces, &Pol::spaceValue, &Pol::spaceOn},
        {StyleControl::Width, &Pol::width, nullptr},
    };
    // Each numeric control writes only its own value and, where it has one, only its own box; the
    // hand-built onlyThat proves that nothing else moved.
    for (const Case& c : cases) {
        Pol style;
        SetField(style, c.control, 77);
        EXPECT_EQ(style.*c.field, 77);
        EXPECT_EQ(FieldOf(style, c.control), 77);
        Pol onlyThat;
        onlyThat.*c.field = 77;
        SetSwitch(style, c.control, true);
        if (c.onOff != nullptr) {
            onlyThat.*c.onOff = 1;
        }
        EXPECT_EQ(style, onlyThat) << static_cast<int>(c.control);
        EXPECT_EQ(SwitchOf(style, c.control), c.onOff != nullptr);
    }
}

TEST(TextStyle, UpDownStepsStayInRange) {
    // The steps are 100 for the weight, 5 for the left margin, 2 for the width and 1 for the size,
    // and results are clamped to the range: 3 - 5 = -2 gives 1, and a size of 2 stepped down gives
    // 1, which is clamped back to 2.
    EXPECT_EQ(SteppedValue(StyleControl::Weight, "400", true), 500);
    EXPECT_EQ(SteppedValue(StyleControl::Weight, "900", true), 900);
    EXPECT_EQ(SteppedValue(StyleControl::LeftMargin, "10", true), 15);
    EXPECT_EQ(SteppedValue(StyleControl::LeftMargin, "3", false), 1);
    EXPECT_EQ(SteppedValue(StyleControl::Width, "0", true), 2);
    EXPECT_EQ(SteppedValue(StyleControl::Size, "2", false), 2);
    // The empty size "1" steps up to 2.
    EXPECT_EQ(SteppedValue(StyleControl::Size, "1", true), 2);
    EXPECT_EQ(SteppedValue(StyleControl::Size, "40", true), 41);
}

TEST(TextStyle, OperationsOfTheControls) {
    Pol panel;
    struct Case {
        StyleControl control;
        int alignment;
        int operation;
    };
    // Pattern and Transparent share operation 21, and the alignment picks 30, 31 or 32 from the
    // sign of the panel's alignment.
    const Case cases[] = {
        {StyleControl::Font, 0, 16},
        {StyleControl::Size, 0, 18},
        {StyleControl::FontColour, 0, 19},
        {StyleControl::Weight, 0, 20},
        {StyleControl::Pattern, 0, 21},
        {StyleControl::Transparent, 0, 21},
        {StyleControl::BorderThickness, 0, 22},
        {StyleControl::BorderColour, 0, 23},
        {StyleControl::Inclination, 0, 24},
        {StyleControl::FixedAngle, 0, 25},
        {StyleControl::Approach, 0, 26},
        {StyleControl::LeftMargin, 0, 27},
        {StyleControl::Spaces, 0, 28},
        {StyleControl::Width, 0, 29},
        {StyleControl::Alignment, -1, 30},
        {StyleControl::Alignment, 0, 31},
        {StyleControl::Alignment, 1, 32},
        {StyleControl::Position, 0, 54},
    };
    for (const Case& c : cases) {
        panel.alignment = c.alignment;
        EXPECT_EQ(OperationOf(c.control, panel), c.operation) << static_cast<int>(c.control);
    }
}

TEST(TextStyle, StyleCodeOfTheFontFlags) {
    // Each flag is one decimal digit: bold 10, italic 100, underline 1000, strike-out 10000, so
    // italic with strike-out gives 10100.
    EXPECT_EQ(StyleCode({true, false, false, false}), 10);
    EXPECT_EQ(StyleCode({true, true, true, true}), 11110);
    EXPECT_EQ(StyleCode({false, true, false, true}), 10100);
    // Decoding a code made of those digits and encoding it again gives the same code back.
    for (const int code : {0, 10, 110, 1100, 11010, 11110}) {
        EXPECT_EQ(StyleCode(FlagsOf(code)), code);
    }
}

TEST(TextStyle, AChangeSetsOnlyTheControlsFieldsOfTheSelectedPath) {
    drawing::Tracet paths = threePaths();
    paths[1].style.fontColour = 255;
    Pol panel;
    panel.fontSize = 72;
    panel.weight = 700; // another control's value, not copied by a size change
    // Operation 18 is the size change. The weight stays at the fresh Pol's default of 400, and the
    // colour set earlier is kept.
    EXPECT_EQ(ApplyStyleChange(paths, 1, panel, StyleControl::Size, false), 18);
    EXPECT_EQ(paths[1].style.fontSize, 72);
    EXPECT_EQ(paths[1].style.weight, 400);
    EXPECT_EQ(paths[1].style.fontColour, 255);
    // The paths that were not selected keep their default styles.
    EXPECT_EQ(paths[0].style, Pol{});
    EXPECT_EQ(paths[2].style, Pol{});

    // The margin control carries its box and its value.
    panel.leftMarginOn = 1;
    panel.leftMargin = 25;
    EXPECT_EQ(ApplyStyleChange(paths, 1, panel, StyleControl::LeftMargin, false), 27);
    EXPECT_EQ(paths[1].style.leftMarginOn, 1);
    EXPECT_EQ(paths[1].style.leftMargin, 25);
}

TEST(TextStyle, WithoutASelectedPathOnlyThePanelChanges) {
    drawing::Tracet paths = threePaths();
    const drawing::Tracet before = paths;
    Pol panel;
    panel.fontSize = 72;
    // Index -1, and index 3 past the three paths, both give 0 and leave the paths unchanged.
    EXPECT_EQ(ApplyStyleChange(paths, -1, panel, StyleControl::Size, false), 0);
    EXPECT_EQ(ApplyStyleChange(paths, 3, panel, StyleControl::Size, false), 0);
    EXPECT_EQ(paths, before);
}

TEST(TextStyle, SameStyleForAllCopiesTheWholePanelStyle) {
    drawing::Tracet paths = threePaths();
    paths[0].style.inclination = 12;
    Pol panel;
    panel.fontSize = 60;
    panel.borderThickness = 3;
    // With the same style for all, each path gets the whole panel style, so path 0 loses its
    // inclination.
    EXPECT_EQ(ApplyStyleChange(paths, 2, panel, StyleControl::Size, true), 18);
    for (const drawing::Segm& p : paths) {
        EXPECT_EQ(p.style, panel);
    }
    // Setting every path to a default Pol still reports the same-style operation.
    EXPECT_EQ(ApplySameStyleToAll(paths, Pol{}), kSameStyleOperation);
    EXPECT_EQ(paths[1].style, Pol{});
    drawing::Tracet none;
    // An empty list gives 0.
    EXPECT_EQ(ApplySameStyleToAll(none, panel), 0);
}

TEST(TextStyle, TheEditedPathAndItsText) {
    const drawing::Tracet paths = threePaths();
    // A valid current path wins over the selection; otherwise the first valid selected path is
    // used, else -1.
    EXPECT_EQ(TextPathOf(paths, 2, {0}), 2);
    EXPECT_EQ(TextPathOf(paths, -1, {1, 2}), 1);
    EXPECT_EQ(TextPathOf(paths, 5, {7}), -1);
    EXPECT_EQ(TextPathOf(paths, -1, {}), -1);

    drawing::Tracet edited = paths;
    EXPECT_TRUE(PutText(edited, 0, "Montjoie"));
    EXPECT_EQ(edited[0].text, "Montjoie");
    // Writing the same text again reports no change, and so does an invalid index.
    EXPECT_FALSE(PutText(edited, 0, "Montjoie"));
    EXPECT_FALSE(PutText(edited, -1, "Montjoie"));
}

} // namespace
