#include "raster/core/region_fill.h"

#include "common/image/flood_fill.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace raster {
namespace {

constexpr std::uint8_t kMatch = 1;
constexpr std::uint32_t kRgbBits = 0x00FFFFFF;

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 pixels are read as blue, green, red, alpha bytes");

// Each channel within T of the start's, the bounds clipped to 0..255: per
// channel one byte subtraction and one unsigned comparison, on the bytes of
// the row, which the compiler turns into vector code. T = 0 is the exact test.
struct ToleranceTest {
    std::uint8_t lowRed, lowGreen, lowBlue, spanRed, spanGreen, spanBlue;
    ToleranceTest(QRgb start, int tolerance) {
        const auto bounds = [tolerance](int c, std::uint8_t& low, std::uint8_t& span) {
            low = std::uint8_t(std::max(0, c - tolerance));
            span = std::uint8_t(std::min(255, c + tolerance) - low);
        };
        bounds(qRed(start), lowRed, spanRed);
        bounds(qGreen(start), lowGreen, spanGreen);
        bounds(qBlue(start), lowBlue, spanBlue);
    }
    // `pixel` points at the blue byte of an RGB32 pixel.
    std::uint8_t operator()(const std::uint8_t* pixel) const {
        const std::uint8_t blue = pixel[0] - lowBlue;
        const std::uint8_t green = pixel[1] - lowGreen;
        const std::uint8_t red = pixel[2] - lowRed;
        return std::uint8_t((blue <= spanBlue) & (green <= spanGreen) & (red <= spanRed));
    }
    bool operator()(QRgb colour) const {
        const std::uint8_t bytes[4] = {std::uint8_t(qBlue(colour)), std::uint8_t(qGreen(colour)),
                                       std::uint8_t(qRed(colour)), 0};
        return (*this)(bytes) != 0;
    }
};

// The plane of matching pixels (kMatch), restricted to `within` when given.
void markAll(const QImage& image, QRgb start, int tolerance, const PixelMask* within, PixelMask& out) {
    const ToleranceTest matches(start, tolerance);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* source = image.constScanLine(y);
        std::uint8_t* target = out.row(y);
        if (within) {
            const std::uint8_t* allowed = within->row(y);
            for (int x = 0; x < width; ++x) {
                target[x] = matches(source + 4 * x) & std::uint8_t(allowed[x] != 0);
            }
        } else {
            for (int x = 0; x < width; ++x) {
                target[x] = matches(source + 4 * x);
            }
        }
    }
}

// The marks of a fill before they become a region: with the whole-image box
// every match is marked (kMatch); otherwise the matches reached from the
// start are kSet and the others kMatch. `cut` is the selection the marks must
// still be cut to (the growth at T > 0 ignores the selection).
struct FillMarks {
    PixelMask marks;
    bool wholeImage = false;
    const PixelMask* cut = nullptr;
};

QImage asRgb32(const QImage& image) {
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32) {
        return image;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

FillMarks markFill(const QImage& image, QPoint start, const FillOptions& options, const PixelMask* limit) {
    FillMarks fill;
    fill.marks = PixelMask(image.width(), image.height());
    if (!image.valid(start) || (limit && limit->size() != image.size())) {
        fill.wholeImage = true; // nothing is marked: an empty region
        return fill;
    }
    const int tolerance = std::clamp(options.tolerance, 0, 255);
    const QRgb startColour = image.pixel(start);
    fill.wholeImage = options.wholeImage;
    if (options.wholeImage) {
        markAll(image, startColour, tolerance, limit, fill.marks);
        return fill;
    }
    // At T = 0 the growth stays inside the selection; at T > 0 it grows
    // through every match and the selection cuts the result afterwards.
    const bool growInside = tolerance == 0;
    markAll(image, startColour, tolerance, growInside ? limit : nullptr, fill.marks);
    common::FloodFillSurface(fill.marks.plane(), start.x(), start.y(), kMatch, PixelMask::kSet);
    fill.cut = growInside ? nullptr : limit;
    return fill;
}

// Every row of the marks, with the row of the cut (all allowed without one).
template <typename Visit> void forEachRow(const FillMarks& fill, Visit visit) {
    std::vector<std::uint8_t> allAllowed;
    if (!fill.cut) {
        allAllowed.assign(static_cast<std::size_t>(fill.marks.width()), 1);
    }
    for (int y = 0; y < fill.marks.height(); ++y) {
        visit(y, fill.marks.row(y), fill.cut ? fill.cut->row(y) : allAllowed.data());
    }
}

// Whole image: any mark (1); otherwise only the marks the flood reached
// (255), which the bits 0xFE tell from the matches it did not reach (1).
std::uint8_t wantedBits(const FillMarks& fill) {
    return fill.wholeImage ? 0xFF : 0xFE;
}

// Sets in `row` every pixel the fill reached: branch-free, so that the
// compiler vectorises it.
void addReachedRow(std::uint8_t* __restrict row, const std::uint8_t* __restrict marks,
                   const std::uint8_t* __restrict allowed, int width, std::uint8_t wanted) {
    for (int x = 0; x < width; ++x) {
        const std::uint8_t reached = std::uint8_t((marks[x] & wanted) != 0) & std::uint8_t(allowed[x] != 0);
        row[x] |= std::uint8_t(0 - reached); // 0 or kSet
    }
}

void addReached(const FillMarks& fill, PixelMask& target) {
    const std::uint8_t wanted = wantedBits(fill);
    forEachRow(fill, [&](int y, const std::uint8_t* marks, const std::uint8_t* allowed) {
        addReachedRow(target.row(y), marks, allowed, target.width(), wanted);
    });
}

PixelMask region(const QImage& source, QPoint start, const FillOptions& options, const PixelMask* limit) {
    const QImage image = asRgb32(source);
    const FillMarks fill = markFill(image, start, options, limit);
    PixelMask out(image.width(), image.height());
    addReached(fill, out);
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
    if (!image.valid(start) || image.depth() != 32 || (limit && limit->size() != image.size())) {
        return 0;
    }
    const int tolerance = std::clamp(options.tolerance, 0, 255);
    if (tolerance == 0 && !options.wholeImage && !limit) {
        // The plain case paints the area of the start colour in one pass.
        // Painting it in its own colour changes nothing, as it would through a mask.
        const std::uint32_t value = 0xFF000000u | (colour & kRgbBits);
        const std::uint32_t surface = image.pixel(start);
        if (surface == value) {
            return 0;
        }
        return common::FloodFillSurface(common::PlaneOf(image), start.x(), start.y(), surface, value);
    }
    const FillMarks fill = markFill(image, start, options, limit);
    const std::uint32_t value = 0xFF000000u | (colour & kRgbBits);
    const std::uint8_t wanted = wantedBits(fill);
    std::int64_t painted = 0;
    forEachRow(fill, [&](int y, const std::uint8_t* marks, const std::uint8_t* allowed) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const int width = image.width();
        int count = 0;
        for (int x = 0; x < width; ++x) {
            const bool paint = (marks[x] & wanted) != 0 && allowed[x] != 0;
            row[x] = paint ? value : row[x];
            count += paint;
        }
        painted += count;
    });
    return painted;
}

void SelectRegion(const QImage& image, QPoint start, const FillOptions& options, PixelMask& selection) {
    if (selection.size() != image.size()) {
        return;
    }
    // The region is added straight into the selection.
    addReached(markFill(asRgb32(image), start, options, nullptr), selection);
}

} // namespace raster
