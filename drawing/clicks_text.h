#pragma once
// The text form of a layer's colour clicks (stored in s3): each click as 26
// fields joined by "!" and closed by "$".

#include "drawing/model.h"

#include <string>
#include <string_view>

namespace drawing {

// The empty list, written as one click of zeros; reads back as no clicks.
inline constexpr std::string_view kEmptyClicksText = "0!0!0!0!!0!0!0!0!0!0!0!0!0!0!0!!!!!!!!!!$";

// True when s3 is to be read as a clicks text (it holds a "!").
bool HoldsClicksText(std::string_view s3);

// Each field falls back on its own (numbers to 0, strings to empty); a failure
// among the ten parameters sets all ten to 0, among the ten texts clears all
// ten. Only pieces closed by "$" are clicks.
CalqClics ReadClicksText(std::string_view text);

std::string WriteClicksText(const CalqClics& clicks, char decimalSeparator);

} // namespace drawing
