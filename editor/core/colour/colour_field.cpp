/*
 * Fills the chooser's colour field at one red: each row is a blue value and each column a green
 * value.
 */
#include "editor/core/colour/colour_field.h"

#include "editor/core/colour/current_colour.h"

#include <cstdint>

namespace editor {

void DrawColourField(QImage& field, int red) {
    if (field.width() != kColourFieldSize || field.height() != kColourFieldSize ||
        field.format() != QImage::Format_RGB32) {
        field = QImage(kColourFieldSize, kColourFieldSize, QImage::Format_RGB32);
    }
    // RGB32 pixels are 0xFFRRGGBB. For red 200, x 10, y 20 the pixel is 0xFFC80A14.
    const std::uint32_t r = 0xFF000000u | (static_cast<std::uint32_t>(red & 0xFF) << 16);
    for (int y = 0; y < kColourFieldSize; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(field.scanLine(y));
        const std::uint32_t rb = r | static_cast<std::uint32_t>(y);
        for (int x = 0; x < kColourFieldSize; ++x) {
            line[x] = rb | (static_cast<std::uint32_t>(x) << 8);
        }
    }
}

} // namespace editor
