/*
 * Parses and formats numbers in texts that may use either a comma or a point as decimal mark,
 * whatever the process locale. The parsers trim spaces, check the whole text by hand, then give a
 * normalised copy to std::from_chars, which ignores the locale. AppendFixed first tries
 * appendFastFixed, an integer path for small precisions, and otherwise uses correctly rounded
 * std::to_chars, cutting decimals to limit significant digits and switching to scientific form
 * when the integer part alone exceeds the precision. UserDecimalSeparator reads the user's locale
 * once without changing the process's.
 */
#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace common {
namespace {

// Only the space character is trimmed; tabs and line breaks make the text invalid.
std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    text = trimSpaces(text);
    // from_chars refuses a leading '+', so it is removed here; "+-5" is refused rather than read
    // as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out-of-range values give an error and trailing characters leave end short, so "2147483648"
    // and "12a" both give nothing.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
    text = trimSpaces(text);
    // A trimmed text longer than 400 characters is refused before any copy is built.
    if (text.size() > 400) {
        return std::nullopt;
    }
    // Accept exactly: sign? digits* (sep digits*)? (e sign? digits+)? with at
    // least one mantissa digit.
    std::string normal;
    normal.reserve(text.size());
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            // '+' is dropped since from_chars does not accept it.
            normal += '-';
        }
        ++i;
    }
    int mantissaDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        normal += text[i++];
        ++mantissaDigits;
    }
    if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
        // Either mark becomes '.', the only one from_chars reads: "3,5" becomes "3.5"; ".5" and
        // "5." are accepted.
        normal += '.';
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            normal += text[i++];
            ++mantissaDigits;
        }
    }
    // A lone sign or mark such as "-" or "," has no digit and is refused.
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            normal += text[i++];
        }
        int exponentDigits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            normal += text[i++];
            ++exponentDigits;
        }
        // "1e" and "1e+" are refused rather than read as 1.
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // An exponent beyond the double range, such as "1e400", is refused.
    if (ec != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

namespace {

// Digits before the decimal point of a fixed-notation text ("0.5" has none).
int integerDigits(std::string_view fixed) {
    // "123.45" gives 3 and "0.5" gives 0; with no point, substr keeps the whole text, so "7" gives
    // 1.
    const size_t point = fixed.find('.');
    const std::string_view whole = fixed.substr(0, point);
    return whole == "0" ? 0 : static_cast<int>(whole.size());
}

std::string toFixed(double magnitude, int decimals) {
    // When the text does not fit, to_chars reports an error and empty text is returned.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The common case without to_chars: a value whose integer part leaves room
// for every decimal, scaled to a whole number and appended to `out`.
// Declines values too close to a rounding tie, where the scaled double may
// sit on the wrong side.
bool appendFastFixed(std::string& out, double value, int precision, int digits, char separator) {
    static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double magnitude = std::fabs(value);
    // Takes 0 to 6 decimals and at most 9 integer digits with |value| below 10^(precision -
    // digits), so scaled stays below 10^15, where a double holds whole numbers exactly; NaN and
    // infinities fail the comparison.
    if (digits < 0 || digits > 6 || precision - digits < 0 || precision - digits > 9 ||
        !(magnitude < kPowers[precision - digits])) {
        return false;
    }
    const double scaled = magnitude * kPowers[digits];
    // A fraction within 1e-6 of one half goes to the exact path instead: 2.675 with 2 decimals
    // scales to about 267.5 and is declined.
    if (std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-6) {
        return false;
    }
    // Ties never reach here, so the tie-breaking rule of nearbyint never decides a digit.
    const auto whole = static_cast<std::uint64_t>(std::nearbyint(scaled));
    const auto unit = static_cast<std::uint64_t>(kPowers[digits]);
    const std::uint64_t integerPart = whole / unit;
    // Precision 3, 2 decimals, 9.996: scaled 999.6 rounds to 1000, integer part 10 reaches 10^1,
    // so the exact path handles it.
    if (integerPart >= static_cast<std::uint64_t>(kPowers[precision - digits])) {
        return false; // rounding carried into one more integer digit
    }
    char buffer[32];
    char* end = buffer;
    // A value rounding to zero gets no sign: -0.001 with 2 decimals gives "0.00".
    if (value < 0 && whole != 0) {
        *end++ = '-';
    }
    end = std::to_chars(end, buffer + sizeof buffer, integerPart).ptr;
    if (digits > 0) {
        *end++ = separator;
        std::uint64_t fraction = whole % unit;
        // Filled right to left so leading zeros stay: fraction 5 with 2 decimals gives "05".
        for (int i = digits - 1; i >= 0; --i) {
            end[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        end += digits;
    }
    out.append(buffer, end);
    return true;
}

} // namespace

void AppendFixed(std::string& out, double value, int precision, int digits, char separator) {
    if (appendFastFixed(out, value, precision, digits, separator)) {
        return;
    }
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    const double magnitude = std::fabs(value);
    // Correctly rounded conversion: exact on every value.
    std::string text = toFixed(magnitude, digits);
    int whole = integerDigits(text);
    // Precision 4, 2 decimals, 123.456: "123.46" has 3 integer digits, so decimals become 1,
    // giving "123.5", padded to "123.50".
    if (whole > precision - digits && whole <= precision) {
        // Fewer decimals so that at most `precision` digits are significant;
        // the rest are written as zeros.
        const int decimals = precision - whole;
        text = toFixed(magnitude, decimals);
        // Recomputed because rounding can add a digit: 9999.7 at precision 4 with 1 decimal
        // becomes "10000.0", which then goes to scientific form.
        whole = integerDigits(text);
        if (digits > 0) {
            if (decimals == 0) {
                // The point is added first so that padding still gives `digits` places after the
                // separator.
                text += '.';
            }
            text.append(static_cast<size_t>(digits - decimals), '0');
        }
    }
    if (whole > precision) {
        char buffer[64];
        // precision - 1 decimals in the mantissa give `precision` significant digits: 123456 at
        // precision 3 gives "1.23E+05".
        std::snprintf(buffer, sizeof buffer, "%.*E", precision - 1, magnitude);
        text = buffer;
    }
    // With no digit 1 to 9 the text is all zeros, so a negative value rounding to zero prints
    // without '-'.
    const bool allZero = std::all_of(text.begin(), text.end(), [](char c) { return c < '1' || c > '9'; });
    if (value < 0 && !allZero) {
        out += '-';
    }
    for (char c : text) {
        // Each '.' in the text becomes the separator.
        out += c == '.' ? separator : c;
    }
}

std::string FormatFixed(double value, int precision, int digits, char separator) {
    std::string out;
    AppendFixed(out, value, precision, digits, separator);
    return out;
}

} // namespace common

namespace common {

char UserDecimalSeparator() {
    // Computed once per process, on the first call; a later change of the user's locale is not
    // seen.
    static const char separator = [] {
        // Ask the user's numeric locale without switching the process's own
        // locale (which would change how the C library reads numbers).
        char result = '.';
        // An empty name makes newlocale take the numeric category from the environment (LC_ALL,
        // LC_NUMERIC, LANG).
        if (locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
            const char* radix = nl_langinfo_l(RADIXCHAR, loc);
            // A separator of more than one byte cannot fit in a char, so '.' is kept.
            if (radix && radix[0] != '\0' && radix[1] == '\0') {
                result = radix[0];
            }
            freelocale(loc);
        }
        return result;
    }();
    return separator;
}

} // namespace common
