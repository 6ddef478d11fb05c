/*
 * Drives PointTools through press, move, release and key events on a small document and checks the
 * paths, the DisplayState fields and each InputOutcome: the undo operation a gesture reports and
 * whether it asks for a redraw. setBaseTool picks the tool; a move before a press sets the
 * effective tool from what lies under the pointer and the held keys, and Space switches to moving
 * the drawing until released. The later tests give the layers a background picture through their
 * string settings and check how its placement follows the drags.
 */
#include "editor/core/input/point_tools.h"

#include "editor/core/input/tool_codes.h"
#include "input_fixtures.h"

#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;
using drawing::PointF;
using drawing::PointI;

namespace {

// Default Modifiers: no key held.
const Modifiers kNoKeys;
const Modifiers kShift = Modifiers::fromKeys(true, false, false);
const Modifiers kCtrl = Modifiers::fromKeys(false, true, false);
const Modifiers kAlt = Modifiers::fromKeys(false, false, true);

class Tools : public ::testing::Test {
protected:
    // Assigns into the same document member tools was built on, so later events act on the new
    // paths; the view defaults to identity.
    void open(std::vector<drawing::Segm> paths, const drawing::ViewTransform& view = kIdentity) {
        document = DocumentWith(std::move(paths), view);
    }
    // Layer 0's paths, whichever layer is current.
    drawing::Tracet& paths() { return document.doc.layers[0].paths; }

    // A press, moves through `path` and a release at its last point; the
    // undo step any of them reported, and whether any asked for a redraw.
    InputOutcome drag(PointI from, std::vector<PointI> path, Modifiers held = {}) {
        // A move before the press sets the hover state, and so the effective tool, at the press
        // point.
        tools.mouseMove(from, held);
        InputOutcome all = tools.mouseDown(from, held);
        const auto gather = [&all](InputOutcome out) {
            // At most one event of a gesture may report an undo step, so the sum is that step or
            // 0.
            EXPECT_TRUE(all.undoOperation == 0 || out.undoOperation == 0); // one step per gesture
            all.undoOperation += out.undoOperation;
            all.redraw = all.redraw || out.redraw;
        };
        for (const PointI p : path) {
            gather(tools.mouseMove(p, held));
        }
        // With no moves the release happens where the press did.
        gather(tools.mouseUp(path.empty() ? from : path.back(), held));
        return all;
    }
    InputOutcome click(PointI at, Modifiers held = {}) { return drag(at, {}, held); }

    drawing::DrawingDocument document = DocumentWith({});
    render::DisplayState display;
    // Declared after document and display so both exist when tools is built from them.
    PointTools tools{document, display};
};

TEST_F(Tools, CreatingAndClosingAPath) {
    tools.setBaseTool(tool::kCreatePoint);
    EXPECT_EQ(display.markerMode, 13);
    for (const PointI p : {PointI{0, 0}, PointI{100, 0}, PointI{100, 100}}) {
        // Each click appends one triple to the same path and reports undo operation 48.
        EXPECT_EQ(click(p), (InputOutcome{48, true}));
    }
    ASSERT_EQ(paths().size(), 1u);
    EXPECT_EQ(paths()[0].n(), 9);
    EXPECT_EQ(paths()[0].m, 2);
    // Path 0 is still under creation; -1 would mean none.
    EXPECT_EQ(tools.pathUnderCreation(), 0);

    // Over the first anchor the cursor shows the closing variant.
    tools.mouseMove({2, 1}, kNoKeys);
    EXPECT_EQ(tools.effectiveTool(), tool::kClosePath);
    // Closing adds the twin triple of the first anchor, so entry 10 is (0,0), and ends the
    // creation.
    EXPECT_EQ(click({2, 1}), (InputOutcome{46, true}));
    EXPECT_EQ(paths()[0].n(), 12);
    EXPECT_EQ(paths()[0].m, 3);
    EXPECT_EQ(paths()[0].closed, 1);
    EXPECT_EQ(paths()[0].modelPoints[10], (PointF{0, 0}));
    EXPECT_EQ(tools.pathUnderCreation(), -1);
    EXPECT_EQ(tools.effectiveTool(), tool::kCreatePoint);

    // The next click starts a new path.
    click({300, 300});
    // The closed path is not extended: a second path with one anchor appears.
    ASSERT_EQ(paths().size(), 2u);
    EXPECT_EQ(paths()[1].n(), 3);
    EXPECT_EQ(paths()[1].m, 0);
}

TEST_F(Tools, ChoosingAToolOrAnotherLayerEndsTheCreation) {
    tools.setBaseTool(tool::kCreatePoint);
    click({0, 0});
    click({50, 0});
    // Choosing the tool again ends the creation, so the next click starts path 1.
    tools.setBaseTool(tool::kCreatePoint); // the button chosen again
    click({0, 100});
    ASSERT_EQ(paths().size(), 2u);
    EXPECT_EQ(paths()[1].n(), 3);

    document.addLayer({});
    // The new layer is current, since this click lands in layer 1.
    click({0, 200});
    ASSERT_EQ(document.doc.layers[1].paths.size(), 1u);
    document.setCurrentLayer(0);
    // Switching layers ended the creation too: a third path, not a fourth anchor on path 1.
    click({0, 300});
    EXPECT_EQ(paths().size(), 3u); // the path of layer 0 is not extended
}

TEST_F(Tools, ShiftAlignsTheSecondAnchor) {
    tools.setBaseTool(tool::kCreatePoint);
    click({50, 50});
    // (10,2) from (50,50) is nearer the horizontal, giving (60,50).
    click({60, 52}, kShift);
    // (10,10) from (60,50) is already diagonal and stays.
    click({70, 60}, kShift);
    EXPECT_EQ(paths()[0].modelPoints[4], (PointF{60, 50}));
    EXPECT_EQ(paths()[0].modelPoints[7], (PointF{70, 60}));
}

TEST_F(Tools, ASecondPressOnTheLastAnchorAddsNothing) {
    tools.setBaseTool(tool::kCreatePoint);
    click({50, 50});
    click({80, 50});
    EXPECT_EQ(click({80, 50}), (InputOutcome{0, false}));
    EXPECT_EQ(paths()[0].n(), 6);
}

TEST_F(Tools, CtrlPullsHandlesWhileCreatingAndCreationGoesOn) {
    tools.setBaseTool(tool::kCreatePoint);
    click({0, 0});
    click({100, 0});
    tools.mouseMove({100, 0}, kCtrl);
    // Ctrl over the last anchor swaps in the symmetric inflexion while the base tool stays
    // creation.
    EXPECT_EQ(tools.effectiveTool(), tool::kSymmetricInflexion);
    EXPECT_EQ(drag({100, 0}, {{110, 10}, {120, 20}}, kCtrl), (InputOutcome{44, true}));
    EXPECT_EQ(paths()[0].modelPoints[5], (PointF{120, 20}));
    // Handle 5 took the drag to (120,20); handle 3 is its mirror about (100,0).
    EXPECT_EQ(paths()[0].modelPoints[3], (PointF{80, -20}));
    click({200, 0});
    // The click after the drag still extends path 0.
    EXPECT_EQ(paths().size(), 1u);
    EXPECT_EQ(paths()[0].n(), 9);
}

TEST_F(Tools, InflexionDragsReportTheirOperation) {
    struct Case {
        int tool;
        PointI from;
        int operation;
    };
    for (const Case c :
         {Case{tool::kSymmetricInflexion, {50, 0}, 44}, Case{tool::kAsymmetricInflexion, {50, 0}, 42},
          Case{tool::kAsymmetricInflexion, {50, 20}, 45}}) {
        drawing::Segm path = PathThrough({{0, 0}, {50, 0}, {100, 0}});
        // A separate outgoing handle so the third case can grab it at (50,20).
        path.modelPoints[5] = {50, 20};
        open({path});
        tools.setBaseTool(c.tool);
        EXPECT_EQ(drag(c.from, {{c.from.x + 4, c.from.y + 4}}), (InputOutcome{c.operation, true}))
            << c.operation;
        // A press without a move changes nothing.
        const drawing::Tracet before = paths();
        // The asymmetric drags moved the grabbed point by (4,4), so the second click aims there;
        // the symmetric drag leaves its anchor in place.
        const PointI moved =
            c.tool == tool::kSymmetricInflexion ? c.from : PointI{c.from.x + 4, c.from.y + 4};
        // The press hits a point and asks a redraw but, without a move, records no step.
        EXPECT_EQ(click(moved), (InputOutcome{0, true}));
        EXPECT_EQ(paths(), before);
    }
}

TEST_F(Tools, AltOverAHandleMovesItAlone) {
    drawing::Segm path = PathThrough({{0, 0}, {50, 0}, {100, 0}});
    path.modelPoints[3] = {40, 0};
    path.modelPoints[5] = {60, 0};
    open({path});
    tools.setBaseTool(tool::kSymmetricInflexion);
    // Alt over a handle turns the symmetric base tool into the asymmetric one.
    tools.mouseMove({60, 0}, kAlt);
    EXPECT_EQ(tools.effectiveTool(), tool::kAsymmetricInflexion);
    EXPECT_EQ(drag({60, 0}, {{60, 10}}, kAlt), (InputOutcome{45, true}));
    EXPECT_EQ(paths()[0].modelPoints[5], (PointF{60, 10}));
    EXPECT_EQ(paths()[0].modelPoints[3], (PointF{40, 0}));
}

TEST_F(Tools, PointSelection) {
    open({PathThrough({{0, 0}, {50, 0}, {100, 0}}), PathThrough({{0, 100}, {50, 100}})});
    tools.setBaseTool(tool::kSelectPoints);
    EXPECT_EQ(display.markerMode, 7);
    click({50, 0});
    EXPECT_EQ(display.selectedAnchors, (AnchorSet{{0, 4}}));
    click({0, 100}, kShift); // Shift-click adds
    EXPECT_EQ(display.selectedAnchors, (AnchorSet{{0, 4}, {1, 1}}));
    click({50, 0}, kShift); // and removes
    EXPECT_EQ(display.selectedAnchors, (AnchorSet{{1, 1}}));

    // A rectangle from an empty place replaces; with Shift it adds.
    drag({-10, -10}, {{30, 20}, {60, 20}});
    // (-10,-10) to (60,20) encloses the anchors (0,0) and (50,0) of path 0, and the earlier {1,1}
    // is dropped.
    EXPECT_EQ(display.selectedAnchors, (AnchorSet{{0, 1}, {0, 4}}));
    drag({40, 90}, {{60, 110}}, kShift);
    // (40,90)-(60,110) holds path 1's anchor at (50,100), entry 4.
    EXPECT_EQ(display.selectedAnchors, (AnchorSet{{0, 1}, {0, 4}, {1, 4}}));

    // Dragging a selected anchor moves every selected anchor with its handles.
    EXPECT_EQ(drag({50, 0}, {{50, 5}}), (InputOutcome{42, true}));
    // Every selected anchor moved by (0,5) with its handles; entry 7, the unselected (100,0), did
    // not.
    EXPECT_EQ(paths()[0].modelPoints[1], (PointF{0, 5}));
    EXPECT_EQ(paths()[0].modelPoints[5], (PointF{50, 5}));
    EXPECT_EQ(paths()[0].modelPoints[7], (PointF{100, 0}));
    EXPECT_EQ(paths()[1].modelPoints[4], (PointF{50, 105}));

    // A click on nothing empties the selection.
    click({300, 300});
    EXPECT_TRUE(display.selectedAnchors.empty());
}

TEST_F(Tools, TheSelectionRectangleIsShownWhileDragged) {
    open({PathThrough({{0, 0}, {50, 0}})});
    tools.setBaseTool(tool::kSelectPoints);
    tools.mouseDown({20, 20}, kNoKeys);
    tools.mouseMove({5, 40}, kNoKeys);
    ASSERT_TRUE(tools.selectionRectangle().has_value());
    // Corners (20,20) and (5,40) come out ordered: smaller x and y first.
    EXPECT_EQ(*tools.selectionRectangle(), (ScreenRect{5, 20, 20, 40}));
    tools.mouseUp({5, 40}, kNoKeys);
    EXPECT_FALSE(tools.selectionRectangle().has_value());
}

TEST_F(Tools, PathSelectionAndDrag) {
    open({PathThrough({{0, 0}, {100, 0}}), PathThrough({{0, 50}, {100, 50}}),
          PathThrough({{0, 200}, {100, 200}})});
    tools.setBaseTool(tool::kSelectPaths);
    tools.mouseMove({50, 1}, kNoKeys);
    EXPECT_EQ(display.hoverPath, 0); // the path under the pointer is highlighted
    click({50, 1});
    EXPECT_EQ(display.selectedPaths, (std::set<int>{0}));
    click({50, 51}, kShift);
    EXPECT_EQ(display.selectedPaths, (std::set<int>{0, 1}));
    // Grabbing a selected path moves all selected paths by (10,30); path 2 stays.
    EXPECT_EQ(drag({50, 0}, {{60, 30}}), (InputOutcome{41, true}));
    EXPECT_EQ(paths()[0].modelPoints[1], (PointF{10, 30}));
    EXPECT_EQ(paths()[1].modelPoints[4], (PointF{110, 80}));
    EXPECT_EQ(paths()[2].modelPoints[1], (PointF{0, 200}));
    // A rectangle selects the paths it encloses, not those it touches.
    drag({-20, 150}, {{200, 250}});
    EXPECT_EQ(display.selectedPaths, (std::set<int>{2}));
    // This rectangle crosses path 2, which reaches x = 100, without enclosing it, and replaces the
    // selection with nothing.
    drag({-20, 190}, {{50, 210}});
    EXPECT_TRUE(display.selectedPaths.empty());
}

TEST_F(Tools, ArrowKeysMoveTheSelectionByTheStepAtZoomTwo) {
    open({PathThrough({{0, 0}, {50, 0}}), PathThrough({{0, 100}, {50, 100}})}, {2, 0, 0});
    const Modifiers both = Modifiers::fromKeys(true, true, false);
    EXPECT_EQ(tools.keyDown(InputKey::Right, both), (InputOutcome{0, false})); // nothing selected
    display.selectedAnchors = {{0, 4}};
    // Shift and Ctrl at zoom 2 step 12.5: anchor 4 goes to 62.5, screen 125.
    EXPECT_EQ(tools.keyDown(InputKey::Right, both), (InputOutcome{36, true}));
    EXPECT_EQ(paths()[0].modelPoints[4], (PointF{62.5, 0}));
    EXPECT_EQ(paths()[0].screenPoints[4], (PointI{125, 0}));
    display.selectedAnchors.clear();
    display.selectedPaths = {1};
    // Selected paths report another operation than anchors; Shift gives 2.5 upward, and a plain
    // Down 0.5.
    EXPECT_EQ(tools.keyDown(InputKey::Up, kShift), (InputOutcome{37, true}));
    EXPECT_EQ(paths()[1].modelPoints[1], (PointF{0, 97.5}));
    EXPECT_EQ(tools.keyDown(InputKey::Down, kNoKeys), (InputOutcome{37, true}));
    EXPECT_EQ(paths()[1].modelPoints[4], (PointF{50, 98}));
}

TEST_F(Tools, SpaceHeldMovesTheDrawingUntilReleased) {
    open({PathThrough({{0, 0}, {50, 0}}), PathThrough({{0, 100}, {50, 100}})});
    tools.setBaseTool(tool::kSelectPoints);
    // Holding Space turns the base tool into moving the drawing.
    tools.keyDown(InputKey::Space, kNoKeys);
    EXPECT_EQ(tools.effectiveTool(), tool::kMoveDrawing);
    // Every path moves by the screen offset (10,5) at zoom 1.
    EXPECT_EQ(drag({300, 300}, {{310, 305}}), (InputOutcome{51, true}));
    EXPECT_EQ(paths()[0].modelPoints[1], (PointF{10, 5}));
    EXPECT_EQ(paths()[1].modelPoints[4], (PointF{60, 105}));
    tools.keyUp(InputKey::Space, kNoKeys);
    // Releasing Space restores the base tool and its marker mode.
    EXPECT_EQ(tools.effectiveTool(), tool::kSelectPoints);
    EXPECT_EQ(display.markerMode, 7);
}

TEST_F(Tools, TheWheelMovesEveryPathOfTheLayerWithoutUndoStep) {
    open({PathThrough({{0, 0}, {50, 0}}), PathThrough({{0, 100}, {50, 100}})}, {2, 0, 0});
    display.selectedAnchors = {{0, 1}};
    // The wheel offset is in model units: path 1's anchor goes to (50,75), screen (100,150) at
    // zoom 2; the whole layer becomes the path selection and anchors are dropped.
    EXPECT_EQ(tools.moveAllPathsBy({0, -25}), (InputOutcome{0, true}));
    EXPECT_EQ(display.selectedPaths, (std::set<int>{0, 1}));
    EXPECT_TRUE(display.selectedAnchors.empty());
    EXPECT_EQ(paths()[0].modelPoints[1], (PointF{0, -25}));
    EXPECT_EQ(paths()[1].modelPoints[5], (PointF{50, 75}));
    EXPECT_EQ(paths()[1].screenPoints[4], (PointI{100, 150}));
    // Not while a drag holds the button.
    tools.setBaseTool(tool::kSelectPaths);
    tools.mouseDown({500, 500}, kNoKeys);
    // A press on empty space in path selection holds the button, so the wheel reports an empty
    // outcome and moves nothing.
    EXPECT_EQ(tools.moveAllPathsBy({0, -25}), (InputOutcome{}));
    EXPECT_EQ(paths()[0].modelPoints[1], (PointF{0, -25}));
}

TEST_F(Tools, PathToolsAreRecognisedButDoNothingYet) {
    open({PathThrough({{0, 0}, {100, 0}})});
    tools.setBaseTool(tool::kAddPoint);
    tools.mouseMove({50, 1}, kNoKeys);
    EXPECT_EQ(tools.effectiveTool(), tool::kAddPointOverSegment);
    EXPECT_EQ(display.hoverPath, 0);
    // The hovered segment is reported as segment 1 of path 0, not the whole path.
    EXPECT_EQ(display.hoverSegment, 1);
    EXPECT_FALSE(display.hoverWholePath);
    const drawing::Tracet before = paths();
    // The add-point tool records nothing and leaves the paths unchanged.
    EXPECT_EQ(click({50, 1}).undoOperation, 0);
    EXPECT_EQ(paths(), before);
}

TEST_F(Tools, HoverReportsARedrawOnlyWhenWhatIsShownChanges) {
    open({PathThrough({{0, 0}, {100, 0}})});
    tools.setBaseTool(tool::kSelectPaths);
    EXPECT_TRUE(tools.mouseMove({50, 1}, kNoKeys).redraw);
    // Moving along the same path changes nothing shown; leaving it at (50,40) does.
    EXPECT_FALSE(tools.mouseMove({51, 1}, kNoKeys).redraw);
    EXPECT_TRUE(tools.mouseMove({50, 40}, kNoKeys).redraw);
}

TEST_F(Tools, ANewLayerWithoutPathsKeepsTheBaseTool) {
    tools.setBaseTool(tool::kCreatePoint);
    tools.mouseMove({5, 5}, kCtrl);
    // With no path to pull, Ctrl leaves the creation tool in place.
    EXPECT_EQ(tools.effectiveTool(), tool::kCreatePoint);
}

} // namespace

namespace {

// Two layers: the first with `file` placed at 200 x 100 from (300, 250), the
// second with another picture.
void PutBackgrounds(drawing::DrawingDocument& document, const std::string& file) {
    // Layer 1 starts as a copy of layer 0, paths included, then gets its own picture.
    document.doc.layers.push_back(document.doc.layers[0]);
    document.doc.layers[0].s[drawing::kBackgroundImage] = file;
    document.doc.layers[0].s[drawing::kImagePlacement] = "200!100!300!250";
    document.doc.layers[1].s[drawing::kBackgroundImage] = "autre.bmp";
    document.doc.layers[1].s[drawing::kImagePlacement] = "50!50!0!0";
}

const std::string& Placement(const drawing::DrawingDocument& document, int layer) {
    return document.doc.layers[static_cast<std::size_t>(layer)].s[drawing::kImagePlacement];
}

} // namespace

TEST_F(Tools, TheBackgroundToolDragsThePlacementInDrawingPixels) {
    open({PathThrough({{0, 0}, {50, 0}})}, {2, 0, 0});
    PutBackgrounds(document, "fond.bmp");
    tools.setBaseTool(tool::kMoveBackground);
    EXPECT_EQ(drag({100, 100}, {{120, 90}, {141, 80}}), (InputOutcome{51, true}));
    // 41 and -20 screen pixels at zoom 2: 20.5 rounds to 20, -10.
    EXPECT_EQ(Placement(document, 0), "200!100!320!240");
    EXPECT_EQ(paths()[0].modelPoints[1], (PointF{0, 0})); // the paths stay
    EXPECT_EQ(Placement(document, 1), "50!50!0!0");       // another picture stays
    // A press that does not move records nothing.
    EXPECT_EQ(click({10, 10}), (InputOutcome{0, true}));
}

TEST_F(Tools, TheBackgroundToolMovesEveryLayerShowingTheSamePicture) {
    open({PathThrough({{0, 0}, {50, 0}})});
    PutBackgrounds(document, "fond.bmp");
    document.doc.layers[1].s[drawing::kBackgroundImage] = "fond.bmp";
    tools.setBaseTool(tool::kMoveBackground);
    // (100,100) to (90,130) at zoom 1 moves both placements by (-10,30), to (290,280).
    drag({100, 100}, {{90, 130}});
    EXPECT_EQ(Placement(document, 0), "200!100!290!280");
    EXPECT_EQ(Placement(document, 1), "200!100!290!280");
}

TEST_F(Tools, TheBackgroundToolDoesNothingWithoutAPicture) {
    for (const char* none : {"", "0"}) {
        open({PathThrough({{0, 0}, {50, 0}})});
        PutBackgrounds(document, none);
        tools.setBaseTool(tool::kMoveBackground);
        // Both an empty name and "0" count as no picture: the drag reports no step and no redraw.
        EXPECT_EQ(drag({100, 100}, {{90, 130}}), (InputOutcome{})) << none;
        EXPECT_EQ(Placement(document, 0), "200!100!300!250");
    }
}

TEST_F(Tools, AnAttachedPictureFollowsTheMovesOfTheWholeDrawing) {
    for (const bool attached : {false, true}) {
        open({PathThrough({{0, 0}, {50, 0}})});
        PutBackgrounds(document, "fond.bmp");
        // The first option attaches the picture to the drawing; the second, showing it during
        // drags, is left off.
        tools.setBackgroundOptions({attached, false});
        tools.setBaseTool(tool::kSelectPoints);
        tools.keyDown(InputKey::Space, kNoKeys);
        EXPECT_EQ(drag({300, 300}, {{310, 305}}), (InputOutcome{51, true}));
        tools.keyUp(InputKey::Space, kNoKeys);
        EXPECT_EQ(paths()[0].modelPoints[1], (PointF{10, 5}));
        // Attached, the placement takes the drawing move (10,5) from (300,250); the wheel then
        // adds (0,-25).
        EXPECT_EQ(Placement(document, 0), attached ? "200!100!310!255" : "200!100!300!250");
        // The wheel's move as well.
        tools.moveAllPathsBy({0, -25});
        EXPECT_EQ(Placement(document, 0), attached ? "200!100!310!230" : "200!100!300!250");
        // Layer 1 shows another picture, so its placement stays.
        EXPECT_EQ(Placement(document, 1), "50!50!0!0");
    }
}

TEST_F(Tools, WithoutGThePictureIsLeftOutWhilePathsAreDragged) {
    for (const bool shown : {false, true}) {
        open({PathThrough({{0, 0}, {100, 0}})});
        PutBackgrounds(document, "fond.bmp");
        // The second option keeps the picture shown while paths are dragged; off, the display
        // hides it until the release.
        tools.setBackgroundOptions({false, shown});
        tools.setBaseTool(tool::kSelectPaths);
        tools.mouseMove({50, 0}, kNoKeys);
        tools.mouseDown({50, 0}, kNoKeys);
        tools.mouseMove({60, 10}, kNoKeys);
        EXPECT_EQ(display.backgroundHiddenForDrag, !shown);
        tools.mouseUp({60, 10}, kNoKeys);
        EXPECT_FALSE(display.backgroundHiddenForDrag);
    }
}
