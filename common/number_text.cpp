#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace common {
namespace {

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
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
    text = trimSpaces(text);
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
        normal += '.';
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            normal += text[i++];
            ++mantissaDigits;
        }
    }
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
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string FormatFixed(double value, int precision, int digits, char separator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    char buffer[512];
    const double magnitude = std::fabs(value);
    // Exponent of the value once rounded to `precision` significant digits.
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, magnitude);
    const char* e = std::strchr(buffer, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    std::string out;
    if (exponent + 1 > precision) {
        std::snprintf(buffer, sizeof buffer, "%.*E", precision - 1, magnitude);
        out = buffer;
    } else {
        int decimals = precision - 1 - exponent;
        if (decimals > digits) {
            decimals = digits;
        }
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
        out = buffer;
        if (digits > 0) {
            if (decimals == 0) {
                out += '.';
            }
            out.append(static_cast<size_t>(digits - decimals), '0');
        }
    }
    const bool allZero = out.find_first_of("123456789") == std::string::npos;
    if (value < 0 && !allZero) {
        out.insert(out.begin(), '-');
    }
    for (char& c : out) {
        if (c == '.') {
            c = separator;
        }
    }
    return out;
}

} // namespace common

namespace common {

char UserDecimalSeparator() {
    static const char separator = [] {
        // Ask the user's numeric locale without switching the process's own
        // locale (which would change how the C library reads numbers).
        char result = '.';
        if (locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
            const char* radix = nl_langinfo_l(RADIXCHAR, loc);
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
