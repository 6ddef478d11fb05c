/*
 * Tests the current colour's conversions between values and red, green and blue bytes. It also
 * covers parsing of typed component text, slider drags with and without the lock, picking green
 * and blue in the colour field and where that field's cross sits, and drawing the field image.
 */
#include "editor/core/colour/current_colour.h"

#include "editor/core/colour/colour_field.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

TEST(CurrentColour, ValuesAreRedGreenBlueBytes) {
    EXPECT_EQ(ValueOf({255, 0, 128}), 8388863);
    EXPECT_EQ(RgbOf(8388863), (Rgb{255, 0, 128}));
}

TEST(CurrentColour, TypedFieldsClampAndFollowTheLock) {
    struct Case {
        const char* text;
        int value;
    };
    // Results are kept within 0 to 255, and an overflowing digit string gives 255. Any text that
    // is not wholly a number gives 0, including trailing letters such as "12a", but surrounding
    // spaces are accepted.
    const Case cases[] = {
        {"12", 12}, {"255", 255}, {"256", 255}, {"300", 255}, {"-5", 0},
        {"abc", 0}, {"", 0},      {"12a", 0},   {" 7 ", 7},   {"99999999999999999999", 255}};
    for (const Case& c : cases) {
        EXPECT_EQ(TypedComponentValue(c.text), c.value) << c.text;
    }
    const Rgb start{10, 20, 30};
    EXPECT_EQ(SetComponent(start, Component::Green, TypedComponentValue("200"), false), (Rgb{10, 200, 30}));
    // With the lock on, typing 200 in the green field sets (200, 200, 200).
    EXPECT_EQ(SetComponent(start, Component::Green, TypedComponentValue("200"), true), (Rgb{200, 200, 200}));
}

TEST(CurrentColour, SliderDragsWithAndWithoutTheLock) {
    struct Case {
        Rgb start;
        Component slider;
        int delta;
        bool locked;
        Rgb expected;
    };
    // Unlocked, only the dragged component moves and it is clamped, as with blue 250 + 20 giving
    // 255. Locked, all three move by one step cut to the tightest room: green at 250 allows only
    // +5 of +30, and blue at 5 allows only -5 of -30.
    const Case cases[] = {
        {{10, 20, 30}, Component::Red, 5, false, {15, 20, 30}},
        {{10, 20, 250}, Component::Blue, 20, false, {10, 20, 255}},
        {{10, 20, 30}, Component::Red, 5, true, {15, 25, 35}},
        // A locked slider whose partner is at 255 does not move upwards.
        {{100, 255, 50}, Component::Red, 30, true, {100, 255, 50}},
        // Limited so that none leaves 0 to 255.
        {{100, 250, 50}, Component::Red, 30, true, {105, 255, 55}},
        {{100, 250, 5}, Component::Green, -30, true, {95, 245, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DragSlider(c.start, c.slider, c.delta, c.locked), c.expected);
    }
}

// In the field, x sets green and y sets blue. A point outside 0 to 255 leaves the colour
// unchanged. The cross sits 4 pixels up and left of the picked point: 100 - 4 = 96.
TEST(CurrentColour, FieldPicksGreenAndBlueInsideOnly) {
    const Rgb start{40, 1, 2};
    EXPECT_EQ(PickInField(start, 100, 200), (Rgb{40, 100, 200}));
    EXPECT_EQ(PickInField(start, 256, 10), start);
    EXPECT_EQ(PickInField(start, 10, -1), start);
    EXPECT_EQ(FieldCrossPosition({40, 100, 200}), (FieldPoint{96, 196}));
}

// The image is 256 × 256, with red fixed for the whole field, green equal to x and blue equal to
// y.
TEST(ColourField, PixelIsRedXY) {
    QImage field;
    DrawColourField(field, 77);
    ASSERT_EQ(field.size(), QSize(256, 256));
    EXPECT_EQ(field.pixel(0, 0), qRgb(77, 0, 0));
    EXPECT_EQ(field.pixel(13, 200), qRgb(77, 13, 200));
    EXPECT_EQ(field.pixel(255, 255), qRgb(77, 255, 255));
    DrawColourField(field, 0);
    EXPECT_EQ(field.pixel(13, 200), qRgb(0, 13, 200));
}

} // namespace
