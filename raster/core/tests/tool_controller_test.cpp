#include "raster/core/tool_controller.h"
#include "raster/core/tool_tags.h"

#include "document_fixture.h"
#include "test_images.h"

#include <gtest/gtest.h>

using namespace raster;
using namespace raster::testing;

namespace {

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

} // namespace

TEST_F(ToolsTest, PencilStrokeStaysInsideAShownSelection) {
    RasterDocument& doc = open({"......", "......", "......", "......"});
    doc.selection() = MaskFromRows({"......", "..xx..", "..xx..", "......"});
    doc.setSelectionShown(true);
    settings.tool = kToolPencil;
    settings.pencilWidth = "5";
    tools.press(doc, {2, 1}, settings, {});
    tools.move(doc, {3, 2}, settings, {});
    tools.release(doc, {3, 2}, settings, {});
    EXPECT_EQ(RowsOfImage(doc.image()), (Rows{"......", "..##..", "..##..", "......"}));
    EXPECT_TRUE(doc.modified());
    EXPECT_TRUE(doc.selectionShown());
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
    EXPECT_EQ(RowsOfImage(doc.image()), (Rows{"rr##", "####", "##.."}));
}

TEST_F(ToolsTest, WidthThatIsNotANumberStopsThePress) {
    RasterDocument& doc = open({"....", "...."});
    settings.tool = kToolPencil;
    settings.pencilWidth = "x";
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
    EXPECT_EQ(countColour(doc.image(), qRgb(0, 0, 0)), 5);
}

TEST_F(ToolsTest, PickerWithAltSetsTheBackColourOnly) {
    RasterDocument& doc = open({"r."});
    settings.tool = kToolPicker;
    tools.press(doc, {0, 0}, settings, {false, false, true});
    tools.release(doc, {0, 0}, settings, {false, false, true});
    EXPECT_EQ(colours.back(), common::MakeColour(255, 0, 0));
    EXPECT_EQ(colours.front(), common::MakeColour(0, 0, 0));
    EXPECT_EQ(colours.red(), 255);
    tools.press(doc, {1, 0}, settings, {});
    EXPECT_EQ(colours.front(), common::MakeColour(255, 255, 255));
    EXPECT_FALSE(doc.modified());
}

TEST_F(ToolsTest, PaintPotClearsAHiddenSelectionAndSavesAState) {
    RasterDocument& doc = open({"..#", "..#"});
    doc.selection() = MaskFromRows({"x..", "..."});
    settings.tool = kToolPaintPot;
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
