#pragma once
// Numbers as the suite's text files and figures write them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// A decimal integer with an optional sign, surrounding spaces allowed;
// nothing when the text is not one or does not fit in 32 bits.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// A decimal number written with either "," or "." as decimal separator, with an
// optional exponent; surrounding spaces allowed. Nothing for anything else
// (including infinities and NaN) or a value out of the double range.
std::optional<double> ParseDecimal(std::string_view text);

// Fixed notation with `digits` decimals, the value first rounded to at most
// `precision` significant digits (digits past them are written as zeros);
// a value with more than `precision` integer digits is written in scientific
// form, d.ddd…E+xx. `separator` is the decimal separator.
std::string FormatFixed(double value, int precision, int digits, char separator);
// The same, appended to `out`.
void AppendFixed(std::string& out, double value, int precision, int digits, char separator);

} // namespace common

namespace common {

// The decimal separator of the user's numeric locale ("," on French systems),
// "." when it is not a single byte or the locale cannot be read.
char UserDecimalSeparator();

} // namespace common
