/*
 * Checks three rules for each chooser target: which undo step its live changes register, whether
 * the colour is applied live, and whether it recolours the zone colouring. It then checks what
 * closing and cancelling a chooser session report to the caller.
 */
#include "editor/core/colour/chooser_session.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

TEST(ChooserTargets, LiveStepsAndReach) {
    struct Case {
        ChooserTarget target;
        int liveStep;
        bool live;
        bool recolours;
    };
    const Case cases[] = {
        {ChooserTarget::LayerTrace, 0, true, true},        {ChooserTarget::WorkArea, 0, true, false},
        {ChooserTarget::EveryCurrentTrace, 0, true, true}, {ChooserTarget::LayerBackgrounds, 33, true, false},
        {ChooserTarget::TextColour, 19, true, false},      {ChooserTarget::TextBorder, 23, true, false},
        {ChooserTarget::PrintFrame, 0, true, false},       {ChooserTarget::ColouringColour, 0, false, false},
    };
    for (const Case& c : cases) {
        const int code = static_cast<int>(c.target);
        EXPECT_EQ(LiveUndoStep(c.target), c.liveStep) << code;
        EXPECT_EQ(AppliedLive(c.target), c.live) << code;
        EXPECT_EQ(RecoloursColouring(c.target), c.recolours) << code;
    }
}

TEST(ChooserSession, CloseRegisters75UpToCode13OrRedrawsTheColouring) {
    struct Case {
        ChooserTarget target;
        bool colouringMode;
        int step;
        bool redraw;
        bool colourClicks;
    };
    // Outside colouring mode, LayerTrace and TextBorder register step 75 on close while
    // ExportFramePref registers none. In colouring mode, LayerTrace redraws the colouring instead
    // of registering a step, and ColouringColour starts colour clicks.
    const Case cases[] = {
        {ChooserTarget::LayerTrace, false, 75, false, false},
        {ChooserTarget::TextBorder, false, 75, false, false},
        {ChooserTarget::LayerTrace, true, 0, true, false},
        {ChooserTarget::ExportFramePref, false, 0, false, false},
        {ChooserTarget::ColouringColour, true, 0, false, true},
    };
    for (const Case& c : cases) {
        ChooserSession s;
        s.open(c.target, 255);
        s.setCurrent({1, 2, 3});
        const ChooserClose out = s.close(c.colouringMode);
        EXPECT_EQ(out.undoStep, c.step);
        EXPECT_EQ(out.redrawColouring, c.redraw);
        EXPECT_EQ(out.startColourClicks, c.colourClicks);
        EXPECT_EQ(out.colour, ValueOf({1, 2, 3}));
        EXPECT_FALSE(out.applyAgain);
        EXPECT_FALSE(s.isOpen());
        EXPECT_EQ(s.target(), ChooserTarget::LayerTrace); // the code goes back to 0
    }
}

TEST(ChooserSession, CancelPutsTheColourBeforeBack) {
    ChooserSession s;
    // A value holds red in its low byte: 255 + 128 × 65536 = 8388863 gives (255, 0, 128).
    s.open(ChooserTarget::MainGrid, 8388863);
    EXPECT_EQ(s.current(), (Rgb{255, 0, 128}));
    s.setCurrent({9, 9, 9});
    // Cancel reports the colour given at open, not the one set afterwards, with applyAgain so that
    // the caller puts it back. It still reports step 75.
    const ChooserClose out = s.cancel(false);
    EXPECT_TRUE(out.applyAgain);
    EXPECT_EQ(out.colour, 8388863);
    EXPECT_EQ(out.undoStep, 75);
}

} // namespace
