#pragma once

#include "common/number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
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

namespace detail {

inline constexpr double kVtgPowersOfTen[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// ScanVtgDecimal's digits after the optional minus, one character at a time
// (out of line: the word below reads the usual forms).
[[gnu::noinline]] inline const char* scanVtgDecimalDigits(const char* p, const char* end, bool negative,
                                                          double& value) {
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
    const double magnitude = static_cast<double>(digits) / kVtgPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return p;
}

// The same for a number that ends within the 8 bytes at `p` (room for them
// is given), eight bytes at once: up to seven digits with or without a
// separator, then a stop. Byte k of `w` is the character at p + k. Nothing
// when the number has another shape; the caller then reads it one character
// at a time.
inline const char* scanVtgDecimalWord(const char* p, std::uint64_t w, bool negative, double& value) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    // Digits become their values 0..9; every other byte has a bit in 0xF0
    // once it or it plus 6 is taken. A byte of 0xFA or more carries into the
    // next, but only after a non-digit, and only the first non-digit and the
    // digits after a separator are looked at.
    const std::uint64_t x = w ^ (kOnes * '0');
    const std::uint64_t others = (x | (x + kOnes * 6)) & (kOnes * 0xF0);
    if (others == 0) {
        return nullptr;
    }
    const int whole = std::countr_zero(others) >> 3;
    int stop = whole;
    if ((p[whole] | 2) == '.') { // "," or "."
        const std::uint64_t after = others & ~(std::uint64_t{0xFF} << (8 * whole));
        if (after == 0) {
            return nullptr;
        }
        stop = std::countr_zero(after) >> 3;
    }
    // No digit before the stop or none after the separator.
    if (whole == 0 || stop == whole + 1) {
        return nullptr;
    }
    // The digit values in the first bytes, the separator taken out, moved to
    // the top bytes so that the lower ones read as leading zeros.
    const int count = stop > whole ? stop - 1 : whole;
    const std::uint64_t wholeMask = (std::uint64_t{1} << (8 * whole)) - 1;
    std::uint64_t v = ((x & wholeMask) | ((x >> 8) & ~wholeMask)) << (64 - 8 * count);
    // Pairs of digits, then groups of four, then the eight-digit number.
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FF) * (100 + (std::uint64_t{1000000} << 32))) +
         (((v >> 16) & 0x000000FF000000FF) * (1 + (std::uint64_t{10000} << 32)))) >>
        32;
    const double magnitude =
        static_cast<double>(static_cast<std::uint32_t>(v)) / kVtgPowersOfTen[count - whole];
    value = negative ? -magnitude : magnitude;
    return p + stop;
}

} // namespace detail

// The form drawings write a decimal in ("-123,456": at most 15 digits, an
// optional minus and one separator with digits on both sides), read from `p`
// up to the first character that does not belong to it. Its digits make a
// whole number below 2^53 and the power of ten dividing it is exact, so the
// one rounding of the division is the correctly rounded value of the text:
// the value common::ParseDecimal gives, bit for bit. Returns where the
// reading stopped, or nullptr when the text there has another form. Always
// inlined: the reader calls it for every coordinate, and its value then
// stays in a register.
[[gnu::always_inline]] inline const char* ScanVtgDecimal(const char* p, const char* end, double& value) {
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    if constexpr (std::endian::native == std::endian::little) {
        if (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, sizeof w);
            if (const char* stop = detail::scanVtgDecimalWord(p, w, negative, value)) {
                return stop;
            }
        }
    }
    return detail::scanVtgDecimalDigits(p, end, negative, value);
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
