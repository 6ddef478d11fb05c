/*
 * Checks the flips and quarter turns on one path of six entries, each about the centre of the
 * scope's frame, and that the screen points follow. A two-path scope must leave a third path
 * untouched, and an empty scope must change nothing and return 0. Each case gives the operation
 * number it expects back, and the same number picks the call in the switch.
 */
#include "editor/core/transform/flips_turns.h"

#include "transform_fixtures.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

using drawing::PointF;
using testing::DocumentOf;
using testing::PathOfEntries;

// One segment with distinct handles; its frame runs from (10, 20) to
// (50, 40), centre (30, 30).
const std::vector<PointF> kEntries{{10, 20}, {12, 24}, {20, 22}, {40, 38}, {48, 36}, {50, 40}};

struct Case {
    const char* name;
    int operation;
    std::vector<PointF> expected;
};

TEST(FlipsTurns, EveryEntryTurnsAboutTheFrameCentre) {
    // With the centre at (30, 30), each mapping reflects or turns about it: a horizontal flip
    // sends (12, 24) to (12, 36), and a right turn sends (10, 20) to (40, 10).
    const std::vector<Case> cases{
        // y := 60 - y
        {"flip about the horizontal axis", 12, {{10, 40}, {12, 36}, {20, 38}, {40, 22}, {48, 24}, {50, 20}}},
        // x := 60 - x
        {"flip about the vertical axis", 13, {{50, 20}, {48, 24}, {40, 22}, {20, 38}, {12, 36}, {10, 40}}},
        // clockwise on the screen: (x, y) -> (60 - y, x)
        {"quarter turn right", 14, {{40, 10}, {36, 12}, {38, 20}, {22, 40}, {24, 48}, {20, 50}}},
        // counter-clockwise: (x, y) -> (y, 60 - x)
        {"quarter turn left", 15, {{20, 50}, {24, 48}, {22, 40}, {38, 20}, {36, 12}, {40, 10}}},
    };
    for (const Case& c : cases) {
        drawing::DrawingDocument d = DocumentOf({{PathOfEntries(kEntries)}});
        const TransformScope scope{{0, 0}};
        int op = 0;
        switch (c.operation) {
        case 12:
            op = Flip(d, scope, FlipAxis::Horizontal);
            break;
        case 13:
            op = Flip(d, scope, FlipAxis::Vertical);
            break;
        case 14:
            op = QuarterTurn(d, scope, TurnDirection::Right);
            break;
        // Every other number, here only 15, runs the left turn.
        default:
            op = QuarterTurn(d, scope, TurnDirection::Left);
            break;
        }
        EXPECT_EQ(op, c.operation) << c.name;
        EXPECT_EQ(d.doc.layers[0].paths[0].modelPoints, c.expected) << c.name;
        // The screen points follow.
        EXPECT_EQ(d.doc.layers[0].paths[0].screenPoints[0],
                  (drawing::PointI{static_cast<int>(c.expected[0].x), static_cast<int>(c.expected[0].y)}))
            << c.name;
    }
}

TEST(FlipsTurns, TheFrameIsThatOfTheWholeScope) {
    // Two paths: the scope's frame is (0, 0)-(100, 10), centre (50, 5); the
    // third path is out of scope and stays.
    drawing::DrawingDocument d = DocumentOf(
        {{PathOfEntries({{0, 0}, {0, 0}, {0, 0}}), PathOfEntries({{100, 10}, {100, 10}, {100, 10}}),
          PathOfEntries({{7, 7}, {7, 7}, {7, 7}})}});
    // About (50, 5) the right turn is (x, y) -> (55 - y, x - 45): (0, 0) goes to (55, -45) and
    // (100, 10) to (45, 55).
    EXPECT_EQ(QuarterTurn(d, {{0, 0}, {0, 1}}, TurnDirection::Right), 14);
    EXPECT_EQ(d.doc.layers[0].paths[0].modelPoints[1], (PointF{55, -45}));
    EXPECT_EQ(d.doc.layers[0].paths[1].modelPoints[1], (PointF{45, 55}));
    EXPECT_EQ(d.doc.layers[0].paths[2].modelPoints[1], (PointF{7, 7}));
}

TEST(FlipsTurns, AnEmptyScopeDoesNothing) {
    drawing::DrawingDocument d = DocumentOf({{PathOfEntries(kEntries)}});
    // An empty scope returns 0, and the later check shows the entries kept.
    EXPECT_EQ(Flip(d, {}, FlipAxis::Vertical), 0);
    EXPECT_EQ(QuarterTurn(d, {}, TurnDirection::Left), 0);
    EXPECT_EQ(d.doc.layers[0].paths[0].modelPoints, kEntries);
}

} // namespace
} // namespace editor
