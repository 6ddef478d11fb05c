// The path tools driven through the drawing window's tool state machine.
#include "editor/core/input/point_tools.h"
#include "editor/core/input/tests/input_fixtures.h"
#include "editor/core/input/tool_codes.h"
#include "editor/core/paths/path_tool_clicks.h"

#include <gtest/gtest.h>

namespace editor::paths {
namespace {

using drawing::PointI;
using editor::testing::DocumentWith;
using editor::testing::PathThrough;

// A drawing window in miniature: a document, its display state and the tool state machine. `tools`
// is declared after `document` and `display`, so both are constructed before it is built from
// them.
struct Window {
    drawing::DrawingDocument document;
    render::DisplayState display;
    PointTools tools{document, display};

    // The path tools are installed after the document has been filled with the given paths.
    explicit Window(drawing::Tracet paths) : document(DocumentWith(std::move(paths))) {
        InstallPathTools(tools, document, display);
    }
    // The tests assume DocumentWith puts every path in the first layer.
    drawing::Tracet& paths() { return document.doc.layers[0].paths; }
    // The move comes first so the state machine sees the hover position before the press. Only the
    // press's outcome is returned.
    InputOutcome click(PointI at, Modifiers modifiers = {}) {
        tools.mouseMove(at, modifiers);
        const InputOutcome out = tools.mouseDown(at, modifiers);
        tools.mouseUp(at, modifiers);
        return out;
    }
};

// The first path has 2 anchors (6 entries) and the second has 3 (9 entries). The weld leaves one
// path of 6 + 9 - 3 = 12 entries.
TEST(PathToolClicks, WeldOverTwoCoincidentEnds) {
    Window w({PathThrough({{0, 0}, {50, 0}}), PathThrough({{50, 0}, {50, 40}, {90, 40}})});
    w.tools.setBaseTool(tool::kWeld);
    w.tools.mouseMove({50, 0}, {});
    EXPECT_EQ(w.tools.effectiveTool(), tool::kWeldOverEnds);
    // Hovering over the two coincident ends turns the Weld tool into kWeldOverEnds.
    EXPECT_EQ(w.click({50, 0}), (InputOutcome{56, true}));
    ASSERT_EQ(w.paths().size(), 1u);
    EXPECT_EQ(w.paths()[0].n(), 12);
}

// The first press only chooses a path, so its undo operation is 0. The second press joins the
// chosen path to the other, giving 6 + 6 = 12 entries, and clears the choice to -1.
TEST(PathToolClicks, JoinTakesTwoPresses) {
    Window w({PathThrough({{0, 0}, {50, 0}}), PathThrough({{80, 0}, {80, 40}})});
    w.tools.setBaseTool(tool::kJoin);
    EXPECT_EQ(w.click({50, 0}), (InputOutcome{0, true}));
    EXPECT_EQ(w.tools.chosenPath(), 0);
    EXPECT_EQ(w.click({80, 0}), (InputOutcome{8, true}));
    ASSERT_EQ(w.paths().size(), 1u);
    EXPECT_EQ(w.paths()[0].n(), 12);
    EXPECT_EQ(w.tools.chosenPath(), -1);
}

// Adding an anchor at (40, 0) grows the path from 6 to 9 entries. The new anchor is entry 4. A
// Ctrl press chooses the path, and a press on that middle anchor splits the path in two.
TEST(PathToolClicks, AddAPointOnASegmentAndSplitTheChosenPath) {
    Window w({PathThrough({{0, 0}, {100, 0}})});
    w.tools.setBaseTool(tool::kAddPoint);
    EXPECT_EQ(w.click({40, 0}), (InputOutcome{43, true}));
    EXPECT_EQ(w.paths()[0].n(), 9);
    w.tools.setBaseTool(tool::kSplit);
    const Modifiers ctrl = Modifiers::fromKeys(false, true, false);
    EXPECT_EQ(w.click({70, 0}, ctrl), (InputOutcome{0, true}));
    EXPECT_EQ(w.tools.chosenPath(), 0);
    const PointI middle = w.paths()[0].screenPoints[4];
    EXPECT_EQ(w.click(middle), (InputOutcome{9, true}));
    EXPECT_EQ(w.paths().size(), 2u);
}

// The path's first and last anchors lie on the same point. A Shift press there closes the path
// instead of welding.
TEST(PathToolClicks, ShiftOnTheMeetingEndsOfOnePathClosesIt) {
    drawing::Segm path = PathThrough({{0, 0}, {40, 0}, {40, 40}, {0, 0}});
    Window w({path});
    w.tools.setBaseTool(tool::kWeld);
    EXPECT_EQ(w.click({0, 0}, Modifiers::fromKeys(true, false, false)), (InputOutcome{46, true}));
    EXPECT_EQ(w.paths()[0].closed, 1);
}

// Deleting the middle anchor leaves 6 entries. The cut splits the second path, and the new third
// path takes the next name. The reset press puts the moved handle, entry 2, back on its anchor,
// entry 1.
TEST(PathToolClicks, RemoveCutAndResetOverTheirTargets) {
    Window w({PathThrough({{0, 0}, {50, 0}, {100, 0}}), PathThrough({{0, 50}, {100, 50}})});
    w.tools.setBaseTool(tool::kDeletePoint);
    EXPECT_EQ(w.click({50, 0}), (InputOutcome{38, true}));
    EXPECT_EQ(w.paths()[0].n(), 6);
    w.tools.setBaseTool(tool::kCut);
    EXPECT_EQ(w.click({30, 50}), (InputOutcome{55, true}));
    ASSERT_EQ(w.paths().size(), 3u);
    EXPECT_EQ(w.paths()[2].name, "Tr 3");
    w.paths()[0].modelPoints[2] = {20, 20};
    // Screen points are refreshed after the direct model edit so the press at (20, 20) finds the
    // handle.
    drawing::RefreshScreenPoints(w.paths()[0], w.document.view);
    w.tools.setBaseTool(tool::kResetHandle);
    EXPECT_EQ(w.click({20, 20}), (InputOutcome{80, true}));
    EXPECT_EQ(w.paths()[0].modelPoints[2], w.paths()[0].modelPoints[1]);
    // A press beside every target changes nothing.
    const drawing::Tracet before = w.paths();
    EXPECT_EQ(w.click({70, 30}).undoOperation, 0);
    EXPECT_EQ(w.paths(), before);
}

} // namespace
} // namespace editor::paths
