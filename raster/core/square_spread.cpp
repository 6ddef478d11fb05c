#include "raster/core/square_spread.h"

#include "raster/core/row_blocks.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace raster {
namespace {

// A window of k = 2 x passes + 1 bytes is the combination of two windows of
// m bytes (m the largest power of two not above k) that start k - m apart,
// and a window of 2s bytes is two windows of s bytes side by side. So after
// log2(m) doublings over the line padded with `passes` zeros at each end, a
// single combination gives every window: a few whole-line operations per
// byte (one more each time the number of passes doubles), in loops the
// compiler vectorises. Rows are worked this way, in the first level cache.
// Zero padding is what both changes want: it adds nothing to an OR, and an
// AND whose square reaches past the box gives 0.
struct Window {
    int radius;
    int half;  // m: the doublings run while 2s <= m
    int shift; // k - m
    explicit Window(int passes) : radius(passes) {
        const int k = 2 * passes + 1;
        half = 1;
        while (half * 2 <= k) {
            half *= 2;
        }
        shift = k - half;
    }
};

// The two byte loops, built for AVX2 too where the processor has it.
#if defined(__x86_64__) && defined(__GNUC__)
#define SUITE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SUITE_VECTOR_CLONES
#endif

SUITE_VECTOR_CLONES void combineOr(std::uint8_t* __restrict out, const std::uint8_t* __restrict a,
                                   const std::uint8_t* __restrict b, std::ptrdiff_t n) {
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        out[i] = std::uint8_t(a[i] | b[i]);
    }
}

SUITE_VECTOR_CLONES void combineAnd(std::uint8_t* __restrict out, const std::uint8_t* __restrict a,
                                    const std::uint8_t* __restrict b, std::ptrdiff_t n) {
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        out[i] = std::uint8_t(a[i] & b[i]);
    }
}

template <bool kDilate>
void combine(std::uint8_t* out, const std::uint8_t* a, const std::uint8_t* b, std::ptrdiff_t n) {
    if constexpr (kDilate) {
        combineOr(out, a, b, n);
    } else {
        combineAnd(out, a, b, n);
    }
}

// Along each row of the box.
template <bool kDilate> void spreadRows(PixelMask& mask, QRect box, const Window& window) {
    const int width = box.width();
    const int r = window.radius;
    const std::ptrdiff_t length = std::ptrdiff_t(width) + 2 * r;
    std::vector<std::uint8_t> first(static_cast<std::size_t>(length));
    std::vector<std::uint8_t> second(static_cast<std::size_t>(length));
    for (int y = box.top(); y <= box.bottom(); ++y) {
        std::uint8_t* row = mask.row(y) + box.left();
        std::uint8_t* current = first.data();
        std::uint8_t* next = second.data();
        std::memset(current, 0, static_cast<std::size_t>(r));
        std::memcpy(current + r, row, static_cast<std::size_t>(width));
        std::memset(current + r + width, 0, static_cast<std::size_t>(r));
        for (int s = 1; 2 * s <= window.half; s *= 2) {
            combine<kDilate>(next, current, current + s, length - 2 * s + 1);
            std::swap(current, next);
        }
        combine<kDilate>(row, current, current + window.shift, width);
    }
}

// Along each column of the box, on whole rows (van Herk / Gil-Werman): the
// padded column is cut into blocks of k rows; within each block the running
// combination from the block's start (prefix) and to its end (suffix) are
// kept, and a window of k rows is the suffix of the block where it starts
// combined with the prefix of the next one. Three row operations per row,
// whatever k; only two blocks of suffixes and one of prefixes are kept, in
// strips of columns narrow enough for those to stay in the cache. A row is
// written once the rows it was computed from have all been read, so the box
// is changed in place.
template <bool kDilate> void spreadColumns(PixelMask& mask, QRect box, const Window& window) {
    const int height = box.height();
    const int r = window.radius;
    const int k = 2 * r + 1;
    const int padded = height + 2 * r;
    constexpr int kCacheBytes = 768 * 1024;
    const int strip = std::min(box.width(), std::max(512, kCacheBytes / (3 * k) / 64 * 64));
    const std::size_t rowBytes = static_cast<std::size_t>(strip);
    const std::vector<std::uint8_t> zeros(rowBytes, 0);
    std::vector<std::uint8_t> prefix(rowBytes * static_cast<std::size_t>(k));
    std::vector<std::uint8_t> suffix(2 * rowBytes * static_cast<std::size_t>(k));
    const auto prefixRow = [&](int i) { return prefix.data() + std::ptrdiff_t(i) * strip; };
    // Block b's suffixes live in half b % 2.
    const auto suffixRow = [&](int block, int i) {
        return suffix.data() + (std::ptrdiff_t(block % 2) * k + i) * strip;
    };
    for (int left = box.left(); left <= box.right(); left += strip) {
        const int n = std::min(strip, box.right() + 1 - left);
        // Row i of the padded column: r rows of zeros above and below the box.
        const auto input = [&](int i) -> const std::uint8_t* {
            const int y = i - r;
            return y >= 0 && y < height ? mask.row(box.top() + y) + left : zeros.data();
        };
        for (int block = 0; block * k < padded; ++block) {
            const int start = block * k;
            const int end = std::min(start + k, padded);
            std::memcpy(suffixRow(block, end - 1 - start), input(end - 1), static_cast<std::size_t>(n));
            for (int i = end - 2; i >= start; --i) {
                combine<kDilate>(suffixRow(block, i - start), input(i), suffixRow(block, i + 1 - start), n);
            }
            std::memcpy(prefixRow(0), input(start), static_cast<std::size_t>(n));
            for (int i = start + 1; i < end; ++i) {
                combine<kDilate>(prefixRow(i - start), prefixRow(i - 1 - start), input(i), n);
            }
            // The windows [y, y + 2r] that end in this block; y is also the
            // box row they give.
            const int last = std::min(height, end - 2 * r);
            for (int y = std::max(0, start - 2 * r); y < last; ++y) {
                const int from = y / k;
                combine<kDilate>(mask.row(box.top() + y) + left, suffixRow(from, y - from * k),
                                 prefixRow(y + 2 * r - start), n);
            }
        }
    }
}

template <bool kDilate> void spread(PixelMask& mask, QRect box, int passes) {
    box = box.intersected(QRect(0, 0, mask.width(), mask.height()));
    if (box.isEmpty() || passes <= 0) {
        return;
    }
    const Window window(passes);
    // Rows are independent of each other along rows, and columns along
    // columns: blocks of either on several threads give the same mask.
    ForEachRowBlock(box.top(), box.bottom(), box.width(), [&](int first, int last) {
        spreadRows<kDilate>(mask, QRect(QPoint(box.left(), first), QPoint(box.right(), last)), window);
    });
    ForEachRowBlock(box.left(), box.right(), box.height(), [&](int first, int last) {
        spreadColumns<kDilate>(mask, QRect(QPoint(first, box.top()), QPoint(last, box.bottom())), window);
    });
}

} // namespace

void SquareDilation(PixelMask& mask, QRect box, int passes) {
    spread<true>(mask, box, passes);
}

void SquareErosion(PixelMask& mask, QRect box, int passes) {
    spread<false>(mask, box, passes);
}

} // namespace raster
