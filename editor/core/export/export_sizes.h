#pragma once
// The editor's rules for the size fields of the export and print sections,
// over the shared size fields: after a typed width or height the percentage
// is written with three decimals, and a size field changed to "0" or emptied
// holds "1".

#include "common/output_size_fields.h"

#include <string>

namespace editor {

// Typing the output width (height) of `fields`: the other side follows the
// rendered proportions and the percentage is written as "50.000". False
// (fields unchanged) when it cannot be computed.
bool ExportSizesFromWidth(common::SizeFields& fields);
bool ExportSizesFromHeight(common::SizeFields& fields);

// The text of an output width or height field once changed: "1" for "0" or
// an empty field, the text otherwise.
std::string SizeTextOnChange(const std::string& text);

// The size of the exported bitmap: the output size with the frame on every side.
struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};
PixelSize FramedOutputSize(PixelSize output, int frameWidth);

} // namespace editor
