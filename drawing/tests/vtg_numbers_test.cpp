/*
 * Tests the drawing format's fast decimal scanner, reader and float writer against slower
 * references, comparing raw bits so that the sign of zero counts. ScanVtgDecimal is matched with
 * plainScan on random texts cut at random points. ParseVtgDecimal is matched with
 * common::ParseDecimal on fixed cases, random numbers and texts from FormatVtgFloat.
 * AppendVtgFloat is matched with common::AppendFixed on fixed values, random values and values
 * around halves, using both separators.
 */
#include "drawing/vtg_numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using drawing::ParseVtgDecimal;

namespace {

// Same value and same bits (the sign of zero included) as the general reader.
void expectSameAsGeneralReader(const std::string& text) {
    // Both readers must refuse the same texts, and a value is compared by its bits, so 0 and -0
    // differ.
    const auto fast = ParseVtgDecimal(text);
    const auto general = common::ParseDecimal(text);
    ASSERT_EQ(fast.has_value(), general.has_value()) << text;
    if (fast) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*fast), std::bit_cast<std::uint64_t>(*general)) << text;
    }
}

// The scan of a drawing's decimal, one character at a time: where it stops
// and the value it gives.
const char* plainScan(const char* p, const char* end, double& value) {
    // An optional '-', then digits with at most one ',' or '.', ending at the first other
    // character, which is where the scan stops. A second separator also ends it, so "1,2,3" stops
    // at the second comma with 1.2.
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool separator = false;
    for (; p != end; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits = digits * 10 + static_cast<unsigned>(*p - '0');
            ++count;
            decimals += separator ? 1 : 0;
        } else if ((*p == ',' || *p == '.') && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    // A text is refused when it has no digits, more than fifteen digits, or a separator with no
    // digit after it ("5,") or none before it ("-,5", where decimals equals count).
    if (count == 0 || count > 15 || (separator && (decimals == 0 || decimals == count))) {
        return nullptr;
    }
    // At most fifteen digits fit a double exactly, so the value comes from a single division, for
    // example "12,5" gives 125 / 10 = 12.5.
    value = static_cast<double>(digits) / std::pow(10.0, decimals);
    // The sign is applied after the division, so "-0" gives negative zero.
    value = negative ? -value : value;
    return p;
}

} // namespace

TEST(VtgNumbers, ScanStopsAndReadsAsThePlainScan) {
    // Numbers of every length with one, two or no separators, followed by
    // the bytes that may come next (high ones included), cut anywhere.
    const std::string next = "0123456789,.-\xA4)(}x \xCA\xF9\xFF";
    std::mt19937_64 random(3);
    std::uniform_int_distribution<int> length(0, 12), nextByte(0, static_cast<int>(next.size()) - 1),
        digit(0, 9), shape(0, 5);
    for (int i = 0; i < 300000; ++i) {
        // About one text in six starts with '-', and there are one to three digit parts joined by
        // ',' or '.'.
        std::string text = shape(random) == 0 ? "-" : "";
        for (int part = 0, parts = 1 + shape(random) / 2; part < parts; ++part) {
            if (part > 0) {
                text += shape(random) % 2 ? ',' : '.';
            }
            // Each part gets length / (parts + 1) digits, which is at most 12 / 2 = 6.
            for (int d = length(random) / (parts + 1); d > 0; --d) {
                text += static_cast<char>('0' + digit(random));
            }
        }
        // Up to twelve bytes that may follow a number come next. The whole text is then cut to at
        // most 2 to 14 characters, which can land inside the number.
        for (int t = length(random); t > 0; --t) {
            text += next[static_cast<size_t>(nextByte(random))];
        }
        text.resize(std::min(text.size(), static_cast<size_t>(length(random) + 2)));
        const char* const end = text.data() + text.size();
        double fast = 0, plain = 0;
        const char* fastStop = drawing::ScanVtgDecimal(text.data(), end, fast);
        const char* plainStop = plainScan(text.data(), end, plain);
        // The two stops must be the same pointer, and both are null when the text is refused.
        ASSERT_EQ(fastStop, plainStop) << text;
        if (fastStop) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(plain)) << text;
        }
    }
}

// Fixed texts cover both separators, signs, zeros of both signs, lengths around the fifteen-digit
// limit, exponents, spaces and stray characters. Only agreement with the general reader is
// checked.
TEST(VtgNumbers, DecimalsReadAsTheGeneralReaderReadsThem) {
    const char* cases[] = {
        "0",
        "-0",
        "0,000",
        "-0,000",
        "0.000",
        "12",
        "-12",
        "123,456",
        "-123.456",
        "0,1",
        "0,3",
        "1,005",
        "007,250",
        "999999999999999",
        "9999999999999999",
        "123456789012,345",
        "1234567890123,456",
        "0,000000000000001",
        "-0,0000000000000001",
        "9007199254740993",
        "2,675",
        "4,35",
        "1e3",
        "1,5E-2",
        "+1,5",
        "+-1",
        "--1",
        "",
        "-",
        ",",
        ".5",
        "5.",
        "-,5",
        "1,2,3",
        "1.2.3",
        " 1,5",
        "1,5 ",
        "1 5",
        "abc",
        "1,5x",
        "12345678,9",
        "0,1234567890123",
        "0,12345678901234",
        "-99999,999",
    };
    for (const char* text : cases) {
        expectSameAsGeneralReader(text);
    }
}

TEST(VtgNumbers, RandomDecimalsAsDrawingsWriteThem) {
    std::mt19937_64 random(21);
    std::uniform_int_distribution<int> digitCount(1, 17), decimalCount(0, 8), sign(0, 1), digit(0, 9);
    for (int i = 0; i < 200000; ++i) {
        std::string text = sign(random) ? "-" : "";
        // One to seventeen whole digits let many numbers run past the fifteen-digit limit,
        // followed by zero to eight decimals.
        const int whole = digitCount(random), decimals = decimalCount(random);
        for (int d = 0; d < whole; ++d) {
            text += static_cast<char>('0' + digit(random));
        }
        if (decimals > 0) {
            text += sign(random) ? ',' : '.';
            for (int d = 0; d < decimals; ++d) {
                text += static_cast<char>('0' + digit(random));
            }
        }
        expectSameAsGeneralReader(text);
    }
    // Values as the writer formats them.
    std::uniform_real_distribution<double> value(-10000, 10000);
    for (int i = 0; i < 100000; ++i) {
        // Texts exactly as the writer formats them, with the separator alternating.
        expectSameAsGeneralReader(drawing::FormatVtgFloat(value(random), i % 2 ? ',' : '.'));
    }
}

TEST(VtgNumbers, FloatsWrittenAsTheGeneralFormatterWritesThem) {
    std::vector<double> values = {0.0,    -0.0,     0.0004,    -0.0004,   0.0005,   -0.0005,   0.0015,
                                  2.675,  1.0005,   9999.9994, 9999.9995, 9999.999, 10000,     -10000,
                                  1e-300, 123456.7, 1e7,       -1e12,     1e300,    4503599.5, 1234.5675,
                                  0.1,    -0.1,     0.3,       1.0 / 3,   -2.0 / 3, 999.99951, 5e-324};
    // NaN and both infinities must also be written the same way by both writers.
    values.push_back(std::numeric_limits<double>::quiet_NaN());
    values.push_back(std::numeric_limits<double>::infinity());
    values.push_back(-std::numeric_limits<double>::infinity());
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> wide(-20000, 20000), narrow(-2, 2);
    for (int i = 0; i < 200000; ++i) {
        values.push_back(i % 2 ? wide(random) : narrow(random));
        // Exact halves of thousandths and their neighbours.
        const double tie = std::round(wide(random) * 1000) / 1000 + 0.0005;
        values.push_back(tie);
        values.push_back(std::nextafter(tie, 0.0));
    }
    for (const double v : values) {
        for (const char separator : {',', '.'}) {
            // Both writers append to a non-empty string, so the comparison also covers the text
            // already there.
            std::string fast = "x", general = "x";
            drawing::AppendVtgFloat(fast, v, separator);
            common::AppendFixed(general, v, 7, 3, separator);
            ASSERT_EQ(fast, general) << v;
        }
    }
}
