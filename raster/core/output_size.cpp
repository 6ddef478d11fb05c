/*
 * Computes output sizes as truncated percentages of the picture and rebuilds the field texts after
 * an edit. It falls back to 100 % when the percentage is not a whole number of at least 1.
 */
#include "raster/core/output_size.h"

#include "common/key_filters.h"
#include "common/number_text.h"
#include "common/rounding.h"

namespace raster {

const std::vector<std::string>& PercentageChoices() {
    static const std::vector<std::string> choices{"10",  "20",  "30",  "40",  "50",  "60",
                                                  "70",  "80",  "90",  "100", "120", "140",
                                                  "160", "200", "250", "300", "350", "400"};
    return choices;
}

QSize OutputSizeAt(int percent, QSize picture) {
    // Example: 30 % of 333 x 250 gives 99.9 and 75, so 99 x 75.
    return {common::Truncate(double(percent) * picture.width() / 100.0),
            common::Truncate(double(percent) * picture.height() / 100.0)};
}

SizeFields ApplySizeFieldChange(std::string_view changedText, std::string_view percentText,
                                bool changedIsPercentage, QSize picture) {
    SizeFields fields;
    fields.changedText = std::string(changedText);
    // Only an empty text or exactly "0" is replaced.
    if (fields.changedText.empty() || fields.changedText == "0") {
        fields.changedText = "1";
    }
    // An output or margin field never drives the outputs: they always follow the percentage field.
    fields.percentText = changedIsPercentage ? fields.changedText : std::string(percentText);
    const auto percent = common::ParseInt32(fields.percentText);
    if (!percent || *percent < 1) {
        fields.inputError = true;
        fields.percentText = "100";
        if (changedIsPercentage) {
            fields.changedText = "100";
        }
        fields.output = picture;
        return fields;
    }
    fields.output = OutputSizeAt(*percent, picture);
    return fields;
}

char SizeFieldKeyFilter(char key) {
    return common::NumberFieldKey(key, true, '0');
}

} // namespace raster
