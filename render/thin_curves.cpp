#include "render/thin_curves.h"

#include "common/parallel_for.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {

namespace {

// The rows top .. bottom - 1 of a surface `width` pixels wide: the part one
// thread draws.
struct Rows {
    int width = 0, top = 0, bottom = 0;

    bool contains(int x, int y) const { return x >= 0 && y >= top && x < width && y < bottom; }
    bool holds(int left, int top_, int right, int bottom_) const {
        return left >= 0 && top_ >= top && right < width && bottom_ < bottom;
    }
    bool misses(int left, int top_, int right, int bottom_) const {
        return right < 0 || bottom_ < top || left >= width || top_ >= bottom;
    }
};

// Curves written as pixels of one colour into the picture.
struct PixelTarget {
    Rows rows;
    QRgb* bits;
    qsizetype stride;
    QRgb colour;

    void plot(int x, int y) const { bits[y * stride + x] = colour; }
};

// Curves written as bits of a mask, one per pixel: a 1920 x 1080 window is
// a mask of 253 KiB, which stays in the processor's cache where its 8 MiB
// picture does not.
struct MaskTarget {
    Rows rows;
    std::uint64_t* words;
    std::size_t wordsPerRow;

    std::uint64_t& word(int x, int y) const {
        return words[static_cast<std::size_t>(y) * wordsPerRow + static_cast<std::size_t>(x >> 6)];
    }
    void plot(int x, int y) const { word(x, y) |= std::uint64_t{1} << (x & 63); }
};

// Bresenham's line from (x0, y0) to (x1, y1), ends included: `visit` is
// called with each pixel in turn.
template <class Visit> constexpr void walkLine(int x0, int y0, int x1, int y1, Visit visit) {
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y0 - y1 : y1 - y0;
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        visit(x0, y0);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// `Checked`: each pixel is tested against the rows; without it the caller
// knows the whole line lies inside.
template <bool Checked, class Target> void plotLine(const Target& target, int x0, int y0, int x1, int y1) {
    walkLine(x0, y0, x1, y1, [&](int x, int y) {
        if (!Checked || target.rows.contains(x, y)) {
            target.plot(x, y);
        }
    });
}

// Bresenham's line depends only on the difference of its ends, so the pixels
// of every short chord, reaching at most kShortReach pixels each way, are
// worked out once. Chords are short: one per 4 pixels of control polygon.
constexpr int kShortReach = 7;
constexpr int kShortSide = 2 * kShortReach + 1;

struct ShortChord {
    std::array<std::int8_t, kShortReach + 1> x{}, y{};
    int count = 0;
};

constexpr std::array<ShortChord, kShortSide * kShortSide> makeShortChords() {
    std::array<ShortChord, kShortSide * kShortSide> table{};
    for (int ey = -kShortReach; ey <= kShortReach; ++ey) {
        for (int ex = -kShortReach; ex <= kShortReach; ++ex) {
            ShortChord& chord = table[(ey + kShortReach) * kShortSide + ex + kShortReach];
            walkLine(0, 0, ex, ey, [&chord](int x, int y) {
                chord.x[chord.count] = static_cast<std::int8_t>(x);
                chord.y[chord.count] = static_cast<std::int8_t>(y);
                ++chord.count;
            });
        }
    }
    return table;
}

constexpr std::array<ShortChord, kShortSide* kShortSide> kShortChords = makeShortChords();

const ShortChord* shortChord(int dx, int dy) {
    if (dx < -kShortReach || dx > kShortReach || dy < -kShortReach || dy > kShortReach) {
        return nullptr;
    }
    return &kShortChords[(dy + kShortReach) * kShortSide + dx + kShortReach];
}

// A chord's pixels from the `first` on: chords after a segment's first one
// leave out their first pixel, which ends the chord before.
template <bool Checked, class Target>
void drawChord(const Target& target, int x0, int y0, int x1, int y1, int first) {
    const ShortChord* chord = shortChord(x1 - x0, y1 - y0);
    if (!chord) {
        plotLine<Checked>(target, x0, y0, x1, y1);
        return;
    }
    for (int i = first; i < chord->count; ++i) {
        const int x = x0 + chord->x[i], y = y0 + chord->y[i];
        if (!Checked || target.rows.contains(x, y)) {
            target.plot(x, y);
        }
    }
}

// std::nearbyint under the default rounding mode, without the library call:
// once 1.5 * 2^52 is added no fraction bit is left, so the sum is rounded to
// a whole number, ties to even. Exact for |v| < 2^51; curve points lie within
// their control points, which are ints.
inline int roundToInt(double v) {
    constexpr double shift = 6755399441055744.0;
    return static_cast<int>((v + shift) - shift);
}

double controlPolygonLength(const drawing::PointI* p) {
    return std::hypot(p[1].x - p[0].x, p[1].y - p[0].y) + std::hypot(p[2].x - p[1].x, p[2].y - p[1].y) +
           std::hypot(p[3].x - p[2].x, p[3].y - p[2].y);
}

constexpr int kMostChords = 512;

// A segment is flattened into one chord per 4 pixels of its control polygon
// (1 to 512 chords). The square roots of the squared lengths agree with
// std::hypot to a few units in the last place, which settles the count
// unless the length lies next to a multiple of 4; there hypot decides.
int chordCount(const drawing::PointI* p) {
    const auto length = [](drawing::PointI a, drawing::PointI b) {
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        return std::sqrt(dx * dx + dy * dy);
    };
    const double quarter = (length(p[0], p[1]) + length(p[1], p[2]) + length(p[2], p[3])) / 4;
    double count = std::ceil(quarter * (1 - 1e-12));
    if (count != std::ceil(quarter * (1 + 1e-12))) {
        count = std::ceil(controlPolygonLength(p) / 4);
    }
    return static_cast<int>(std::clamp(count, 1.0, double(kMostChords)));
}

// The rounded curve points of a segment at t = k / steps, k = 1 .. steps.
struct CurvePoints {
    std::array<int, kMostChords + 2> x, y;
};

// The curve point at t = k / steps, computed in this exact order so that
// every way of computing it rounds to the same pixel.
inline void curvePoint(const drawing::PointI* p, int k, int steps, int& x, int& y) {
    const double t = static_cast<double>(k) / steps, u = 1 - t;
    const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    x = roundToInt(a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x);
    y = roundToInt(a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y);
}

#if defined(__SSE2__)
// Two curve points at a time, with the same operations in the same order
// as curvePoint on each lane.
void flatten(const drawing::PointI* p, int steps, CurvePoints& out) {
    const __m128d count = _mm_set1_pd(steps), one = _mm_set1_pd(1), three = _mm_set1_pd(3);
    const __m128d shift = _mm_set1_pd(6755399441055744.0);
    const __m128d x0 = _mm_set1_pd(p[0].x), x1 = _mm_set1_pd(p[1].x), x2 = _mm_set1_pd(p[2].x),
                  x3 = _mm_set1_pd(p[3].x);
    const __m128d y0 = _mm_set1_pd(p[0].y), y1 = _mm_set1_pd(p[1].y), y2 = _mm_set1_pd(p[2].y),
                  y3 = _mm_set1_pd(p[3].y);
    int k = 1;
    for (; k < steps; k += 2) {
        const __m128d t = _mm_div_pd(_mm_set_pd(k + 1, k), count);
        const __m128d u = _mm_sub_pd(one, t);
        const __m128d three_t = _mm_mul_pd(three, t);
        const __m128d a = _mm_mul_pd(_mm_mul_pd(u, u), u);
        const __m128d b = _mm_mul_pd(_mm_mul_pd(three_t, u), u);
        const __m128d c = _mm_mul_pd(_mm_mul_pd(three_t, t), u);
        const __m128d d = _mm_mul_pd(_mm_mul_pd(t, t), t);
        const auto combine = [&](__m128d v0, __m128d v1, __m128d v2, __m128d v3) {
            const __m128d sum =
                _mm_add_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(a, v0), _mm_mul_pd(b, v1)), _mm_mul_pd(c, v2)),
                           _mm_mul_pd(d, v3));
            return _mm_cvttpd_epi32(_mm_sub_pd(_mm_add_pd(sum, shift), shift));
        };
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&out.x[k]), combine(x0, x1, x2, x3));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&out.y[k]), combine(y0, y1, y2, y3));
    }
    if (k == steps) {
        curvePoint(p, k, steps, out.x[k], out.y[k]);
    }
}
#else
void flatten(const drawing::PointI* p, int steps, CurvePoints& out) {
    for (int k = 1; k <= steps; ++k) {
        curvePoint(p, k, steps, out.x[k], out.y[k]);
    }
}
#endif

struct SegmentBox {
    int left, top, right, bottom;
};

inline SegmentBox boxOf(const drawing::PointI* p) {
    const auto lower = [](int a, int b) { return a < b ? a : b; };
    const auto upper = [](int a, int b) { return a < b ? b : a; };
    return {lower(lower(p[0].x, p[1].x), lower(p[2].x, p[3].x)),
            lower(lower(p[0].y, p[1].y), lower(p[2].y, p[3].y)),
            upper(upper(p[0].x, p[1].x), upper(p[2].x, p[3].x)),
            upper(upper(p[0].y, p[1].y), upper(p[2].y, p[3].y))};
}

// One segment p[0] .. p[3] as chords between the rounded curve points at
// t = k / chords. The curve lies within the box of its control points, so a
// segment whose box misses the rows draws nothing, and one whose box lies
// inside needs no pixel checks.
template <class Target> void drawSegment(const Target& target, const drawing::PointI* p) {
    const SegmentBox box = boxOf(p);
    const Rows& rows = target.rows;
    if (rows.misses(box.left, box.top, box.right, box.bottom)) {
        return;
    }
    const bool inside = rows.holds(box.left, box.top, box.right, box.bottom);
    const int steps = chordCount(p);
    CurvePoints points;
    flatten(p, steps, points);
    int px = p[0].x, py = p[0].y;
    for (int k = 1; k <= steps; ++k) {
        const int qx = points.x[k], qy = points.y[k];
        if (inside) {
            drawChord<false>(target, px, py, qx, qy, k > 1);
        } else if (!rows.misses(std::min(px, qx), std::min(py, qy), std::max(px, qx), std::max(py, qy))) {
            drawChord<true>(target, px, py, qx, qy, k > 1);
        }
        px = qx;
        py = qy;
    }
}

template <class Target> void drawChain(const Target& target, const drawing::PointI* points, int segments) {
    for (int s = 0; s < segments; ++s) {
        drawSegment(target, points + 3 * s);
    }
}

// Writes `colour` into every pixel of the rows whose mask bit is set, and
// clears those bits for the next batch.
void paintMask(const MaskTarget& mask, const DirectRaster& raster, QRgb colour) {
    for (int y = mask.rows.top; y < mask.rows.bottom; ++y) {
        QRgb* row = raster.row(y);
        for (std::size_t w = 0; w < mask.wordsPerRow; ++w) {
            std::uint64_t& word = mask.word(static_cast<int>(64 * w), y);
            std::uint64_t bits = word;
            if (bits == 0) {
                continue;
            }
            word = 0;
            QRgb* pixels = row + 64 * w;
            if (bits == ~std::uint64_t{0}) {
                std::fill(pixels, pixels + 64, colour);
                continue;
            }
            while (bits != 0) {
                pixels[std::countr_zero(bits)] = colour;
                bits &= bits - 1;
            }
        }
    }
}

// Below this many segments a second thread costs more than it saves, and
// the mask's final pass more than the cache misses it spares.
constexpr std::size_t kSegmentsForTwoThreads = 2048;
constexpr std::size_t kSegmentsForMask = 512;

} // namespace

void DrawThinChain(const DirectRaster& raster, const drawing::PointI* points, int segments, QRgb colour) {
    drawChain(PixelTarget{{raster.width, 0, raster.height}, raster.bits, raster.stride, colour}, points,
              segments);
}

void ThinCurveBatch::add(const std::vector<drawing::PointI>& points, int from, int to, QRgb colour) {
    if (from < 0 || to >= static_cast<int>(points.size()) || to - from < 3) {
        return;
    }
    if (!chains_.empty() && colour != colour_) {
        flush();
    }
    colour_ = colour;
    const int segments = (to - from) / 3;
    chains_.push_back({points.data() + from, segments});
    segments_ += static_cast<std::size_t>(segments);
}

int ThinCurveBatch::splitRow() const {
    const int height = raster_.height;
    if (segments_ < kSegmentsForTwoThreads || height < 2 || std::thread::hardware_concurrency() < 2) {
        return 0;
    }
    // The split row halves the segments, counted by the row of their first
    // anchor, so that both threads get about as much to draw. It falls on a
    // multiple of 8 rows, so that the threads share no line of the mask.
    std::vector<std::uint32_t> perRow(static_cast<std::size_t>(height), 0);
    for (const Chain& chain : chains_) {
        for (int s = 0; s < chain.segments; ++s) {
            ++perRow[static_cast<std::size_t>(std::clamp(chain.points[3 * s].y, 0, height - 1))];
        }
    }
    int split = 0;
    std::size_t seen = 0;
    while (split < height - 1 && 2 * seen < segments_) {
        seen += perRow[static_cast<std::size_t>(split++)];
    }
    return split / 8 * 8;
}

void ThinCurveBatch::flush() {
    if (chains_.empty()) {
        return;
    }
    const int width = raster_.width, height = raster_.height;
    const bool masked = segments_ >= kSegmentsForMask;
    const std::size_t wordsPerRow = (static_cast<std::size_t>(width) + 63) / 64;
    if (masked) {
        // Kept cleared between batches by the final pass.
        mask_.resize(wordsPerRow * static_cast<std::size_t>(height), 0);
    }
    const auto drawRows = [&](int top, int bottom) {
        const Rows rows{width, top, bottom};
        if (!masked) {
            const PixelTarget target{rows, raster_.bits, raster_.stride, colour_};
            for (const Chain& chain : chains_) {
                drawChain(target, chain.points, chain.segments);
            }
            return;
        }
        const MaskTarget target{rows, mask_.data(), wordsPerRow};
        for (const Chain& chain : chains_) {
            drawChain(target, chain.points, chain.segments);
        }
        paintMask(target, raster_, colour_);
    };
    const int split = splitRow();
    if (split <= 0 || split >= height) {
        drawRows(0, height);
    } else {
        // Whichever thread is free takes the next band, so a busy processor
        // never leaves the window waiting on a thread not yet run.
        common::ParallelFor(
            2, [&](std::size_t band) { band == 0 ? drawRows(0, split) : drawRows(split, height); });
    }
    chains_.clear();
    segments_ = 0;
}

} // namespace render
