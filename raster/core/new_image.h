#pragma once
// The new-image strip: width and height fields in pixels or millimetres
// (3.7795 pixels per millimetre), and the name of a new document.

#include <QSize>

#include <optional>
#include <string>
#include <string_view>

namespace raster {

enum class LengthUnit { Pixels, Millimetres };

inline constexpr double kPixelsPerMillimetre = 3.7795;
inline constexpr int kNewImageLargestSide = 30000;

// Key filter of the two fields: digits, "." and control keys (backspace,
// Enter) pass; any other character becomes "0".
char NewImageKeyFilter(char key);

// The field's text after its unit list changes: the number converted and
// rounded (ties to even). A text that is not a number stays as it is.
std::string ConvertLengthText(std::string_view text, LengthUnit from, LengthUnit to);

// The size in pixels of the image to create: an empty width means "500", an
// empty height "600"; millimetres are converted and rounded. Nothing when a
// field is not a number or a side is below 1 or above 30000 pixels.
std::optional<QSize> NewImageSize(std::string_view widthText, LengthUnit widthUnit,
                                  std::string_view heightText, LengthUnit heightUnit);

// "Sans titre " followed by `number`: new images are numbered from 1 in the
// order the session creates them, whatever else is open.
std::string UntitledPath(int number);

} // namespace raster
