/*
 * Drives FreeTransform through mouse events on a document whose path 0, the rectangle (100,
 * 100)-(200, 150), is in scope and whose path 1 is not. It checks the cursors over handles and
 * turn spots, corner drags with keys, Shift-snapped turns, the resizing of a turned frame, the
 * move spot, and that clicks follow only on validation. It also checks that cancel restores every
 * path. drag() sends the events a window would: a hover, a press, a move halfway, the final move
 * and a release.
 */
#include "editor/core/transform/free_transform.h"

#include "editor/core/transform/transform_numbers.h"
#include "transform_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace editor {
namespace {

using drawing::PointF;
using drawing::PointI;
using testing::ClickAt;
using testing::DocumentOf;
using testing::Rectangle;

Modifiers keys(bool ctrl, bool alt, bool shift) {
    return Modifiers::fromKeys(shift, ctrl, alt);
}

// Path 0 is the square (100, 100)-(200, 150) in scope; path 1 (0, 0)-(20, 20)
// stays out of it.
drawing::DrawingDocument drawing2() {
    return DocumentOf({{Rectangle(100, 100, 200, 150), Rectangle(0, 0, 20, 20)}});
}

// The anchors of path 0: top-left, top-right, bottom-right, bottom-left.
std::vector<PointF> anchors(const drawing::DrawingDocument& d) {
    const auto& e = d.doc.layers[0].paths[0].modelPoints;
    return {e[1], e[4], e[7], e[10]};
}

void drag(FreeTransform& frame, PointI from, PointI to, const Modifiers& m) {
    frame.mouseMove(from, m);
    frame.mouseDown(from, m);
    // The halfway move makes every drag take two steps, yet the expected points are those of one
    // move from the press.
    frame.mouseMove({(from.x + to.x) / 2, (from.y + to.y) / 2}, m);
    frame.mouseMove(to, m);
    frame.mouseUp(to, m);
}

TEST(FreeTransform, CursorsOfTheHandlesAndHotSpots) {
    drawing::DrawingDocument d = drawing2();
    FreeTransform frame(d, {{0, 0}});
    struct Case {
        PointI at;
        int cursor;
    };
    // Handles 1 to 8 give cursors 41 to 48, even a few pixels off, as (203, 97) for the top-right.
    // The centre gives 49. Points just outside the four corners give the turn spots 50 to 53, and
    // points far from the frame give 0.
    const std::vector<Case> cases{
        {{100, 100}, 41}, {{150, 100}, 42}, {{203, 97}, 43},  {{100, 125}, 44}, {{200, 125}, 45},
        {{100, 150}, 46}, {{150, 150}, 47}, {{200, 150}, 48}, {{150, 125}, 49}, {{90, 92}, 50},
        {{212, 90}, 51},  {{88, 160}, 52},  {{210, 165}, 53}, {{150, 40}, 0},   {{100, 180}, 0},
    };
    for (const Case& c : cases) {
        frame.mouseMove(c.at, {});
        EXPECT_EQ(frame.cursor(), c.cursor) << c.at.x << "," << c.at.y;
    }
    const FrameDrawing shown = frame.drawing();
    EXPECT_EQ(shown.handles[0], (PointI{100, 100}));
    // handles[6] is handle 7, the middle of the bottom side.
    EXPECT_EQ(shown.handles[6], (PointI{150, 150}));
}

TEST(FreeTransform, CornerDragWithAndWithoutKeys) {
    struct Case {
        const char* name;
        PointI to;
        Modifiers m;
        std::vector<PointF> expected; // top-left, top-right, bottom-right, bottom-left
    };
    // Each drag starts on the bottom-right corner (200, 150). Alt moves the opposite corner by
    // -(20, 10), to (80, 90). The Shift move (30, 0) scales by 1.24, to 124 by 62.
    const std::vector<Case> cases{
        {"no key", {220, 160}, keys(0, 0, 0), {{100, 100}, {220, 100}, {220, 160}, {100, 160}}},
        // (130, 50) projected on the diagonal (100, 50): 1.24
        {"Shift", {230, 150}, keys(0, 0, 1), {{100, 100}, {224, 100}, {224, 162}, {100, 162}}},
        {"Ctrl", {220, 160}, keys(1, 0, 0), {{100, 100}, {200, 100}, {220, 160}, {100, 150}}},
        {"Alt", {220, 160}, keys(0, 1, 0), {{80, 90}, {220, 90}, {220, 160}, {80, 160}}},
    };
    for (const Case& c : cases) {
        drawing::DrawingDocument d = drawing2();
        FreeTransform frame(d, {{0, 0}});
        drag(frame, {200, 150}, c.to, c.m);
        const std::vector<PointF> got = anchors(d);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-9) << c.name << " anchor " << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-9) << c.name << " anchor " << i;
        }
        // The path out of scope stays; screen points follow the model.
        EXPECT_EQ(d.doc.layers[0].paths[1].modelPoints[1], (PointF{0, 0})) << c.name;
        // Screen points are the model points rounded to the nearest pixel.
        EXPECT_EQ(d.doc.layers[0].paths[0].screenPoints[7],
                  (PointI{static_cast<int>(std::lround(c.expected[2].x)),
                          static_cast<int>(std::lround(c.expected[2].y))}))
            << c.name;
        // For a non-empty scope validate() returns kPointsTransformed, checked here as 49.
        EXPECT_EQ(frame.validate(), 49) << c.name;
    }
}

TEST(FreeTransform, ShiftTurnsInStepsOf22AndAHalf) {
    // The top-left turn spot, dragged 40° about the centre (150, 125).
    const PointF centre{150, 125};
    // The top-left turn spot; the assertion below checks its cursor is 50.
    const PointI from{92, 95};
    const double start = std::atan2(from.y - centre.y, from.x - centre.x);
    const double r = std::hypot(from.x - centre.x, from.y - centre.y);
    // The start point turned 40° about the centre, rounded to whole pixels.
    const PointI to{static_cast<int>(std::lround(centre.x + r * std::cos(start + 40 * M_PI / 180))),
                    static_cast<int>(std::lround(centre.y + r * std::sin(start + 40 * M_PI / 180)))};
    for (const bool shift : {true, false}) {
        drawing::DrawingDocument d = drawing2();
        const std::vector<PointF> before = anchors(d);
        FreeTransform frame(d, {{0, 0}});
        frame.mouseMove(from, {});
        ASSERT_EQ(frame.cursor(), 50);
        drag(frame, from, to, keys(0, 0, shift));
        // With Shift, 40° snaps to 45 (1.78 steps round to 2). Without it, the angle is measured
        // from the rounded pixel, so it is close to 40 but not exact.
        const double angle =
            shift ? 45 : std::atan2(to.y - centre.y, to.x - centre.x) * 180 / M_PI - start * 180 / M_PI;
        const Affine turn = Affine::RotationAbout(centre, angle);
        const std::vector<PointF> got = anchors(d);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i].x, turn(before[i]).x, 1e-9) << shift << " anchor " << i;
            EXPECT_NEAR(got[i].y, turn(before[i]).y, 1e-9) << shift << " anchor " << i;
        }
        if (!shift) {
            EXPECT_GT(std::fabs(angle - 45), 1); // a free angle is not snapped
        }
    }
}

TEST(FreeTransform, ATurnedFrameIsResizedInItsOwnAxes) {
    drawing::DrawingDocument d = DocumentOf({{Rectangle(100, 100, 200, 200)}});
    FreeTransform frame(d, {{0, 0}});
    // A quarter turn with Shift: the top-left corner goes to the top-right.
    drag(frame, {95, 95}, {205, 95}, keys(0, 0, 1));
    EXPECT_NEAR(frame.quad()[0].x, 200, 1e-9);
    EXPECT_NEAR(frame.quad()[0].y, 100, 1e-9);
    // The frame's own right side is now at the bottom: dragging it down by
    // 20 lengthens the square downwards.
    drag(frame, {150, 200}, {150, 220}, {});
    const FrameBox box = FrameOf(d, {{0, 0}});
    EXPECT_NEAR(box.bottom, 220, 1e-9);
    EXPECT_NEAR(box.top, 100, 1e-9);
    EXPECT_NEAR(box.left, 100, 1e-9);
    EXPECT_NEAR(box.right, 200, 1e-9);
}

TEST(FreeTransform, TheMoveSpotAndTheClicksOnValidation) {
    drawing::DrawingDocument d = drawing2();
    // Only the first click lies on the path. After validation it moves with the path by (30, 10),
    // while the click at (10, 10) stays.
    d.clicks[0] = {ClickAt(150, 125), ClickAt(10, 10), ClickAt(0, 0, true)};
    FreeTransform frame(d, {{0, 0}});
    // Pressing the centre (150, 125) moves the whole frame by (30, 10), so the top-left anchor
    // goes from (100, 100) to (130, 110).
    drag(frame, {150, 125}, {180, 135}, {});
    EXPECT_EQ(anchors(d)[0], (PointF{130, 110}));
    // Nothing follows before the validation.
    EXPECT_EQ(d.clicks[0][0].x, 150);
    EXPECT_EQ(frame.validate(), operation::kPointsTransformed);
    EXPECT_EQ(d.clicks[0][0].x, 180);
    EXPECT_EQ(d.clicks[0][0].y, 135);
    EXPECT_EQ(d.clicks[0][1].x, 10);
    EXPECT_EQ(d.clicks[0][2].x, -1);
    EXPECT_EQ(d.doc.layers[0].s[drawing::kPointFrame], "230!160!0!0");
}

TEST(FreeTransform, CancelPutsEveryPointBack) {
    drawing::DrawingDocument d = drawing2();
    const drawing::Tracet before = d.doc.layers[0].paths;
    FreeTransform frame(d, {{0, 0}});
    // Ctrl+Alt moves the bottom-right corner by (60, 40) and the top-left by (-60, -40), so the
    // paths differ until cancel.
    drag(frame, {200, 150}, {260, 190}, keys(1, 1, 0));
    EXPECT_NE(d.doc.layers[0].paths, before);
    frame.cancel();
    EXPECT_EQ(d.doc.layers[0].paths, before);
}

} // namespace
} // namespace editor
