/*
 * Checks text layout along a path, using a fixed width function instead of a font. It covers the
 * scaling of the style, the start and vertical offsets, letter advances, letter placement on
 * straight curves, and arc-length lookup on a chain of cubic segments. The curves are built with
 * handles on their anchors, so every segment is a straight line.
 */
#include "render/text_layout.h"

#include "render_fixtures.h"

#include <gtest/gtest.h>

using namespace render;

namespace {

// Every letter 10 pixels wide, "." 4, " " 6.
int fixedWidth(const std::string& text) {
    int w = 0;
    for (char c : text) {
        w += c == '.' ? 4 : c == ' ' ? 6 : 10;
    }
    return w;
}

// A straight horizontal path from (0, 100) to (200, 100): total length 200.
std::vector<drawing::PointI> straightPoints() {
    // ArcLocator is given points 1..4 of these: one cubic from (0, 100) to (200, 100).
    return {{0, 100}, {0, 100}, {0, 100}, {200, 100}, {200, 100}, {200, 100}};
}

} // namespace

TEST(TextSetUp, ScalesByZoomAndFactor) {
    drawing::Pol style;
    style.fontSize = 40;
    style.borderThickness = 2;
    style.inclination = 15;
    style.approach = 3;
    style.spaceValue = 5;
    style.width = 7;
    const TextSetup s = SetUpText(style, 1.5, 2);
    // Font size 40 x zoom 1.5 x scale 2 = 120. The border is 2 x 3 = 6, the approach 3 x 3 = 9 and
    // the space factor 5 x 3 + 1 = 16. The inclination is in tenths, so 15 gives 150, and the
    // width 7 x 2 = 14 ignores the zoom.
    EXPECT_EQ(s.pointSize, 120);
    EXPECT_EQ(s.border, 6);
    EXPECT_EQ(s.inclination, 150);
    EXPECT_EQ(s.approach, 9);
    EXPECT_EQ(s.spaceFactor, 16);
    EXPECT_EQ(s.width, 14);
    style.fontSize = 5;
    EXPECT_EQ(SetUpText(style, 0.5, 1).pointSize, 2); // 2.5 rounds to even
}

TEST(TextStartOffset, ThreeAlignmentsAndLeftMargin) {
    drawing::Pol style;
    struct Case {
        int alignment, marginOn, margin, length, width;
        double scale;
        int expected;
    };
    // Left alignment gives just the margin (10 x 3 = 30 when it is on), right gives L - W, and
    // centred gives (L - W) div 2. With the margin on: 10 + (200 - 51) div 2 = 84, and right
    // alignment gives 10 + 100 - 150 = -40.
    const Case cases[] = {
        {-1, 0, 10, 200, 50, 1, 0},   {0, 0, 10, 200, 50, 1, 75}, {1, 0, 10, 200, 50, 1, 150},
        {-1, 1, 10, 200, 50, 3, 30},  {0, 1, 10, 200, 51, 1, 84}, {1, 1, 10, 100, 150, 1, -40},
        {0, 0, 10, 100, 151, 1, -25}, // (100 - 151) div 2 truncates toward zero
    };
    for (const Case& c : cases) {
        style.alignment = c.alignment;
        style.leftMarginOn = c.marginOn;
        style.leftMargin = c.margin;
        EXPECT_EQ(TextStartOffset(style, c.length, c.width, c.scale), c.expected)
            << c.alignment << " " << c.marginOn << " " << c.width;
    }
}

TEST(TextVerticalOffset, AboveCentredBelow) {
    // Negative offsets move up the screen: position -1 by the whole height, 0 by two thirds and 1
    // by a third, each truncated toward zero.
    EXPECT_EQ(TextVerticalOffset(-1, 31), -31);
    EXPECT_EQ(TextVerticalOffset(0, 31), -20); // -62 div 3
    EXPECT_EQ(TextVerticalOffset(1, 31), -10); // -31 div 3
}

TEST(LetterAdvance, ApproachAndSpaceHandling) {
    drawing::Pol style;
    TextSetup setup = SetUpText(style, 1, 1);
    EXPECT_EQ(LetterAdvance('A', style, setup, fixedWidth), 10);
    EXPECT_EQ(LetterAdvance(' ', style, setup, fixedWidth), 6);
    setup.approach = 2;
    EXPECT_EQ(LetterAdvance('A', style, setup, fixedWidth), 8); // |4 - 10| + 2
    style.spaceOn = 1;
    setup = SetUpText(style, 1, 1);                             // space value 0: factor 1
    EXPECT_EQ(LetterAdvance(' ', style, setup, fixedWidth), 1); // round(6 x 1 / 10)
    style.spaceValue = 9;
    setup = SetUpText(style, 1, 1); // factor 10
    EXPECT_EQ(LetterAdvance(' ', style, setup, fixedWidth), 6);
    // The setup was recomputed, so the approach is 0 again: 10 + 6 + 10 = 26.
    EXPECT_EQ(MeasureText("A A", style, setup, fixedWidth), 26);
}

TEST(PlaceLetters, CentredOnAStraightPath) {
    drawing::Pol style; // centred, position centred
    const TextSetup setup = SetUpText(style, 1, 1);
    const auto points = straightPoints();
    const ArcLocator curve(points, 1, 4, ArcLocator::SegmentLengths(points, 1, 4));
    EXPECT_EQ(curve.total(), 200);
    // The width is 40, so m = (200 - 40) div 2 = 80 and the letters start at 80, 90, 100 and 110.
    const int width = MeasureText("ABCD", style, setup, fixedWidth);
    const auto letters = PlaceLetters("ABCD", style, setup, curve, width, 1, 30, fixedWidth);
    ASSERT_EQ(letters.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(letters[i].x, 80 + 10 * i);
        EXPECT_EQ(letters[i].y, 100 - 20); // d = -2h/3 moves the letters up
        EXPECT_EQ(letters[i].escapement, 0);
    }
}

TEST(PlaceLetters, LettersOutsideTheCurveAreDropped) {
    drawing::Pol style;
    style.alignment = 1; // right: m = L - W = 200 - 250 = -50
    const TextSetup setup = SetUpText(style, 1, 1);
    const auto points = straightPoints();
    const ArcLocator curve(points, 1, 4, ArcLocator::SegmentLengths(points, 1, 4));
    const std::string text(25, 'X');
    // With m = -50, letter k ends at 10k - 50, so the first five end at or before 0 and the sixth
    // starts at 0.
    auto letters = PlaceLetters(text, style, setup, curve, 250, 1, 30, fixedWidth);
    EXPECT_EQ(letters.size(), 20u); // the five ending at or before 0 are not drawn
    EXPECT_EQ(letters.front().x, 0);
    style.alignment = -1; // left: letters past the end are dropped
    // With left alignment m = 0 and letter k ends at 10k; letters ending past 200 are dropped, and
    // the last one kept starts at 190.
    letters = PlaceLetters(text, style, setup, curve, 250, 1, 30, fixedWidth);
    EXPECT_EQ(letters.size(), 20u);
    EXPECT_EQ(letters.back().x, 190);
}

TEST(PlaceLetters, FollowTheTangentOrAFixedAngle) {
    drawing::Pol style;
    style.alignment = -1;
    style.position = -1;
    const TextSetup setup = SetUpText(style, 1, 1);
    // Going straight down from (50, 0) to (50, 200): the curve turns 90 degrees clockwise.
    const std::vector<drawing::PointI> down = {{50, 0}, {50, 0}, {50, 0}, {50, 200}, {50, 200}, {50, 200}};
    const ArcLocator curve(down, 1, 4, ArcLocator::SegmentLengths(down, 1, 4));
    auto letters = PlaceLetters("AB", style, setup, curve, 20, 1, 30, fixedWidth);
    ASSERT_EQ(letters.size(), 2u);
    // Screen y grows downward, so a curve going down has angle -90 and escapement -900.
    EXPECT_EQ(letters[0].escapement, -900);
    // The second letter starts at arc length 10, so its reference is (50, 10). With d = -30, x =
    // 50 - 30 x sin(-90°) = 80 and y stays 10.
    EXPECT_EQ(letters[1].y, 10);
    EXPECT_EQ(letters[1].x, 50 + 30); // d = -h along the normal: towards the letters' tops, on the right
    style.fixedAngleOn = 1;
    style.fixedAngle = 45;
    style.inclination = 2;
    letters = PlaceLetters("AB", style, SetUpText(style, 1, 1), curve, 20, 1, 30, fixedWidth);
    // The fixed angle replaces the tangent: 45 x 10 + inclination 2 x 10 = 470.
    EXPECT_EQ(letters[0].escapement, 470);
}

TEST(ArcLocator, LocatesThroughSegmentLengthsAcrossSegments) {
    const std::vector<drawing::PointI> points = {{0, 0},   {0, 0},    {0, 0},    {100, 0}, {100, 0},
                                                 {100, 0}, {100, 50}, {100, 50}, {100, 50}};
    // Points 1..7 make two segments: (0, 0) to (100, 0), 100 long, and (100, 0) to (100, 50), 50
    // long.
    const ArcLocator curve(points, 1, 7, ArcLocator::SegmentLengths(points, 1, 7));
    EXPECT_EQ(curve.total(), 150);
    // Arc length 120 falls 20 into the second segment; the tolerance allows for chord sampling
    // with handles on the anchors.
    const auto p = curve.at(120);
    EXPECT_NEAR(p.x, 100, 1e-6);
    EXPECT_NEAR(p.y, 20, 0.05); // sampled arc lengths
    EXPECT_NEAR(p.angle, -90, 1e-6);
    // Lengths below 0 clamp to the start, and lengths beyond the total clamp to the end.
    EXPECT_NEAR(curve.at(-5).x, 0, 1e-6);
    EXPECT_NEAR(curve.at(500).y, 50, 1e-6);
}
