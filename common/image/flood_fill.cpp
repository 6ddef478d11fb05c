#include "common/image/flood_fill.h"

#include <vector>

namespace common {
namespace {

// A run [x1, x2] of row y whose neighbours in row y + dy are still to be looked at.
struct Span {
    int x1, x2, y, dy;
};

// Span filling that reads each pixel about twice: every span remembers the
// direction it came from, so the parent row is only re-examined where the
// filled run reaches past the parent's ends.
template <typename Pixel>
std::int64_t fillPlane(const PixelPlane<Pixel>& plane, int x, int y, Pixel surface, Pixel fill) {
    if (x < 0 || y < 0 || x >= plane.width || y >= plane.height || surface == fill ||
        plane.row(y)[x] != surface) {
        return 0;
    }
    const int width = plane.width;
    std::int64_t filled = 0;
    std::vector<Span> stack;
    stack.reserve(256);
    // The span pushed last is the next one filled: asking for the start of its
    // row now lets the memory load overlap with the rest of the current row.
    // Rows are far apart in memory, so without this every span waits for one.
    const auto push = [&](const Span& span) {
        if (span.y >= 0 && span.y < plane.height) {
            __builtin_prefetch(plane.row(span.y) + span.x1, 1);
        }
        stack.push_back(span);
    };
    stack.push_back({x, x, y, 1});
    stack.push_back({x, x, y - 1, -1});
    while (!stack.empty()) {
        Span s = stack.back();
        stack.pop_back();
        if (s.y < 0 || s.y >= plane.height) {
            continue;
        }
        Pixel* row = plane.row(s.y);
        int x1 = s.x1;
        int cx = x1;
        if (row[cx] == surface) {
            // Run to the left of the span's start.
            while (cx > 0 && row[cx - 1] == surface) {
                --cx;
            }
            if (cx < x1) {
                for (int i = cx; i < x1; ++i) {
                    row[i] = fill;
                }
                filled += x1 - cx;
                push({cx, x1 - 1, s.y - s.dy, -s.dy});
            }
        }
        while (x1 <= s.x2) {
            const int runStart = x1;
            while (x1 < width && row[x1] == surface) {
                row[x1] = fill;
                ++x1;
            }
            filled += x1 - runStart;
            if (x1 > cx) {
                push({cx, x1 - 1, s.y + s.dy, s.dy});
            }
            if (x1 - 1 > s.x2) {
                push({s.x2 + 1, x1 - 1, s.y - s.dy, -s.dy});
            }
            ++x1;
            while (x1 < s.x2 && row[x1] != surface) {
                ++x1;
            }
            cx = x1;
        }
    }
    return filled;
}

} // namespace

std::int64_t FloodFillSurface(const PixelPlane<std::uint32_t>& plane, int x, int y, std::uint32_t surface,
                              std::uint32_t fill) {
    return fillPlane(plane, x, y, surface, fill);
}

std::int64_t FloodFillSurface(const PixelPlane<std::uint8_t>& plane, int x, int y, std::uint8_t surface,
                              std::uint8_t fill) {
    return fillPlane(plane, x, y, surface, fill);
}

PixelPlane<std::uint32_t> PlaneOf(QImage& image) {
    if (image.isNull() || image.depth() != 32) {
        return {};
    }
    return {reinterpret_cast<std::uint32_t*>(image.bits()),
            static_cast<std::ptrdiff_t>(image.bytesPerLine() / 4), image.width(), image.height()};
}

std::int64_t FloodFillSurface(QImage& image, int x, int y, QRgb fill) {
    if (!image.valid(x, y) || image.depth() != 32) {
        return 0;
    }
    const PixelPlane<std::uint32_t> plane = PlaneOf(image);
    return fillPlane(plane, x, y, plane.row(y)[x], static_cast<std::uint32_t>(fill));
}

} // namespace common
