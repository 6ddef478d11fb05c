/*
 * Checks the viewer path. Document text saved by the editor is read back with its points shifted
 * by the saved frames, then rendered on a supersampled canvas, cropped and reduced. The canvas
 * side is the drawing plus twice the margin, times the factor. A pixel budget picks the largest
 * factor that fits, and a canvas or colouring bitmap beyond the budget is refused as TooLarge
 * instead of being allocated.
 */
#include "render/viewer_render.h"

#include "render/export_pipeline.h"
#include "render_fixtures.h"

#include <gtest/gtest.h>

using namespace render;
using namespace render::testing;

namespace {

// The document text the editor saves for `d`, with the colouring frames recorded.
std::string savedText(drawing::DrawingDocument d) {
    // The document is taken by value. Every layer's state mark is set, and the colouring frame
    // hook is passed so that the saved text records the colouring frames.
    for (auto& layer : d.doc.layers) {
        layer.stateMark = "0";
    }
    drawing::SaveOptions options;
    options.colouringFrame = ColouringFrameHook(d);
    return d.saveText(options).text;
}

} // namespace

TEST(ViewerShift, FromSettingsFiveNineAndTen) {
    drawing::St20 s;
    s[drawing::kSavedFrame] = "60!40!-30!-20";
    s[drawing::kColouringFrame] = "60!40!110!95";
    s[drawing::kDrawingFrame] = "80!50!100!90";
    // The shift is minus the saved frame's x and y, less how far the colouring frame lies past the
    // drawing frame: (30 - (110 - 100), 20 - (95 - 90)).
    EXPECT_EQ(ViewerShift(s), (drawing::PointF{30 - 10, 20 - 5}));
    s[drawing::kColouringFrame] = "0"; // no "!": four zeros
    s[drawing::kDrawingFrame] = "garbage!x";
    // Unreadable frames bring no correction, which leaves only the saved frame's (30, 20).
    EXPECT_EQ(ViewerShift(s), (drawing::PointF{30, 20}));
}

TEST(ReadViewerDrawing, ShiftsPointsAndReadsClicksAndTrailer) {
    drawing::DrawingDocument d = OneLayerDocument({Square(100, 100, 60)});
    d.clicks[0] = {ColourClick(30, 30, 0x0000FF)};
    const auto read = ReadViewerDrawing(savedText(d));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->layers.size(), 1u);
    // The square drawn at (100, 100) comes back with its first anchor at the origin.
    EXPECT_EQ(read->layers[0].paths[0].modelPoints[1], (drawing::PointF{0, 0}));
    EXPECT_EQ(read->layers[0].paths[0].modelPoints[4], (drawing::PointF{60, 0}));
    ASSERT_EQ(read->clicks[0].size(), 1u);
    EXPECT_EQ(read->clicks[0][0].colour, 0x0000FF);
    EXPECT_EQ(read->trailer.substr(0, 2), "-1");
    EXPECT_FALSE(ReadViewerDrawing(""));
    EXPECT_FALSE(ReadViewerDrawing("8<1\xA4x\xA4>")); // a number that fails to convert
}

TEST(ViewerRender, CanvasCropAndReduce) {
    drawing::DrawingDocument d = OneLayerDocument({Square(100, 100, 60)});
    d.clicks[0] = {ColourClick(30, 30, 0x0000FF)};
    const auto read = ReadViewerDrawing(savedText(d));
    ASSERT_TRUE(read);
    const auto out = ViewerRender(*read, 3);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->margin, 25);
    EXPECT_EQ(out->supersampled, QSize(330, 330)); // (60 + 2 x 25) x 3
    EXPECT_EQ(out->content.topLeft(), QPoint(74, 74));
    EXPECT_EQ(out->image.size(), ReducedSize(out->content.size(), 3));
    // The centre lies inside the square, which the click's colour 0x0000FF fills red.
    EXPECT_EQ(out->image.pixel(out->image.width() / 2, out->image.height() / 2), qRgb(255, 0, 0));
    const QImage shown = DisplayImage(out->image);
    // DisplayImage adds 20 pixels to each dimension and leaves white at the corner.
    EXPECT_EQ(shown.size(), out->image.size() + QSize(20, 20));
    EXPECT_EQ(shown.pixel(3, 3), qRgb(255, 255, 255));
}

TEST(ViewerRender, MarginFollowsThicknessAndTextHeight) {
    ViewerDrawing drawing;
    drawing.layers.resize(2);
    drawing.layers[0].thickness = 12;
    drawing.layers[1].paths = {Square(0, 0, 10)};
    // In these cases the margin is the largest of 25, the thickest layer (even a layer without
    // paths) and half the tallest text truncated: 31 beats 25, and 81 / 2 = 40 beats 31.
    EXPECT_EQ(ViewerMargin(drawing), 25);
    drawing.layers[0].thickness = 31;
    EXPECT_EQ(ViewerMargin(drawing), 31);
    drawing.layers[1].paths[0].style.measuredHeight = 81;
    EXPECT_EQ(ViewerMargin(drawing), 40);
}

TEST(ViewerRender, NothingLeftToDraw) {
    drawing::DrawingDocument d = OneLayerDocument({Square(100, 100, 60)});
    d.settings[0][drawing::kVisible] = "0";
    const auto read = ReadViewerDrawing(savedText(d));
    ASSERT_TRUE(read);
    // When the only layer is hidden, nothing is rendered.
    EXPECT_FALSE(ViewerRender(*read, 3));
}

TEST(ViewerRender, AllWhiteDrawingKeepsItsCanvas) {
    drawing::DrawingDocument d = OneLayerDocument({Square(100, 100, 60)});
    d.doc.layers[0].ownColour = 0xFFFFFF;
    d.settings[0][drawing::kOwnColourLines] = "1";
    const auto read = ReadViewerDrawing(savedText(d));
    ASSERT_TRUE(read);
    const auto out = ViewerRender(*read, 2);
    ASSERT_TRUE(out);
    // With every line white, nothing stands out, so the content is the whole canvas: (60 + 2 x 25)
    // x 2 = 220, reduced by 2 to 110.
    EXPECT_EQ(out->content, QRect(0, 0, 220, 220));
    EXPECT_EQ(out->image.size(), QSize(110, 110));
}

TEST(ViewerRender, WithoutColouringFrameTheSavedFrameGivesTheSize) {
    drawing::DrawingDocument d = OneLayerDocument({Square(100, 100, 60)});
    const std::string text = d.saveText({}).text; // no colouring frames recorded
    const auto read = ReadViewerDrawing(text);
    ASSERT_TRUE(read);
    const auto out = ViewerRender(*read, 1);
    ASSERT_TRUE(out);
    // Without recorded colouring frames, the saved frame gives the size: 60 + 2 x 25 = 110 at
    // factor 1.
    EXPECT_EQ(out->supersampled, QSize(110, 110));
    EXPECT_NEAR(out->image.width(), 63, 1);
}

namespace {

// A coloured square whose saved colouring frames (settings 9 and 10) claim
// side x side pixels: a file of a few hundred bytes that asks for a canvas
// of (side + 2m) k on each side.
ViewerDrawing hugeFrameDrawing(int side) {
    drawing::DrawingDocument d = OneLayerDocument({Square(100, 100, 60)});
    d.clicks[0] = {ColourClick(30, 30, 0x0000FF)};
    for (auto& layer : d.doc.layers) {
        layer.stateMark = "0";
    }
    drawing::SaveOptions options;
    options.colouringFrame = [side](const drawing::Calq&, int) {
        return drawing::RectValues{side, side, 0, 0};
    };
    const std::string text = d.saveText(options).text;
    EXPECT_LT(text.size(), 1000u);
    auto read = ReadViewerDrawing(text);
    EXPECT_TRUE(read);
    // If the text cannot be read, the helper returns an empty drawing after the failed
    // expectation.
    return read.value_or(ViewerDrawing{});
}

common::PixelBudget budgetOf(std::int64_t pixels) {
    common::PixelBudget budget;
    budget.mostPixels = pixels;
    return budget;
}

} // namespace

TEST(ViewerRender, LargestFactorWithinTheBudget) {
    const ViewerDrawing drawing = hugeFrameDrawing(200); // canvas side 250 at factor 1
    struct Case {
        std::int64_t budget;
        int factor; // chosen for a blur of 3
    };
    // The canvas is 250 x 250 per unit of factor, so factor 3 needs 562,500 pixels, factor 2 needs
    // 250,000 and factor 1 needs 62,500. Each budget takes the largest factor not above it, and
    // exactly 62,500 still fits.
    for (const Case c : {Case{1'000'000, 3}, Case{300'000, 2}, Case{200'000, 1}, Case{62'500, 1}}) {
        const auto out = ViewerRender(drawing, 3, nullptr, budgetOf(c.budget));
        ASSERT_TRUE(out) << c.budget;
        EXPECT_EQ(out->factor, c.factor) << c.budget;
        EXPECT_EQ(out->supersampled, QSize(250, 250) * c.factor) << c.budget;
        // The same picture as asking for that factor: only the factor changes.
        const auto asked = ViewerRender(drawing, c.factor);
        EXPECT_EQ(out->image, asked->image) << c.budget;
        EXPECT_EQ(out->content, asked->content) << c.budget;
    }
    // One pixel below the factor-1 canvas is refused.
    const auto refused = ViewerRender(drawing, 3, nullptr, budgetOf(62'499));
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.status, RenderStatus::TooLarge);
    EXPECT_NE(RenderRefusalText(refused.status).find("trop grand"), std::string::npos);
}

TEST(ViewerRender, HugeFramesAreRefusedNotAllocated) {
    // 10050 x 10050 even at factor 1: beyond 100 million pixels.
    const auto out = ViewerRender(hugeFrameDrawing(10000), 3);
    EXPECT_EQ(out.status, RenderStatus::TooLarge);
    EXPECT_EQ(RenderRefusalText(out.status),
              "le dessin est trop grand pour être affiché (plus de 100 millions de pixels)");
    // A side of two billion, whose area no 32-bit integer can hold, is also refused.
    EXPECT_EQ(ViewerRender(hugeFrameDrawing(2'000'000'000), 1).status, RenderStatus::TooLarge);
}

TEST(ViewerRender, ColouringFrameBeyondTheCanvasLowersTheFactor) {
    ViewerDrawing drawing = hugeFrameDrawing(200);
    // A damaged file: the layer's colouring frame far larger than the drawing.
    drawing.settings[0][drawing::kColouringFrame] = "950!950!0!0";
    const auto out = ViewerRender(drawing, 3, nullptr, budgetOf(1'000'000));
    ASSERT_TRUE(out);
    // 950 + 2 x 25 = 1000, so the colouring bitmaps alone take 1,000,000 pixels at factor 1, the
    // most this budget allows; factor 2 would need four times as many.
    EXPECT_EQ(out->factor, 1); // the colouring bitmaps are 1000 x 1000 at factor 1
    EXPECT_EQ(out->supersampled, QSize(250, 250));
    EXPECT_EQ(ViewerRender(drawing, 3, nullptr, budgetOf(999'999)).status, RenderStatus::TooLarge);
}
