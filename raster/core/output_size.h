#pragma once
// The output size of the save panel and the print page: a percentage of the
// picture size, truncated, and the rules of their fields.

#include <QSize>

#include <string>
#include <string_view>
#include <vector>

namespace raster {

// The percentage list of both panels ("100" is item 9).
const std::vector<std::string>& PercentageChoices();
inline constexpr int kPercentageDefaultIndex = 9;

// Trunc(p x W / 100) x Trunc(p x H / 100).
QSize OutputSizeAt(int percent, QSize picture);

// The fields after one of them changed.
struct SizeFields {
    std::string percentText; // the percentage field
    std::string changedText; // the changed field's text as it should read
    QSize output;            // both output sizes
    bool inputError = false; // the percentage was not a whole number: all back to 100 %
};

// A change of the percentage field, an output field or a margin field:
// an empty or "0" field becomes "1"; then both outputs follow the percentage
// field. A percentage that is not a whole number of at least 1 sets the
// percentage back to "100" and the outputs to the picture size.
// `changedIsPercentage` tells that the changed field is the percentage itself.
SizeFields ApplySizeFieldChange(std::string_view changedText, std::string_view percentText,
                                bool changedIsPercentage, QSize picture);

// Key filter of the size, percentage and margin fields: digits, ".",
// backspace (8) and Enter (13) pass; any other character becomes "0".
char SizeFieldKeyFilter(char key);

} // namespace raster
