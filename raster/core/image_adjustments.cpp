#include "raster/core/image_adjustments.h"

#include "common/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace raster {
namespace {

bool usable(const QImage& image, const PixelMask* area) {
    return !image.isNull() && image.format() == QImage::Format_RGB32 &&
           (area == nullptr || area->size() == image.size());
}

// Runs `change` on every pixel of the area (all pixels without one); `source`
// is the picture the new colours are computed from.
template <typename Change>
void forEachPixel(const QImage& source, QImage& image, const PixelMask* area, Change change) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* selected = area != nullptr ? area->row(y) : nullptr;
        for (int x = 0; x < image.width(); ++x) {
            if (selected == nullptr || selected[x] != 0) {
                out[x] = change(in[x]);
            }
        }
    }
}

// A table mapping each channel value c to clamp(c + shift, 0, 255).
std::array<std::uint8_t, 256> shiftTable(int shift) {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::clamp(c + shift, 0, 255));
    }
    return table;
}

QRgb mapChannels(QRgb colour, const std::array<std::uint8_t, 256>& table) {
    return qRgb(table[static_cast<std::size_t>(qRed(colour))],
                table[static_cast<std::size_t>(qGreen(colour))],
                table[static_cast<std::size_t>(qBlue(colour))]);
}

} // namespace

void ApplyNegative(QImage& image, const PixelMask* area) {
    if (!usable(image, area)) {
        return;
    }
    forEachPixel(image, image, area,
                 [](QRgb c) { return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)); });
}

int GreyLevel(QRgb colour) {
    const int h = (130 * qRed(colour) + 220 * qGreen(colour) + 70 * qBlue(colour)) / 420;
    return common::RoundHalfEven(std::sqrt(h / 255.0) * 255.0);
}

void ApplyGrey(QImage& image, const PixelMask* area) {
    if (!usable(image, area)) {
        return;
    }
    // h takes only 256 values: the square roots are worked out once.
    std::array<std::uint8_t, 256> levels{};
    for (int h = 0; h < 256; ++h) {
        levels[static_cast<std::size_t>(h)] =
            static_cast<std::uint8_t>(common::RoundHalfEven(std::sqrt(h / 255.0) * 255.0));
    }
    forEachPixel(image, image, area, [&levels](QRgb c) {
        const int h = (130 * qRed(c) + 220 * qGreen(c) + 70 * qBlue(c)) / 420;
        const int l = levels[static_cast<std::size_t>(h)];
        return qRgb(l, l, l);
    });
}

void ApplyBrightness(const QImage& snapshot, QImage& image, int level, const PixelMask* area) {
    if (!usable(image, area) || snapshot.size() != image.size() || snapshot.format() != image.format()) {
        return;
    }
    const auto table = shiftTable(level);
    forEachPixel(snapshot, image, area, [&table](QRgb c) { return mapChannels(c, table); });
}

void ApplyContrast(const QImage& snapshot, QImage& image, int level, const PixelMask* area) {
    if (!usable(image, area) || snapshot.size() != image.size() || snapshot.format() != image.format()) {
        return;
    }
    const auto darker = shiftTable(-level);
    const auto lighter = shiftTable(level);
    forEachPixel(snapshot, image, area, [&](QRgb c) {
        // (R + G + B) / 3 never ends in exactly one half, so rounding to
        // nearest is adding one and dividing.
        const int m = (qRed(c) + qGreen(c) + qBlue(c) + 1) / 3;
        return mapChannels(c, m < 160 ? darker : lighter);
    });
}

void FillSelection(QImage& image, const PixelMask& area, QRgb colour) {
    if (!usable(image, &area)) {
        return;
    }
    const QRgb opaque = colour | 0xff000000u;
    forEachPixel(image, image, &area, [opaque](QRgb) { return opaque; });
}

} // namespace raster
