#include "raster/core/region_fill.h"

#include "common/image/flood_fill.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace raster {
namespace {

constexpr std::uint8_t kMatch = 1;
constexpr std::uint32_t kRgbBits = 0x00FFFFFF;

// Per channel, the table of the values that lie within T of the start's.
struct ToleranceTest {
    std::array<std::uint8_t, 256> red{}, green{}, blue{};
    ToleranceTest(QRgb start, int tolerance) {
        for (int v = 0; v < 256; ++v) {
            red[v] = std::abs(v - qRed(start)) <= tolerance;
            green[v] = std::abs(v - qGreen(start)) <= tolerance;
            blue[v] = std::abs(v - qBlue(start)) <= tolerance;
        }
    }
    bool operator()(std::uint32_t p) const { return red[(p >> 16) & 0xFF] & green[(p >> 8) & 0xFF] & blue[p & 0xFF]; }
};

// The plane of matching pixels (kMatch), restricted to `within` when given.
template <typename Test>
void markMatches(const QImage& image, const Test& matches, const PixelMask* within, PixelMask& out) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::uint8_t* target = out.row(y);
        const std::uint8_t* allowed = within ? within->row(y) : nullptr;
        const int width = image.width();
        if (allowed) {
            for (int x = 0; x < width; ++x) {
                target[x] = (matches(source[x]) && allowed[x]) ? kMatch : 0;
            }
        } else {
            for (int x = 0; x < width; ++x) {
                target[x] = matches(source[x]) ? kMatch : 0;
            }
        }
    }
}

void markAll(const QImage& image, QRgb start, int tolerance, const PixelMask* within, PixelMask& out) {
    if (tolerance == 0) {
        const std::uint32_t exact = start & kRgbBits;
        markMatches(image, [exact](std::uint32_t p) { return (p & kRgbBits) == exact; }, within, out);
    } else {
        markMatches(image, ToleranceTest(start, tolerance), within, out);
    }
}

// Keeps the pixels the flood reached (set), drops the other matches, and cuts
// the result to `cut` when given.
void keepReached(PixelMask& region, const PixelMask* cut) {
    for (int y = 0; y < region.height(); ++y) {
        std::uint8_t* row = region.row(y);
        const std::uint8_t* allowed = cut ? cut->row(y) : nullptr;
        for (int x = 0; x < region.width(); ++x) {
            const bool reached = row[x] == PixelMask::kSet && (!allowed || allowed[x]);
            row[x] = reached ? PixelMask::kSet : 0;
        }
    }
}

void setMatches(PixelMask& region) {
    for (int y = 0; y < region.height(); ++y) {
        std::uint8_t* row = region.row(y);
        for (int x = 0; x < region.width(); ++x) {
            row[x] = row[x] ? PixelMask::kSet : 0;
        }
    }
}

QImage asRgb32(const QImage& image) {
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32) {
        return image;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

PixelMask region(const QImage& source, QPoint start, const FillOptions& options, const PixelMask* limit) {
    const QImage image = asRgb32(source);
    PixelMask out(image.width(), image.height());
    if (!image.valid(start) || (limit && limit->size() != image.size())) {
        return out;
    }
    const int tolerance = std::clamp(options.tolerance, 0, 255);
    const QRgb startColour = image.pixel(start);
    if (options.wholeImage) {
        markAll(image, startColour, tolerance, limit, out);
        setMatches(out);
        return out;
    }
    // At T = 0 the growth stays inside the selection; at T > 0 it grows
    // through every match and the selection cuts the result afterwards.
    const bool growInside = tolerance == 0;
    markAll(image, startColour, tolerance, growInside ? limit : nullptr, out);
    common::FloodFillSurface(out.plane(), start.x(), start.y(), kMatch, PixelMask::kSet);
    keepReached(out, growInside ? nullptr : limit);
    return out;
}

} // namespace

bool MatchesWithin(QRgb colour, QRgb start, int tolerance) {
    return ToleranceTest(start, std::clamp(tolerance, 0, 255))(colour);
}

PixelMask PaintRegion(const QImage& image, QPoint start, const FillOptions& options, const PixelMask* limit) {
    return region(image, start, options, limit);
}

std::int64_t PaintMasked(QImage& image, const PixelMask& region, QRgb colour) {
    if (region.size() != image.size() || image.depth() != 32) {
        return 0;
    }
    const std::uint32_t value = 0xFF000000u | (colour & kRgbBits);
    std::int64_t painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const std::uint8_t* marks = region.row(y);
        for (int x = 0; x < image.width(); ++x) {
            if (marks[x]) {
                row[x] = value;
                ++painted;
            }
        }
    }
    return painted;
}

std::int64_t PaintPotFill(QImage& image, QPoint start, const FillOptions& options, QRgb colour,
                          const PixelMask* limit) {
    return PaintMasked(image, PaintRegion(image, start, options, limit), colour);
}

void SelectRegion(const QImage& image, QPoint start, const FillOptions& options, PixelMask& selection) {
    if (selection.size() != image.size()) {
        return;
    }
    selection.unite(region(image, start, options, nullptr));
}

} // namespace raster
