#pragma once

#include "common/number_text.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace drawing {

// A floating value as drawings store it: fixed notation, 3 decimals, at most
// 7 significant digits, with the given decimal separator. Readers accept
// either "," or ".", so a drawing saved under any locale opens under any other.
inline std::string FormatVtgFloat(double value, char decimalSeparator) {
    return common::FormatFixed(value, 7, 3, decimalSeparator);
}

// The usual case of AppendVtgFloat written at `at` (room for 16 bytes):
// below 10^4 in magnitude and not within 1e-6 of a tie of the third decimal,
// the value is scaled to thousandths and rounded half to even (as
// std::nearbyint does under the default rounding mode: once 1.5 * 2^52 is
// added to a value below 2^51 no fraction bit is left). These are the
// conditions and steps of common::AppendFixed's own fast case, so the text is
// the same; nullptr when the value is left to common::AppendFixed.
inline char* WriteVtgFloatChars(char* at, double value, char decimalSeparator) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e4)) {
        return nullptr;
    }
    const double scaled = magnitude * 1000;
    const double fraction = scaled - static_cast<double>(static_cast<std::int64_t>(scaled));
    if (std::fabs(fraction - 0.5) < 1e-6) {
        return nullptr;
    }
    constexpr double kShift = 6755399441055744.0;
    const auto whole = static_cast<std::uint32_t>((scaled + kShift) - kShift);
    std::uint32_t integerPart = whole / 1000;
    if (integerPart >= 10000) {
        return nullptr; // rounding carried into a fifth integer digit
    }
    if (value < 0 && whole != 0) {
        *at++ = '-';
    }
    char digits[4];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + integerPart % 10);
        integerPart /= 10;
    } while (integerPart != 0);
    while (count > 0) {
        *at++ = digits[--count];
    }
    const std::uint32_t thousandths = whole % 1000;
    at[0] = decimalSeparator;
    at[1] = static_cast<char>('0' + thousandths / 100);
    at[2] = static_cast<char>('0' + thousandths / 10 % 10);
    at[3] = static_cast<char>('0' + thousandths % 10);
    return at + 4;
}

inline void AppendVtgFloat(std::string& out, double value, char decimalSeparator) {
    char buffer[16];
    if (char* end = WriteVtgFloatChars(buffer, value, decimalSeparator)) {
        out.append(buffer, end);
    } else {
        common::AppendFixed(out, value, 7, 3, decimalSeparator);
    }
}

// The form drawings write a decimal in ("-123,456": at most 15 digits, an
// optional minus and one separator with digits on both sides), read from `p`
// up to the first character that does not belong to it. Its digits make a
// whole number below 2^53 and the power of ten dividing it is exact, so the
// one rounding of the division is the correctly rounded value of the text:
// the value common::ParseDecimal gives, bit for bit. Returns where the
// reading stopped, or nullptr when the text there has another form.
inline const char* ScanVtgDecimal(const char* p, const char* end, double& value) {
    static constexpr double kPowers[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool separator = false;
    for (; p != end; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (d < 10) {
            digits = digits * 10 + d;
            ++count;
            decimals += separator ? 1 : 0;
        } else if ((*p == ',' || *p == '.') && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    if (count == 0 || count > 15 || (separator && (decimals == 0 || decimals == count))) {
        return nullptr;
    }
    const double magnitude = static_cast<double>(digits) / kPowers[decimals];
    value = negative ? -magnitude : magnitude;
    return p;
}

// A decimal read from a drawing: the value common::ParseDecimal gives, bit
// for bit; the usual form without a library call.
inline std::optional<double> ParseVtgDecimal(std::string_view text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    if (ScanVtgDecimal(text.data(), end, value) == end) {
        return value;
    }
    return common::ParseDecimal(text);
}

} // namespace drawing
