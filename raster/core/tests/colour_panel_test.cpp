/*
 * Checks the colour panel model: the front and back colours and which one the channel controls
 * edit. It covers Alt temporarily switching the edited colour, swapping and resetting, and the
 * colours painted along a bar and in the field. It also checks the slider's position arithmetic,
 * stepping by a click on the bar and clamping typed text to a byte.
 */
#include "raster/core/colour_panel_model.h"

#include <gtest/gtest.h>

using namespace raster;
using common::MakeColour;

TEST(ColourPanel, StartsBlackOnWhiteEditingTheFront) {
    ColourPanelModel panel;
    EXPECT_EQ(panel.front(), MakeColour(0, 0, 0));
    EXPECT_EQ(panel.back(), MakeColour(255, 255, 255));
    EXPECT_EQ(panel.edited(), EditedColour::Front);
}

TEST(ColourPanel, ChannelsGoToTheEditedColour) {
    ColourPanelModel panel;
    panel.setChannel(Channel::Red, 300); // clamped
    EXPECT_EQ(panel.front(), MakeColour(255, 0, 0));
    // After the back swatch is chosen, the channel readers report the back colour, which is still
    // white.
    panel.chooseSwatch(EditedColour::Back);
    EXPECT_EQ(panel.red(), 255);
    EXPECT_EQ(panel.green(), 255);
    panel.setChannel(Channel::Green, 10);
    EXPECT_EQ(panel.back(), MakeColour(255, 10, 255));
    EXPECT_EQ(panel.front(), MakeColour(255, 0, 0));
}

TEST(ColourPanel, AltEditsTheBackColourWithoutMovingTheFrame) {
    ColourPanelModel panel;
    panel.setAltHeld(true);
    EXPECT_EQ(panel.edited(), EditedColour::Back);
    EXPECT_EQ(panel.framed(), EditedColour::Front);
    panel.setAltHeld(false);
    EXPECT_EQ(panel.edited(), EditedColour::Front);
}

TEST(ColourPanel, SwapAndReset) {
    ColourPanelModel panel;
    panel.setChannels(1, 2, 3);
    panel.swapColours();
    EXPECT_EQ(panel.front(), MakeColour(255, 255, 255));
    EXPECT_EQ(panel.back(), MakeColour(1, 2, 3));
    EXPECT_EQ(panel.red(), 255);
    panel.resetColours();
    EXPECT_EQ(panel.front(), MakeColour(0, 0, 0));
    EXPECT_EQ(panel.back(), MakeColour(255, 255, 255));
}

TEST(ColourPanel, BarsAndField) {
    ColourPanelModel panel;
    panel.setChannels(10, 20, 30);
    // The bar replaces one channel with position / length x 255, so 75 / 150 x 255 = 127.5,
    // rounded to 128. The field sets green and blue and keeps red.
    EXPECT_EQ(panel.barColour(Channel::Red, 75, 150), MakeColour(128, 20, 30)); // 127.5 -> 128
    EXPECT_EQ(panel.barColour(Channel::Blue, 150, 150), MakeColour(10, 20, 255));
    EXPECT_EQ(panel.fieldColour(40, 200), MakeColour(10, 40, 200));
}

TEST(ColourPanel, SliderButtonArithmetic) {
    // The slider's left edge maps 50..200 onto 0..255, so 65 gives (65 - 50) x 255 / 150 = 25.5,
    // rounded to the even 26.
    EXPECT_EQ(SliderLeftToChannel(50), 0);
    EXPECT_EQ(SliderLeftToChannel(200), 255);
    EXPECT_EQ(SliderLeftToChannel(125), 128); // 127.5, ties to even
    EXPECT_EQ(SliderLeftToChannel(65), 26);   // 25.5
    EXPECT_EQ(ChannelToSliderLeft(255), 200);
    // In these cases a click moves the button 15 towards it. A step that would end past 200 or
    // below 50, such as 190 + 15 or 60 - 15, gives nullopt.
    EXPECT_EQ(BarClickLeft(100, 180), 115);
    EXPECT_EQ(BarClickLeft(100, 20), 85);
    EXPECT_EQ(BarClickLeft(190, 199), std::nullopt); // 205 would leave the bar
    EXPECT_EQ(BarClickLeft(60, 0), std::nullopt);
}

TEST(ColourPanel, TypedValuesAreClamped) {
    // Numbers outside the byte range clamp to 0 or 255, and text that isn't a number gives 0.
    EXPECT_EQ(ClampByteText("300"), 255);
    EXPECT_EQ(ClampByteText("-4"), 0);
    EXPECT_EQ(ClampByteText("abc"), 0);
    EXPECT_EQ(ClampByteText("17"), 17);
}
