/*
 * Tests which layers a command works on, the layer options, the trace display style written to and
 * read from each layer, and the frames for proportional positioning of the working set.
 * WorkingLayers gives every layer, the current layer's group, or the current layer alone. The
 * frames and handles are derived from the layers' path extents.
 */
#include "editor/core/layers/layer_scope.h"
#include "editor/core/layers/proportional_frames.h"
#include "editor/core/layers/trace_display.h"
#include "layer_fixtures.h"

using namespace editor;
using namespace editor::testing;

namespace {

TEST(WorkingLayers, FollowTheLayerOptions) {
    drawing::DrawingDocument d = Layers(4);
    Group(d, {1, 3});
    d.setCurrentLayer(3);
    EXPECT_EQ(WorkingLayers(d, {true, false}), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(WorkingLayers(d, {false, true}), (std::vector<int>{1, 3}));
    EXPECT_EQ(WorkingLayers(d, {}), (std::vector<int>{3}));
    d.setCurrentLayer(2);
    // With the current layer 2 outside any group, the associated option leaves just layer 2.
    EXPECT_EQ(WorkingLayers(d, {false, true}), (std::vector<int>{2}));
}

TEST(LayerOptions, CheckingOneUnchecksTheOther) {
    LayerOptions o = WithAllLayers({}, true);
    EXPECT_TRUE(o.allLayers);
    o = WithAssociatedLayers(o, true);
    EXPECT_FALSE(o.allLayers);
    EXPECT_TRUE(o.associatedLayers);
    o = WithAllLayers(o, false); // unchecking leaves the other
    EXPECT_TRUE(o.associatedLayers);
}

TEST(TraceDisplay, WritesEveryLayersStyleWithWidthsKeptWithinOneToThirty) {
    drawing::DrawingDocument d = Layers(2);
    // The fields are the other and associated colours, then the current, associated and other
    // widths. The written text orders the widths current, other, associated, and clamps 45 to 30
    // and 0 to 1.
    ApplyTraceDisplay(d, {8421504, 255, 3, 0, 45});
    for (const drawing::Calq& layer : d.doc.layers) {
        // The literal is split after each \xA7 so the digits that follow are not read as part of
        // the hex escape.
        EXPECT_EQ(layer.s[drawing::kDisplayStyle], "8421504\xA7"
                                                   "255\xA7"
                                                   "3\xA7"
                                                   "30\xA7"
                                                   "1");
    }
}

TEST(TraceDisplay, ReadsBackWhatItWroteAndDefaultsTheRest) {
    const TraceDisplay written{.otherLayersColour = 8421504,
                               .associatedLayersColour = 255,
                               .currentWidth = 3,
                               .associatedWidth = 30,
                               .otherWidth = 7};
    const TraceDisplay read = ReadTraceDisplay(TraceDisplayText(written));
    EXPECT_EQ(read.otherLayersColour, 8421504);
    EXPECT_EQ(read.associatedLayersColour, 255);
    EXPECT_EQ(read.currentWidth, 3);
    EXPECT_EQ(read.otherWidth, 7);
    EXPECT_EQ(read.associatedWidth, 30);
    // A short or broken style: the missing colours are 0, the widths 1 and kept within 1..30.
    const TraceDisplay partial = ReadTraceDisplay("x\xA7"
                                                  "12\xA7"
                                                  "0\xA7"
                                                  "99");
    EXPECT_EQ(partial.otherLayersColour, 0);
    EXPECT_EQ(partial.associatedLayersColour, 12);
    EXPECT_EQ(partial.currentWidth, 1);
    EXPECT_EQ(partial.otherWidth, 30);
    EXPECT_EQ(partial.associatedWidth, 1);
}

TEST(ProportionalPositioning, FramesOfTheWorkingSet) {
    drawing::DrawingDocument d = Drawing({{10, 20, 0, 0}, {30, 40, 100, 50}, {20, 10, 200, 300}});
    d.setCurrentLayer(0);
    // With neither option set, the working set is the current layer only and no frames are
    // returned.
    EXPECT_FALSE(ProportionalPositioningFrames(d, {}).has_value());
    Group(d, {0, 1});
    const auto frames = ProportionalPositioningFrames(d, {false, true});
    ASSERT_TRUE(frames.has_value());
    EXPECT_EQ(frames->layers, (std::vector<int>{0, 1}));
    // Each layer frame is its rectangle grown by 2 on every side, given as width, height, left,
    // top: 10 x 20 at (0, 0) becomes 14 x 24 at (-2, -2).
    EXPECT_EQ(frames->layerFrames, (std::vector<drawing::RectValues>{{14, 24, -2, -2}, {34, 44, 98, 48}}));
    // The overall frame spans the unpadded rectangles from (0, 0) to (130, 90), the second
    // rectangle ending at 100 + 30 and 50 + 40.
    EXPECT_EQ(frames->overall, (drawing::RectValues{130, 90, 0, 0}));
    // The handles are the overall frame's corners and side midpoints, row by row, without the
    // centre.
    const std::array<drawing::PointI, 8> handles{
        {{0, 0}, {65, 0}, {130, 0}, {0, 45}, {130, 45}, {0, 90}, {65, 90}, {130, 90}}};
    EXPECT_EQ(frames->handles, handles);
}

} // namespace
