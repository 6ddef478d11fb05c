/*
 * Checks several small helpers: splitting colour integers into bytes, file base names, key filters
 * for number fields, rounding and integer division with their edge values, and splitting or
 * joining fields on a separator.
 */
#include "common/file_names.h"
#include "common/key_filters.h"
#include "common/rgb.h"
#include "common/rounding.h"
#include "common/text_fields.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

using namespace common;

TEST(Rgb, BytesAreBlueGreenRed) {
    // 0xFF0000 gives blue 255 and red 0, so red sits in the lowest byte. As 0x123456 shows,
    // RgbBytes lists blue first, and the top byte is dropped, so 0xFF000000 gives black.
    const RgbBytes blue = ColorToRgbBytes(16711680);
    EXPECT_EQ(blue, MakeRgbBytes(0, 0, 255));
    EXPECT_EQ(blue.blue, 255);
    EXPECT_EQ(blue.red, 0);
    EXPECT_EQ(ColorToRgbBytes(0x00123456), (RgbBytes{0x12, 0x34, 0x56}));
    EXPECT_EQ(ColorToRgbBytes(0xFF000000), MakeRgbBytes(0, 0, 0));
}

TEST(Rgb, SameRgbIgnoresTheHighByte) {
    // Only the low 24 bits are compared.
    EXPECT_TRUE(SameRgb(0x01ABCDEF, 0x7FABCDEF));
    EXPECT_FALSE(SameRgb(0x00ABCDEF, 0x00ABCDEE));
}

TEST(FileBaseName, Cases) {
    // The base name is the last part after either '/' or '\\', with only its last extension
    // removed. A dot in a folder name is not taken as an extension.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/lesvtg/lion.vtg", "lion"},
        {"C:\\dessins\\aigle.bis.vtg", "aigle.bis"},
        {"sans-extension", "sans-extension"},
        {"/a.b/c", "c"},
        {"", ""},
    };
    for (const auto& [path, base] : cases) {
        EXPECT_EQ(FileBaseName(path), base) << path;
    }
}

TEST(DigitKeyFilter, KeepsDigitsBackspaceAndEnterOnly) {
    for (int k = 0; k < 256; ++k) {
        const char key = static_cast<char>(k);
        const bool kept = (k >= '0' && k <= '9') || k == 8 || k == 13;
        // Every other value becomes '\0', including the high bytes produced by the char cast.
        EXPECT_EQ(DigitKeyFilter(key), kept ? key : '\0') << k;
    }
}

TEST(SignedDecimalKeyFilter, SignAndEitherSeparator) {
    for (int k = 0; k < 256; ++k) {
        const char key = static_cast<char>(k);
        const bool kept = (k >= '0' && k <= '9') || k == 8 || k == 13 || k == '.' || k == '-';
        // A comma is turned into '.', so either separator types a point.
        const char expected = k == ',' ? '.' : kept ? key : '\0';
        EXPECT_EQ(SignedDecimalKeyFilter(key), expected) << k;
    }
}

TEST(NumberFieldKey, DecimalPointAndReplacementFollowTheField) {
    struct Case {
        char key;
        bool decimalPoint;
        char other;
        char entered;
    };
    // The columns are the key, whether the field takes a decimal point, the replacement for
    // refused keys, and what is entered. '.' is entered only where a decimal point is allowed, and
    // a comma never counts as one. Other refused keys, tab and 0xE9 included, give the
    // replacement, which may be '\0'.
    const Case cases[] = {
        {'7', false, '0', '7'},    {'.', false, '0', '0'}, {'.', true, '1', '.'},   {',', true, '1', '1'},
        {'a', true, '\0', '\0'},   {8, false, '0', 8},     {13, true, '1', 13},     {9, true, '0', '0'},
        {'\xE9', false, '0', '0'}, {'-', false, '1', '1'}, {' ', true, '\0', '\0'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFieldKey(c.key, c.decimalPoint, c.other), c.entered)
            << int(c.key) << " point " << c.decimalPoint;
    }
}

TEST(Rounding, HalfEvenTruncationAndDiv) {
    // Halves go to the even neighbour (2.5 to 2, -3.5 to -4). Values past the int range saturate
    // to INT_MAX or INT_MIN, and NaN gives 0. 0.49999999999999994, the largest double below 0.5,
    // must give 0, whereas adding 0.5 and flooring would give 1.
    const std::pair<double, int> halfEven[] = {{0.5, 0},
                                               {1.5, 2},
                                               {2.5, 2},
                                               {-2.5, -2},
                                               {-3.5, -4},
                                               {2.4999, 2},
                                               {-0.6, -1},
                                               {1e300, INT_MAX},
                                               {-1e300, INT_MIN},
                                               // near the edges of the fast path and of int
                                               {0.49999999999999994, 0},
                                               {-0.5, 0},
                                               {1e-300, 0},
                                               {2147483646.5, 2147483646},
                                               {2147483647.4, INT_MAX},
                                               {2147483647.5, INT_MAX},
                                               {-2147483646.5, -2147483646},
                                               {-2147483647.5, INT_MIN},
                                               {-2147483648.6, INT_MIN},
                                               {std::nan(""), 0}};
    for (const auto& [v, r] : halfEven) {
        EXPECT_EQ(RoundHalfEven(v), r) << v;
    }
    EXPECT_EQ(Truncate(-2.7), -2);
    EXPECT_EQ(Truncate(2.7), 2);
    // Div truncates toward zero, so -7 / 2 is -3. Division by zero and INT_MIN / -1, whose true
    // result does not fit in an int, both give 0.
    EXPECT_EQ(Div(-7, 2), -3);
    EXPECT_EQ(Div(7, -2), -3);
    EXPECT_EQ(Div(5, 0), 0);
    EXPECT_EQ(Div(INT_MIN, -1), 0);
}

TEST(TextFields, SplitAndJoin) {
    // An empty text still gives one empty field, and a trailing separator adds an empty last
    // field.
    EXPECT_EQ(SplitFields("", '!'), (std::vector<std::string>{""}));
    EXPECT_EQ(SplitFields("a!", '!'), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(SplitFields("1!2!3", '!'), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(JoinFields(std::vector<std::string>{"a", "", "b"}, '$'), "a$$b");
}
