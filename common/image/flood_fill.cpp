#include "common/image/flood_fill.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace common {
namespace {

// How far ahead of a span the next row is asked for.
constexpr int kPrefetchBytes = 512;

// A run [x1, x2] of row y whose neighbours in row y + dy are still to be looked at.
struct Span {
    int x1, x2, y, dy;
};

// Whole runs of pixels are compared a vector at a time: `equalMask` gives
// one bit per byte of 16 pixels' bytes, set where the pixel equals `value`.
#if defined(__SSE2__)
template <typename Pixel> constexpr int kLanes = 16 / int(sizeof(Pixel));

template <typename Pixel> unsigned equalMask(const Pixel* at, Pixel value) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    if constexpr (sizeof(Pixel) == 1) {
        return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(pixels, _mm_set1_epi8(char(value)))));
    } else {
        return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi32(pixels, _mm_set1_epi32(int(value)))));
    }
}
#endif

// Paints `fill` over the run of `surface` that starts at `from` (up to
// `to`) as it is found, while its bytes are at hand; returns the run's end.
template <typename Pixel> int paintRun(Pixel* row, int from, int to, Pixel surface, Pixel fill) {
    int x = from;
#if defined(__SSE2__)
    const __m128i filled =
        sizeof(Pixel) == 1 ? _mm_set1_epi8(char(fill)) : _mm_set1_epi32(int(std::uint32_t(fill)));
    for (; x + kLanes<Pixel> <= to; x += kLanes<Pixel>) {
        const unsigned equal = equalMask(row + x, surface);
        if (equal != 0xFFFF) {
            const int end = x + __builtin_ctz(~equal) / int(sizeof(Pixel));
            std::fill(row + x, row + end, fill);
            return end;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), filled);
    }
#endif
    for (; x < to && row[x] == surface; ++x) {
        row[x] = fill;
    }
    return x;
}

// The first x in [from, to) whose pixel is `value`, or `to`.
template <typename Pixel> int firstEqual(const Pixel* row, int from, int to, Pixel value) {
    int x = from;
#if defined(__SSE2__)
    for (; x + kLanes<Pixel> <= to; x += kLanes<Pixel>) {
        const unsigned equal = equalMask(row + x, value);
        if (equal != 0) {
            return x + __builtin_ctz(equal) / int(sizeof(Pixel));
        }
    }
#endif
    while (x < to && row[x] != value) {
        ++x;
    }
    return x;
}

// The start of the run of `value` that ends at `to` - 1 (that pixel is
// `value`): the smallest x with every pixel of [x, to) equal to `value`.
template <typename Pixel> int runStart(const Pixel* row, int to, Pixel value) {
    int x = to;
#if defined(__SSE2__)
    for (; x >= kLanes<Pixel>; x -= kLanes<Pixel>) {
        const unsigned equal = equalMask(row + x - kLanes<Pixel>, value);
        if (equal != 0xFFFF) {
            // The highest differing byte belongs to the last differing pixel.
            const int last = (31 - __builtin_clz(~equal & 0xFFFF)) / int(sizeof(Pixel));
            return x - kLanes<Pixel> + last + 1;
        }
    }
#endif
    while (x > 0 && row[x - 1] == value) {
        --x;
    }
    return x;
}

// Span filling that reads each pixel about twice: every span remembers the
// direction it came from, so the parent row is only re-examined where the
// filled run reaches past the parent's ends. Runs are found and painted a
// vector of pixels at a time.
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
        const Span s = stack.back();
        stack.pop_back();
        if (s.y < 0 || s.y >= plane.height) {
            continue;
        }
        Pixel* row = plane.row(s.y);
        // The span's run will most likely go on in the next row of its
        // direction: asking for those bytes now hides their load behind
        // the work on this row.
        const int next = s.y + s.dy;
        if (next >= 0 && next < plane.height) {
            const char* from = reinterpret_cast<const char*>(plane.row(next) + s.x1);
            const char* to = reinterpret_cast<const char*>(plane.row(next) + s.x2);
            for (const char* line = from; line <= to && line < from + kPrefetchBytes; line += 64) {
                __builtin_prefetch(line, 1);
            }
        }
        int x1 = s.x1;
        int cx = x1;
        if (row[cx] == surface) {
            // Run to the left of the span's start.
            cx = runStart(row, x1, surface);
            if (cx < x1) {
                std::fill(row + cx, row + x1, fill);
                filled += x1 - cx;
                push({cx, x1 - 1, s.y - s.dy, -s.dy});
            }
        }
        while (x1 <= s.x2) {
            const int runEnd = paintRun(row, x1, width, surface, fill);
            filled += runEnd - x1;
            x1 = runEnd;
            if (x1 > cx) {
                push({cx, x1 - 1, s.y + s.dy, s.dy});
            }
            if (x1 - 1 > s.x2) {
                push({s.x2 + 1, x1 - 1, s.y - s.dy, -s.dy});
            }
            ++x1;
            if (x1 < s.x2) {
                x1 = firstEqual(row, x1, s.x2, surface);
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
