/*
 * Turns the two length fields of the new-image strip into a pixel size, converts their text when a
 * unit changes, filters their keys and names untitled documents. Both conversions go through
 * lengthValue, which refuses infinite and NaN values.
 */
#include "raster/core/new_image.h"

#include "common/key_filters.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

namespace raster {
namespace {

std::optional<double> lengthValue(std::string_view text) {
    const auto value = common::ParseDecimal(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> pixelsOf(std::string_view text, std::string_view whenEmpty, LengthUnit unit) {
    const auto value = lengthValue(text.empty() ? whenEmpty : text);
    if (!value) {
        return std::nullopt;
    }
    const double pixels = unit == LengthUnit::Millimetres ? *value * kPixelsPerMillimetre : *value;
    // The range is checked before rounding: 0.5 passes here but rounds to 0 (ties to even) and is
    // refused below. Example: 100 mm gives 377.95, so 378 pixels.
    if (pixels < 0.5 || pixels > kNewImageLargestSide) {
        return std::nullopt;
    }
    const int rounded = common::RoundHalfEven(pixels);
    if (rounded < 1) {
        return std::nullopt;
    }
    return rounded;
}

} // namespace

char NewImageKeyFilter(char key) {
    if (static_cast<unsigned char>(key) < 32) {
        return key; // every control key, not only backspace and Enter
    }
    return common::NumberFieldKey(key, true, '0');
}

std::string ConvertLengthText(std::string_view text, LengthUnit from, LengthUnit to) {
    const auto value = lengthValue(text);
    if (!value || from == to) {
        return std::string(text);
    }
    // Example: 500 pixels to millimetres gives 132.29, written as 132.
    const double converted =
        to == LengthUnit::Millimetres ? *value / kPixelsPerMillimetre : *value * kPixelsPerMillimetre;
    return std::to_string(common::RoundHalfEven(converted));
}

std::optional<QSize> NewImageSize(std::string_view widthText, LengthUnit widthUnit,
                                  std::string_view heightText, LengthUnit heightUnit) {
    // Both sides are worked out before either is checked, and one bad side refuses the whole size.
    const auto width = pixelsOf(widthText, "500", widthUnit);
    const auto height = pixelsOf(heightText, "600", heightUnit);
    if (!width || !height) {
        return std::nullopt;
    }
    return QSize(*width, *height);
}

std::string UntitledPath(int number) {
    return "Sans titre " + std::to_string(number);
}

} // namespace raster
