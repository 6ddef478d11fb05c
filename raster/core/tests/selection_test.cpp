/*
 * Checks the selection code. ChangeSelection grows, shrinks or fringes a PixelMask in whole passes
 * and returns false when it leaves the mask as it was. It also checks the parsing of the pixel
 * count, inversion, and the outline points with their blinking phases. A DocumentFixture then
 * drives SelectionTool with press, move, release and double-click gestures for the rectangle,
 * ellipse, polygon, free-hand and wand tools, where the modifiers choose replace, add or subtract.
 * The document-level select all, invert and deselect commands are checked last.
 */
#include "raster/core/selection_commands.h"
#include "raster/core/selection_edit.h"
#include "raster/core/selection_tool.h"
#include "raster/core/tool_tags.h"

#include "document_fixture.h"
#include "test_images.h"

#include <gtest/gtest.h>

#include <memory>

using namespace raster;
using namespace raster::testing;

namespace {

// A mask of the given size with the pixels of [left, right) x [top, bottom) set.
PixelMask BoxMask(int width, int height, QRect box) {
    PixelMask mask(width, height);
    // Both loops include bottom() and right(), so QRect(QPoint(8, 8), QPoint(22, 22)) sets 15 by
    // 15 pixels.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            mask.set(x, y);
        }
    }
    return mask;
}

struct ChangeCase {
    const char* name;
    Rows before;
    SelectionChange change;
    int n;
    Rows after;
};

} // namespace

// Grow and shrink make N + 1 one-pixel passes, each reaching the eight neighbours. A dot grown
// with N = 1 therefore spreads two pixels each way, to 5 by 5.
TEST(SelectionChange, TableOfPasses) {
    const ChangeCase cases[] = {
        {"grow N = 1 widens a dot to 5 x 5 (two passes)",
         {".......", ".......", ".......", "...x...", ".......", ".......", "......."},
         SelectionChange::Grow,
         1,
         {".......", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", "......."}},
        {"grow N = 0 is one pass: a 3 x 3 square, clipped at the border",
         {"x....", ".....", "....."},
         SelectionChange::Grow,
         0,
         {"xx...", "xx...", "....."}},
        {"shrink N = 0 takes one layer off",
         {".......", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", "......."},
         SelectionChange::Shrink,
         0,
         {".......", ".......", "..xxx..", "..xxx..", "..xxx..", ".......", "......."}},
        {"shrink clears the working box's border, here the image border",
         {"xxxx", "xxxx", "xxxx", "xxxx"},
         SelectionChange::Shrink,
         0,
         {"....", ".xx.", ".xx.", "...."}},
        {"shrink N = 1 removes a 3 x 3 square",
         {".....", ".xxx.", ".xxx.", ".xxx.", "....."},
         SelectionChange::Shrink,
         1,
         {".....", ".....", ".....", ".....", "....."}},
        {"fringe N = 1 (f = 0): one layer out, two layers in",
         {".......", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", "......."},
         SelectionChange::Fringe,
         1,
         {"xxxxxxx", "xxxxxxx", "xxxxxxx", "xxx.xxx", "xxxxxxx", "xxxxxxx", "xxxxxxx"}},
    };
    // Every case changes the mask, so ChangeSelection must report true for each.
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        PixelMask mask = MaskFromRows(c.before);
        EXPECT_TRUE(ChangeSelection(mask, c.change, c.n));
        EXPECT_EQ(RowsOfMask(mask), c.after);
    }
}

// The 8..22 box grows by 3 to 5..25, and it shrinks by 3 to 11..19, which is cleared.
TEST(SelectionChange, FringeWithNFourIsABandThreePixelsEachSideOfTheEdge) {
    PixelMask mask = BoxMask(31, 31, QRect(QPoint(8, 8), QPoint(22, 22)));
    ASSERT_TRUE(ChangeSelection(mask, SelectionChange::Fringe, 4));
    PixelMask expected = BoxMask(31, 31, QRect(QPoint(5, 5), QPoint(25, 25)));
    for (int y = 11; y <= 19; ++y) {
        for (int x = 11; x <= 19; ++x) {
            expected.set(x, y, false);
        }
    }
    EXPECT_EQ(RowsOfMask(mask), RowsOfMask(expected));
}

// Eleven passes from (20, 20) reach 9 to 31 on each axis: 23 by 23 pixels, with column 8 left
// clear.
TEST(SelectionChange, GrowStopsAtTheWorkingBoxOnlyWhereTheImageEnds) {
    // A grow by N never needs more than N + 1 pixels around the selection.
    PixelMask mask(40, 40);
    mask.set(20, 20);
    ASSERT_TRUE(ChangeSelection(mask, SelectionChange::Grow, 10));
    EXPECT_EQ(mask.count(), 23 * 23);
    EXPECT_TRUE(mask.isSet(9, 9));
    EXPECT_FALSE(mask.isSet(8, 9));
}

// Both an empty mask and a fringe too wide for a 2-pixel mask return false and keep the mask's
// bits.
TEST(SelectionChange, EmptyMaskAndOversizedFringeChangeNothing) {
    PixelMask empty(5, 5);
    EXPECT_FALSE(ChangeSelection(empty, SelectionChange::Grow, 3));
    EXPECT_FALSE(empty.any());
    PixelMask thin = MaskFromRows({"x.", ".."});
    EXPECT_FALSE(ChangeSelection(thin, SelectionChange::Fringe, 4)); // f = 2 > width - 1
    EXPECT_EQ(RowsOfMask(thin), (Rows{"x.", ".."}));
}

// The count is clamped to 0..50, and text that is empty or not a number gives 10.
TEST(SelectionChange, NumberListText) {
    EXPECT_EQ(SelectionPixelsFromText("7"), 7);
    EXPECT_EQ(SelectionPixelsFromText("80"), 50);
    EXPECT_EQ(SelectionPixelsFromText("-3"), 0);
    EXPECT_EQ(SelectionPixelsFromText(""), 10);
    EXPECT_EQ(SelectionPixelsFromText("abc"), 10);
}

// Inverting reports true and swaps every bit. An empty selection is left empty and reports false,
// rather than becoming the whole image.
TEST(SelectionInvert, ExchangesPixelsAndLeavesAnEmptySelectionEmpty) {
    PixelMask mask = MaskFromRows({"x..", ".x."});
    EXPECT_TRUE(InvertSelection(mask));
    EXPECT_EQ(RowsOfMask(mask), (Rows{".xx", "x.x"}));
    PixelMask empty(3, 2);
    EXPECT_FALSE(InvertSelection(empty));
    EXPECT_FALSE(empty.any());
}

// Points come in row-major order. Pixel (1, 1) is missing because it is inside the set block and
// off the image border.
TEST(SelectionOutline, PointsOnTheBorderOrNextToAClearPixel) {
    const PixelMask mask = MaskFromRows({"xxxx.", "xxxx.", "xxxx.", "....."});
    const std::vector<QPoint> points = OutlinePoints(mask);
    const std::vector<QPoint> expected = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1},
                                          {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}};
    EXPECT_EQ(points, expected);
}

TEST(SelectionOutline, FirstTickInvertsHalfThePhasesLaterTicksInvertAll) {
    // Phase ((14 - y mod 8 - x mod 8) mod 8 + tick mod 8) mod 8.
    EXPECT_EQ(OutlinePhase({0, 0}, 1), 7);
    EXPECT_EQ(OutlinePhase({3, 0}, 1), 4);
    EXPECT_EQ(OutlinePhase({4, 0}, 1), 3);
    EXPECT_FALSE(OutlineInvertsOnTick({0, 0}, 1));
    EXPECT_TRUE(OutlineInvertsOnTick({4, 0}, 1));
    EXPECT_TRUE(OutlineInvertsOnTick({0, 0}, 2));
    // The phases of eight pixels in a row at tick 1 run from 7 down to 0, and exactly four of them
    // invert on that tick.
    int firstTick = 0;
    for (int x = 0; x < 8; ++x) {
        firstTick += OutlineInvertsOnTick({x, 0}, 1) ? 1 : 0;
    }
    EXPECT_EQ(firstTick, 4);
}

// Gestures of the selection tools on a document.
class SelectionGestures : public DocumentFixture {
protected:
    // A drag is press, move and release at the same modifiers; the final argument to press is left
    // empty.
    void drag(int tool, QPoint from, QPoint to, Modifiers modifiers = {}) {
        tool_.press(*document, tool, from, modifiers, {});
        tool_.move(to, modifiers);
        tool_.release(*document, to, modifiers);
    }
    Rows mask() const { return RowsOfMask(document->selection()); }

    SelectionTool tool_;
};

// The anchor (4, 3) and corner (1, 0) give columns 1 to 3 and rows 0 to 2. The corner's own column
// and row are left out.
TEST_F(SelectionGestures, RectangleCoversAnchorToCornerExclusive) {
    open(Rows(4, std::string(6, '.')));
    drag(kToolRectangle, {4, 3}, {1, 0});
    EXPECT_EQ(mask(), (Rows{".xxx..", ".xxx..", ".xxx..", "......"}));
    EXPECT_TRUE(document->selectionShown());
}

// A rectangle that is one pixel wide or less, or a plain click, adds nothing.
TEST_F(SelectionGestures, NarrowRectanglesAndClicksAddNothing) {
    open(Rows(4, std::string(6, '.')));
    drag(kToolRectangle, {2, 0}, {2, 3}); // one column
    drag(kToolRectangle, {0, 0}, {1, 3}); // right - left = 1
    drag(kToolRectangle, {3, 1}, {3, 1}); // click
    EXPECT_FALSE(document->selection().any());
}

// The first shift drag, with no selection, is squared to 3 by 3. Once a selection exists, shift
// means add and the 3 by 2 rectangle keeps its shape.
TEST_F(SelectionGestures, ShiftGivesASquareOnlyWithoutASelection) {
    open(Rows(8, std::string(8, '.')));
    drag(kToolRectangle, {0, 0}, {3, 1}, {.shift = true});
    EXPECT_EQ(document->selection().count(), 9); // 3 x 3 square
    drag(kToolRectangle, {4, 4}, {7, 6}, {.shift = true});
    EXPECT_EQ(document->selection().count(), 9 + 6); // unconstrained 3 x 2 added
}

// No modifier replaces, shift adds, and alt subtracts; shift with alt adds.
TEST_F(SelectionGestures, ReplaceAddAndSubtract) {
    open(Rows(4, std::string(6, '.')));
    drag(kToolRectangle, {0, 0}, {4, 4});
    drag(kToolRectangle, {2, 0}, {6, 2}); // replace
    EXPECT_EQ(mask(), (Rows{"..xxxx", "..xxxx", "......", "......"}));
    drag(kToolRectangle, {0, 2}, {3, 4}, {.shift = true}); // add
    EXPECT_EQ(mask(), (Rows{"..xxxx", "..xxxx", "xxx...", "xxx..."}));
    drag(kToolRectangle, {2, 0}, {4, 4}, {.alt = true}); // subtract
    EXPECT_EQ(mask(), (Rows{"....xx", "....xx", "xx....", "xx...."}));
    drag(kToolRectangle, {2, 0}, {4, 4}, {.shift = true, .alt = true}); // both: add
    EXPECT_EQ(mask(), (Rows{"..xxxx", "..xxxx", "xxxx..", "xxxx.."}));
}

// The ellipse holds the centre and points near the middle of each side, but not the corners, so
// its count lies between 60 and 100.
TEST_F(SelectionGestures, EllipseIsInscribedInTheRectangle) {
    open(Rows(10, std::string(10, '.')));
    drag(kToolEllipse, {0, 0}, {10, 10});
    EXPECT_TRUE(document->selection().isSet(5, 5));
    EXPECT_TRUE(document->selection().isSet(5, 1));
    EXPECT_TRUE(document->selection().isSet(1, 5));
    EXPECT_FALSE(document->selection().isSet(0, 0));
    EXPECT_FALSE(document->selection().isSet(9, 9));
    EXPECT_LT(document->selection().count(), 100);
    EXPECT_GT(document->selection().count(), 60);
}

// wouldClose depends on how near the pointer is to the first vertex: (5, 5) closes but (6, 5) does
// not.
TEST_F(SelectionGestures, PolygonClosesNearTheFirstVertexAndNeedsThreeCorners) {
    open(Rows(12, std::string(12, '.')));
    tool_.press(*document, kToolPolygon, {1, 1}, {}, {});
    tool_.press(*document, kToolPolygon, {10, 1}, {}, {});
    EXPECT_FALSE(tool_.wouldClose({10, 10}));
    EXPECT_TRUE(tool_.wouldClose({5, 5}));
    EXPECT_FALSE(tool_.wouldClose({6, 5}));
    tool_.press(*document, kToolPolygon, {10, 10}, {}, {});
    tool_.press(*document, kToolPolygon, {1, 10}, {}, {});
    EXPECT_FALSE(document->selection().any());
    // A press that closes the polygon returns true and ends it. The 10 by 10 square from 1 to 10,
    // edges included, holds 100 pixels.
    EXPECT_TRUE(tool_.press(*document, kToolPolygon, {3, 4}, {}, {})); // closes on (1, 1)
    EXPECT_FALSE(tool_.polygonOpen());
    EXPECT_EQ(document->selection().count(), 100); // edges included
    EXPECT_TRUE(document->selectionShown());

    // Two vertices and the closing one: a line, nothing painted.
    open(Rows(12, std::string(12, '.')));
    tool_.press(*document, kToolPolygon, {1, 1}, {}, {});
    tool_.press(*document, kToolPolygon, {10, 10}, {}, {});
    // With only two vertices, a double-click closes nothing and leaves the selection empty.
    EXPECT_FALSE(tool_.doubleClick(*document));
    EXPECT_FALSE(document->selection().any());
}

TEST_F(SelectionGestures, FreehandAddsAVertexPerMoveAndDoubleClickCloses) {
    open(Rows(12, std::string(12, '.')));
    tool_.press(*document, kToolFreehand, {1, 1}, {}, {});
    // A free-hand vertex near the start does not close the shape; closing waits for the
    // double-click.
    tool_.move({2, 1}, {}); // close to the start: a free-hand edge never closes the shape
    tool_.move({10, 1}, {});
    tool_.move({10, 10}, {});
    tool_.release(*document, {10, 10}, {});
    tool_.move({5, 10}, {}); // button up: no vertex
    // Vertices are (1, 1), (2, 1), (10, 1) and (10, 10); the move after release adds none.
    EXPECT_EQ(tool_.rubber().vertices.size(), 4u);
    // The closed triangle lies above the diagonal, so (8, 3) is inside it and (3, 8) is not.
    EXPECT_TRUE(tool_.doubleClick(*document));
    EXPECT_TRUE(document->selection().isSet(8, 3));
    EXPECT_FALSE(document->selection().isSet(3, 8));
}

// Shift adds the region at (4, 0). A plain press while a selection exists clears the selection and
// hides it, instead of selecting the '#' region.
TEST_F(SelectionGestures, WandAddsItsRegionAndAPlainPressOnASelectionClearsIt) {
    open({"..#..", "..#..", "###.."});
    tool_.press(*document, kToolWand, {0, 0}, {}, {});
    EXPECT_EQ(mask(), (Rows{"xx...", "xx...", "....."}));
    tool_.press(*document, kToolWand, {4, 0}, {.shift = true}, {});
    EXPECT_EQ(mask(), (Rows{"xx.xx", "xx.xx", "...xx"}));
    tool_.press(*document, kToolWand, {2, 0}, {}, {});
    EXPECT_FALSE(document->selection().any());
    EXPECT_FALSE(document->selectionShown());
}

// Inverting an empty selection leaves it empty. Deselect reports true only while a selection is
// shown, so the second call returns false.
TEST_F(SelectionGestures, DocumentCommands) {
    open(Rows(3, std::string(4, '.')));
    InvertDocumentSelection(*document);
    EXPECT_FALSE(document->selection().any());
    SelectAll(*document);
    EXPECT_EQ(document->selection().count(), 12);
    EXPECT_TRUE(document->selectionShown());
    EXPECT_TRUE(Deselect(*document));
    EXPECT_FALSE(document->selectionShown());
    EXPECT_FALSE(Deselect(*document));
}
