/*
 * Resamples a rectangle of a picture to a new size by area averaging: each output pixel is the
 * weighted mean of the source pixels its footprint covers, computed in whole numbers. coverage
 * works out, for one axis, which source indices each target index overlaps and by how much.
 * StretchHalftone first reduces a source row across with the column weights, then adds up rows
 * with the row weights and divides each sum by sw × sh through RoundedDivider. StretchNearest is
 * the plain nearest-pixel alternative through Qt.
 */
#include "common/image/halftone_stretch.h"

#include "common/rounded_divider.h"

#include <cstdint>
#include <vector>

namespace common {
namespace {

// For every target index, the source indices it covers and their weights.
// Source index i covers [i * target, (i + 1) * target) and target index j
// covers [j * source, (j + 1) * source): the overlaps are whole numbers and
// the weights of one target index add up to `source`.
struct Coverage {
    std::vector<int> begin; // target j's entries are [begin[j], begin[j + 1])
    std::vector<int> index; // source index of each entry
    std::vector<std::uint32_t> weight;
};

Coverage coverage(int source, int target) {
    Coverage c;
    c.begin.reserve(static_cast<size_t>(target) + 1);
    const std::int64_t s = source, t = target;
    for (std::int64_t j = 0; j < t; ++j) {
        c.begin.push_back(static_cast<int>(c.index.size()));
        const std::int64_t from = j * s, to = (j + 1) * s;
        // Example with source 3 and target 2: target 0 covers [0, 3), taking source 0 ([0, 2))
        // with weight 2 and source 1 ([2, 4)) with weight 1; target 1 covers [3, 6), starting at 3
        // / 2 = 1 and taking source 1 with weight 1 and source 2 with weight 2. Each target's
        // weights add up to 3.
        for (std::int64_t i = from / t; i < s && i * t < to; ++i) {
            const std::int64_t lo = std::max(from, i * t), hi = std::min(to, (i + 1) * t);
            if (hi > lo) {
                c.index.push_back(static_cast<int>(i));
                c.weight.push_back(static_cast<std::uint32_t>(hi - lo));
            }
        }
    }
    // A closing entry, so target j's entries always end at begin[j + 1], the last target included.
    c.begin.push_back(static_cast<int>(c.index.size()));
    return c;
}

} // namespace

QImage StretchHalftone(const QImage& source, int width, int height, QRect area) {
    // A null area means the whole picture; any area is then clipped to the picture.
    if (area.isNull()) {
        area = source.rect();
    }
    area &= source.rect();
    if (area.isEmpty() || width <= 0 || height <= 0) {
        return {};
    }
    const QImage* src = &source;
    QImage converted;
    // ARGB32 is read as it is and its alpha is ignored, since only the colour bytes are summed;
    // the output is always opaque.
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32) {
        converted = source.convertToFormat(QImage::Format_RGB32);
        src = &converted;
    }
    QImage out(width, height, QImage::Format_RGB32);
    if (out.isNull()) {
        return {};
    }
    const int sw = area.width(), sh = area.height();
    const Coverage cols = coverage(sw, width);
    const Coverage rows = coverage(sh, height);
    // One source row reduced across: per target column and channel, the sum
    // of weight x value (at most 255 x sw).
    std::vector<std::uint32_t> reduced(static_cast<size_t>(width) * 3);
    std::vector<std::uint64_t> sums(static_cast<size_t>(width) * 3);
    int reducedRow = -1;
    // Column weights add up to sw and row weights to sh, so every sum is at most 255 × sw × sh,
    // and dividing by sw × sh brings it back to 0 to 255.
    const common::RoundedDivider divide(static_cast<std::uint64_t>(sw) * static_cast<std::uint64_t>(sh));
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int e = rows.begin[y]; e < rows.begin[y + 1]; ++e) {
            const int sy = rows.index[e];
            // The last reduced source row is kept, so consecutive target rows that share a source
            // row, as they do when enlarging, reduce it only once.
            if (sy != reducedRow) {
                const auto* line =
                    reinterpret_cast<const std::uint32_t*>(src->constScanLine(area.top() + sy)) + area.left();
                for (int x = 0; x < width; ++x) {
                    std::uint32_t r = 0, g = 0, b = 0;
                    for (int k = cols.begin[x]; k < cols.begin[x + 1]; ++k) {
                        const std::uint32_t p = line[cols.index[k]];
                        const std::uint32_t w = cols.weight[k];
                        r += ((p >> 16) & 0xFF) * w;
                        g += ((p >> 8) & 0xFF) * w;
                        b += (p & 0xFF) * w;
                    }
                    reduced[3 * x] = r;
                    reduced[3 * x + 1] = g;
                    reduced[3 * x + 2] = b;
                }
                reducedRow = sy;
            }
            const std::uint64_t w = rows.weight[e];
            for (size_t i = 0; i < sums.size(); ++i) {
                // w is 64-bit, so each product is computed in 64 bits and cannot overflow.
                sums[i] += reduced[i] * w;
            }
        }
        auto* outLine = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto r = static_cast<std::uint32_t>(divide(sums[3 * x]));
            const auto g = static_cast<std::uint32_t>(divide(sums[3 * x + 1]));
            const auto b = static_cast<std::uint32_t>(divide(sums[3 * x + 2]));
            outLine[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
    return out;
}

QImage StretchNearest(const QImage& source, int width, int height) {
    if (source.isNull() || width <= 0 || height <= 0) {
        return {};
    }
    // Qt's fast transformation picks the nearest pixel without blending.
    return source.convertToFormat(QImage::Format_RGB32)
        .scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace common
