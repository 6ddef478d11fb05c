/*
 * Checks the number text helpers. FormatFixed writes a value with a given count of significant
 * digits, a count of decimals and a chosen separator, and switches to exponent form once the
 * integer part needs more digits than the precision. ParseDecimal and ParseInt32 read text back
 * and refuse anything partial, out of range or not finite. A random sweep compares FormatFixed
 * with printf's "%.3f" below ten thousand.
 */
#include "common/number_text.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

using namespace common;

TEST(FormatFixed, DrawingCoordinates) {
    // precision 7, 3 decimals: the form of every floating value in a drawing file.
    const std::pair<double, const char*> cases[] = {
        {0, "0.000"},
        {1.5, "1.500"},
        {-12.25, "-12.250"},
        {0.0004, "0.000"},
        {-0.0004, "0.000"},
        {0.0005, "0.001"},
        {1234.56789, "1234.568"},
        {12345.6789, "12345.680"},  // seventh significant digit is the last one kept
        {123456.789, "123456.800"},
        {1234567.89, "1234568.000"},
        {9999999.4, "9999999.000"},
        {12345678.0, "1.234568E+07"},
        {-0.5, "-0.500"},
    };
    for (const auto& [v, text] : cases) {
        // Digits past the precision are zeroed rather than dropped. 12345.6789 is rounded at its
        // seventh significant digit to 12345.68 and then padded to three decimals. -0.0004 rounds
        // to zero and loses its sign.
        EXPECT_EQ(FormatFixed(v, 7, 3, '.'), text) << v;
    }
    EXPECT_EQ(FormatFixed(-3.25, 7, 3, ','), "-3,250");
}

TEST(FormatFixed, MemoryFigures) {
    // precision 5, 1 decimal.
    EXPECT_EQ(FormatFixed(15923.44, 5, 1, '.'), "15923.0");
    EXPECT_EQ(FormatFixed(812.345, 5, 1, ','), "812,3");
    // Six integer digits exceed the precision of 5, so the exponent form is used, with four digits
    // after the point.
    EXPECT_EQ(FormatFixed(123456.7, 5, 1, '.'), "1.2346E+05");
}

TEST(ParseDecimal, AcceptsEitherSeparator) {
    const std::pair<const char*, double> ok[] = {
        {"1.5", 1.5}, {"1,5", 1.5}, {"-0,250", -0.25}, {" 3 ", 3}, {"+2", 2}, {"1.234568E+07", 12345680},
        {"5.", 5},    {",5", 0.5},
    };
    for (const auto& [text, v] : ok) {
        ASSERT_TRUE(ParseDecimal(text).has_value()) << text;
        EXPECT_DOUBLE_EQ(*ParseDecimal(text), v) << text;
    }
    // Among the refused texts are a second separator, hexadecimal, infinity, NaN, an overflow to
    // 1e999 and extra text after a space.
    for (const char* bad : {"", "-", ".", "1,5,0", "1.5.0", "abc", "inf", "nan", "1e", "1e999", "0x10", "1 2"}) {
        EXPECT_FALSE(ParseDecimal(bad).has_value()) << bad;
    }
}

TEST(ParseInt32, Cases) {
    EXPECT_EQ(ParseInt32("42"), 42);
    EXPECT_EQ(ParseInt32("-7"), -7);
    EXPECT_EQ(ParseInt32(" 16711680 "), 16711680);
    EXPECT_EQ(ParseInt32("-2147483648"), INT32_MIN);
    // "2147483648" is one past INT32_MAX and is refused, while "-2147483648" above is accepted.
    for (const char* bad : {"", "2147483648", "1.0", "1,0", "x", "+-1", "12a", "--1"}) {
        EXPECT_FALSE(ParseInt32(bad).has_value()) << bad;
    }
}

TEST(FormatFixed, AgreesWithCorrectRoundingEverywhereBelowTenThousand) {
    // Below 10^4 at precision 7 and 3 decimals the text is printf's "%.3f"
    // (correctly rounded, ties to even on the exact binary value).
    std::uint64_t state = 42;
    // A 64-bit linear congruential generator with a fixed seed keeps runs repeatable. The top 53
    // bits of its state, divided by 2^53, give a double in [0, 1).
    const auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 11;
    };
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i) {
        // The values are scaled to lie between -10000 and 10000.
        values.push_back((static_cast<double>(next()) / (1ULL << 53) - 0.5) * 2e4);
    }
    for (int k = -4000; k < 4000; ++k) {
        // k / 16 gives exact binary values such as 0.0625, whose fourth decimal is a 5, so ties to
        // even are exercised. k / 2000 gives values near half a thousandth that are not exact.
        values.push_back(k / 16.0);    // exact ties at the third decimal
        values.push_back(k / 2000.0);  // near ties
        values.push_back(k * 1.0005);
    }
    for (double v : values) {
        if (std::fabs(v) >= 1e4) {
            continue;
        }
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.3f", v);
        std::string expected = buffer;
        // printf keeps the minus sign when a negative value rounds to zero, while FormatFixed
        // writes a plain zero.
        if (expected == "-0.000") {
            expected = "0.000";
        }
        ASSERT_EQ(FormatFixed(v, 7, 3, '.'), expected) << v;
    }
}
