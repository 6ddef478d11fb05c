#include "raster/core/image_adjustments.h"

#include "raster/core/channel_shift.h"
#include "raster/core/row_blocks.h"
#include "raster/core/selection_edit.h"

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

namespace {

// Recomputes the area's pixels (all without one) from the snapshot, only
// inside the box of the area, with pixels whose R + G + B is below
// `threshold` moved by -level and the others by +level.
void shiftFromSnapshot(const QImage& snapshot, QImage& image, const PixelMask* area, int level,
                       int threshold) {
    if (!usable(image, area) || snapshot.size() != image.size() || snapshot.format() != image.format()) {
        return;
    }
    const QRect box = area != nullptr ? WorkingBox(*area, 0) : image.rect();
    if (box.isEmpty()) {
        return;
    }
    // Each row is computed from the snapshot's row alone: rows in blocks on
    // several threads give the same picture.
    const uchar* source = snapshot.constBits();
    uchar* target = image.bits();
    const qsizetype sourceStride = snapshot.bytesPerLine();
    const qsizetype targetStride = image.bytesPerLine();
    ForEachRowBlock(box.top(), box.bottom(), box.width(), [&](int first, int last) {
        for (int y = first; y <= last; ++y) {
            const auto* in = reinterpret_cast<const std::uint32_t*>(source + y * sourceStride) + box.left();
            auto* out = reinterpret_cast<std::uint32_t*>(target + y * targetStride) + box.left();
            const std::uint8_t* selected = area != nullptr ? area->row(y) + box.left() : nullptr;
            ShiftChannelsRow(in, out, selected, box.width(), level, threshold);
        }
    });
}

} // namespace

void ApplyBrightness(const QImage& snapshot, QImage& image, int level, const PixelMask* area) {
    shiftFromSnapshot(snapshot, image, area, level, 0);
}

void ApplyContrast(const QImage& snapshot, QImage& image, int level, const PixelMask* area) {
    // m = Round((R + G + B) / 3) is below 160 exactly when R + G + B < 479:
    // a third never ends in one half, so the rounding is (R + G + B + 1) div 3.
    shiftFromSnapshot(snapshot, image, area, level, 479);
}

void FillSelection(QImage& image, const PixelMask& area, QRgb colour) {
    if (!usable(image, &area)) {
        return;
    }
    const QRgb opaque = colour | 0xff000000u;
    forEachPixel(image, image, &area, [opaque](QRgb) { return opaque; });
}

} // namespace raster
