/*
 * Adds the editor's touches to the shared size-field rules: a percentage written whole gains
 * ".000", an emptied or "0" size field becomes "1", and the frame is added on both sides of each
 * dimension.
 */
#include "editor/core/export/export_sizes.h"

namespace editor {

namespace {

// The percentage the shared rules wrote as a whole number, with three decimals.
void withThreeDecimals(std::string& percent) {
    if (percent.find('.') == std::string::npos) {
        percent += ".000";
    }
}

} // namespace

bool ExportSizesFromWidth(common::SizeFields& fields) {
    if (!common::SizesFromWidth(fields)) {
        return false;
    }
    withThreeDecimals(fields.pc);
    return true;
}

bool ExportSizesFromHeight(common::SizeFields& fields) {
    if (!common::SizesFromHeight(fields)) {
        return false;
    }
    withThreeDecimals(fields.pc);
    return true;
}

std::string SizeTextOnChange(const std::string& text) {
    return text.empty() || text == "0" ? "1" : text;
}

PixelSize FramedOutputSize(PixelSize output, int frameWidth) {
    // A negative frame counts as none, so 200 x 100 with frame 10 gives 220 x 120, and with frame
    // -3 stays 200 x 100.
    const int w = frameWidth > 0 ? frameWidth : 0;
    return {output.width + 2 * w, output.height + 2 * w};
}

} // namespace editor
