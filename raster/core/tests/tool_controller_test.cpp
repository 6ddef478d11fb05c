/*
 * Drives ToolController through press, move and release on small documents opened from text rows.
 * It then reads back the pixels, the colour panel, the selection and the undo history. Strokes are
 * checked for continuity and thickness, and lines for the Shift constraint and for leftover
 * preview pixels. The picker and paint pot are checked for the colours and states they set, and
 * tool tags for their cursor and options page.
 */
#include "raster/core/tool_controller.h"
#include "raster/core/tool_tags.h"

#include "document_fixture.h"
#include "test_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace raster;
using namespace raster::testing;

namespace {

// colours is declared before tools, so the panel exists when the controller is built on it.
class ToolsTest : public DocumentFixture {
protected:
    ColourPanelModel colours;
    ToolController tools{colours};
    ToolSettings settings;
};

int countColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
    }
    return n;
}

// The pixels of this colour reached from `from` through 8-neighbours.
std::vector<std::vector<bool>> reachedFrom(const QImage& image, QPoint from, QRgb colour) {
    std::vector<std::vector<bool>> seen(image.height(), std::vector<bool>(image.width(), false));
    std::vector<QPoint> stack{from};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        // Points off the image, already seen or of another colour end the search there. Pushing a
        // point's own position again does no harm, since it is then already seen.
        if (!image.valid(p) || seen[p.y()][p.x()] || (image.pixel(p) & 0xFFFFFF) != (colour & 0xFFFFFF)) {
            continue;
        }
        seen[p.y()][p.x()] = true;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                stack.push_back(p + QPoint(dx, dy));
            }
        }
    }
    return seen;
}

} // namespace

// A quick mouse reports positions far apart: the pencil and the eraser join
// them into one continuous trace of the tool's width and colour.
TEST_F(ToolsTest, StrokeJoinsPositionsFarApartWithTheToolsWidthAndColour) {
    struct Case {
        int tool;
        const char* width;
        char background;
        QRgb colour;
    };
    const Case cases[] = {
        {kToolPencil, "1", '.', qRgb(255, 0, 0)},     {kToolPencil, "5", '.', qRgb(255, 0, 0)},
        {kToolPencil, "0", '.', qRgb(255, 0, 0)},     {kToolEraser, "1", '#', qRgb(255, 255, 255)},
        {kToolEraser, "4", '#', qRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tool " << c.tool << " width " << c.width);
        RasterDocument& doc = open(Rows(24, std::string(48, c.background)));
        // A fresh controller is made for each case, so no stroke carries over from the previous
        // one.
        ToolController strokes{colours};
        colours.setChannels(255, 0, 0); // the front colour; the back colour stays white
        settings.tool = c.tool;
        // Widths are text, as the settings hold them; both are set so that the case works for
        // either tool.
        settings.pencilWidth = settings.eraserWidth = c.width;
        // Right is 36 pixels from the press on the same row, and up lies at the end of a long
        // diagonal, so both need joining.
        const QPoint press{4, 16}, right{40, 16}, up{22, 3};
        strokes.press(doc, press, settings, {});
        strokes.move(doc, right, settings, {});
        strokes.move(doc, up, settings, {});
        strokes.release(doc, up, settings, {});

        const QImage& image = doc.image();
        const auto reached = reachedFrom(image, press, c.colour);
        EXPECT_TRUE(reached[right.y()][right.x()]);
        EXPECT_TRUE(reached[up.y()][up.x()]);
        // Across the horizontal part, the trace is as thick as the tool.
        const int thickness = std::max(std::stoi(c.width), 1);
        for (int x : {10, 16, 22}) {
            int across = 0;
            for (int y = 0; y < image.height(); ++y) {
                // Counting only rows 12 and below leaves out the diagonal back to (22, 3), which
                // crosses column 22 near the top.
                across += (image.pixel(x, y) & 0xFFFFFF) == (c.colour & 0xFFFFFF) && y >= 12;
            }
            EXPECT_EQ(across, thickness) << "column " << x;
        }
        // Nothing is painted away from the path.
        EXPECT_EQ(image.pixel(4, 2) & 0xFFFFFF, ColourOfCode(c.background) & 0xFFFFFF);
        EXPECT_EQ(image.pixel(40, 2) & 0xFFFFFF, ColourOfCode(c.background) & 0xFFFFFF);
    }
}

TEST_F(ToolsTest, PencilStrokeStaysInsideAShownSelection) {
    RasterDocument& doc = open({"......", "......", "......", "......"});
    doc.selection() = MaskFromRows({"......", "..xx..", "..xx..", "......"});
    doc.setSelectionShown(true);
    settings.tool = kToolPencil;
    settings.pencilWidth = "5";
    // Width 5 from (2, 1) to (3, 2) would spread over most of the picture; the shown selection
    // limits it to the middle 2 x 2 square.
    tools.press(doc, {2, 1}, settings, {});
    tools.move(doc, {3, 2}, settings, {});
    tools.release(doc, {3, 2}, settings, {});
    EXPECT_EQ(RowsOfImage(doc.image()), (Rows{"......", "..##..", "..##..", "......"}));
    EXPECT_TRUE(doc.modified());
    EXPECT_TRUE(doc.selectionShown());
    // The whole stroke adds one state to the history after the opening one.
    EXPECT_EQ(doc.history().current(), 2);
}

TEST_F(ToolsTest, PencilClickLeavesADotAndEraserUsesTheBackColour) {
    RasterDocument& doc = open({"####", "####", "####"});
    settings.tool = kToolPencil;
    colours.setChannels(255, 0, 0);
    tools.press(doc, {0, 0}, settings, {});
    tools.release(doc, {0, 0}, settings, {});
    settings.tool = kToolEraser;
    tools.press(doc, {2, 2}, settings, {});
    tools.release(doc, {2, 2}, settings, {});
    // The pencil paints in red, the front colour, and the eraser in white, the back colour.
    EXPECT_EQ(RowsOfImage(doc.image()), (Rows{"rr##", "####", "##.."}));
}

TEST_F(ToolsTest, WidthThatIsNotANumberStopsThePress) {
    RasterDocument& doc = open({"....", "...."});
    settings.tool = kToolPencil;
    settings.pencilWidth = "x";
    // A width that cannot be read as a number refuses the press. No stroke starts, nothing is
    // painted, and the history stays at its opening state.
    EXPECT_FALSE(tools.press(doc, {1, 1}, settings, {}));
    EXPECT_FALSE(tools.drawing());
    EXPECT_EQ(countColour(doc.image(), qRgb(0, 0, 0)), 0);
    EXPECT_EQ(doc.history().current(), 1);
}

TEST_F(ToolsTest, LineWithShiftIsHorizontalAndLeavesNoRubberTrace) {
    RasterDocument& doc = open(Rows(20, std::string(60, '.')));
    settings.tool = kToolLine;
    const Modifiers shift{true, false, false};
    tools.press(doc, {10, 10}, settings, shift);
    tools.move(doc, {30, 16}, settings, shift);
    tools.move(doc, {45, 12}, settings, shift);
    tools.release(doc, {50, 13}, settings, shift);
    const QImage& image = doc.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // With Shift the line stays on the press row and ends at the release column, 50. The
            // moves' previews leave no pixels behind.
            const bool onLine = y == 10 && x <= 50;
            EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, onLine ? 0u : 0xFFFFFFu) << x << "," << y;
        }
    }
    EXPECT_EQ(doc.history().current(), 2);
}

TEST_F(ToolsTest, LineWithoutShiftFollowsTheMouse) {
    RasterDocument& doc = open(Rows(10, std::string(10, '.')));
    settings.tool = kToolLine;
    tools.press(doc, {1, 1}, settings, {});
    tools.move(doc, {8, 3}, settings, {});
    tools.release(doc, {5, 5}, settings, {});
    EXPECT_EQ(doc.image().pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(doc.image().pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(doc.image().pixel(8, 3), qRgb(255, 255, 255));
    // Without Shift the line runs from the press at (1, 1) to the release at (5, 5), five pixels.
    // The move's end at (8, 3) is left white.
    EXPECT_EQ(countColour(doc.image(), qRgb(0, 0, 0)), 5);
}

TEST_F(ToolsTest, PickerWithAltSetsTheBackColourOnly) {
    RasterDocument& doc = open({"r."});
    settings.tool = kToolPicker;
    // With the Alt modifier the picked red goes to the back colour, and the front stays black.
    tools.press(doc, {0, 0}, settings, {false, false, true});
    tools.release(doc, {0, 0}, settings, {false, false, true});
    EXPECT_EQ(colours.back(), common::MakeColour(255, 0, 0));
    EXPECT_EQ(colours.front(), common::MakeColour(0, 0, 0));
    EXPECT_EQ(colours.red(), 255);
    // A plain press picks at once, without a release, into the front colour, and the pick does not
    // mark the document modified.
    tools.press(doc, {1, 0}, settings, {});
    EXPECT_EQ(colours.front(), common::MakeColour(255, 255, 255));
    EXPECT_FALSE(doc.modified());
}

TEST_F(ToolsTest, PaintPotClearsAHiddenSelectionAndSavesAState) {
    RasterDocument& doc = open({"..#", "..#"});
    doc.selection() = MaskFromRows({"x..", "..."});
    settings.tool = kToolPaintPot;
    // The selection is not shown, so the fill ignores it and clears it. The four white pixels
    // joined to (0, 0) turn black in one history state, which undo removes.
    tools.press(doc, {0, 0}, settings, {});
    EXPECT_EQ(RowsOfImage(doc.image()), (Rows{"###", "###"}));
    EXPECT_FALSE(doc.selection().any());
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(doc.history().current(), 2);
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(RowsOfImage(doc.image()), (Rows{"..#", "..#"}));
}

TEST(ToolTags, CursorsAndOptionPages) {
    EXPECT_EQ(CursorStateFor(kToolPencil), 72);
    EXPECT_EQ(CursorStateFor(kToolPaintPot), 14);
    EXPECT_EQ(CursorStateFor(kToolNegative), 0);
    EXPECT_EQ(OptionsPageFor(kToolEllipse), OptionsPage::SelectionPixels);
    EXPECT_EQ(OptionsPageFor(kToolCrop), OptionsPage::Empty);
}
