/*
 * Checks how two typed lengths, each in pixels or millimetres, become the size of a new picture.
 * It also checks which sizes are refused, how a field is rewritten when its unit changes, which
 * keys a field keeps, and how an untitled document is named.
 */
#include "raster/core/new_image.h"

#include <gtest/gtest.h>

using namespace raster;

TEST(NewImage, SizesInPixelsAndMillimetres) {
    using U = LengthUnit;
    struct Case {
        const char* width;
        U widthUnit;
        const char* height;
        U heightUnit;
        QSize size;
    };
    // Empty fields stand for 500 by 600 in either unit. In millimetres, 500 and 600 times 3.7795
    // give 1889.8 and 2267.7, which round to 1890 and 2268.
    const Case cases[] = {
        {"", U::Pixels, "", U::Pixels, {500, 600}},
        {"100", U::Millimetres, "50", U::Millimetres, {378, 189}}, // 377.95 and 188.975
        {"640", U::Pixels, "10", U::Millimetres, {640, 38}},
        {"12.5", U::Pixels, "13.5", U::Pixels, {12, 14}}, // ties to even
        {"", U::Millimetres, "", U::Millimetres, {1890, 2268}},
    };
    for (const Case& c : cases) {
        const auto size = NewImageSize(c.width, c.widthUnit, c.height, c.heightUnit);
        ASSERT_TRUE(size) << c.width << " x " << c.height;
        EXPECT_EQ(*size, c.size) << c.width << " x " << c.height;
    }
}

// Four texts give no size: a zero width, a height of 0.2 that rounds to zero, a width of 40000,
// and a text with two points.
TEST(NewImage, RefusesSizesNoImageCanHave) {
    EXPECT_FALSE(NewImageSize("0", LengthUnit::Pixels, "10", LengthUnit::Pixels));
    EXPECT_FALSE(NewImageSize("10", LengthUnit::Pixels, "0.2", LengthUnit::Pixels));
    EXPECT_FALSE(NewImageSize("40000", LengthUnit::Pixels, "10", LengthUnit::Pixels));
    EXPECT_FALSE(NewImageSize("1.2.3", LengthUnit::Pixels, "10", LengthUnit::Pixels));
}

// The factor also works in reverse: 378 pixels divided by 3.7795 is 100.01, written as "100". An
// empty field stays empty.
TEST(NewImage, UnitChangeConvertsTheField) {
    EXPECT_EQ(ConvertLengthText("378", LengthUnit::Pixels, LengthUnit::Millimetres), "100");
    EXPECT_EQ(ConvertLengthText("100", LengthUnit::Millimetres, LengthUnit::Pixels), "378");
    EXPECT_EQ(ConvertLengthText("500", LengthUnit::Pixels, LengthUnit::Pixels), "500");
    EXPECT_EQ(ConvertLengthText("", LengthUnit::Pixels, LengthUnit::Millimetres), "");
}

// Digits, the point and backspace (8) pass unchanged; every other character shown becomes '0'.
TEST(NewImage, KeyFilterTurnsOtherCharactersIntoZero) {
    EXPECT_EQ(NewImageKeyFilter('7'), '7');
    EXPECT_EQ(NewImageKeyFilter('.'), '.');
    EXPECT_EQ(NewImageKeyFilter(8), 8);
    EXPECT_EQ(NewImageKeyFilter('a'), '0');
    EXPECT_EQ(NewImageKeyFilter(','), '0');
}

TEST(NewImage, UntitledNameCarriesItsNumber) {
    EXPECT_EQ(UntitledPath(1), "Sans titre 1");
    EXPECT_EQ(UntitledPath(12), "Sans titre 12");
}
