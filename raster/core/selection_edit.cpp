#include "raster/core/selection_edit.h"

#include "raster/core/square_spread.h"

#include "common/number_text.h"

#include <algorithm>

namespace raster {
namespace {

// The four sweeps of one pass over the box, spreading `spread` values (set
// pixels for dilation, clear ones for erosion). Each sweep reads neighbours
// not yet visited in that sweep, so it equals combining a row with its
// shifted copy, which the loops below do in a form that vectorises.
template <bool kDilate> void SpreadPass(PixelMask& mask, QRect box) {
    if (box.isEmpty()) {
        return;
    }
    const int left = box.left();
    const int width = box.width();
    const auto combine = [](std::uint8_t a, std::uint8_t b) -> std::uint8_t {
        return kDilate ? static_cast<std::uint8_t>(a | b) : static_cast<std::uint8_t>(a & b);
    };
    // Columns, top to bottom from the pixel below, then bottom to top from the pixel above.
    for (int y = box.top(); y < box.bottom(); ++y) {
        std::uint8_t* row = mask.row(y) + left;
        const std::uint8_t* below = mask.row(y + 1) + left;
        for (int i = 0; i < width; ++i) {
            row[i] = combine(row[i], below[i]);
        }
    }
    for (int y = box.bottom(); y > box.top(); --y) {
        std::uint8_t* row = mask.row(y) + left;
        const std::uint8_t* above = mask.row(y - 1) + left;
        for (int i = 0; i < width; ++i) {
            row[i] = combine(row[i], above[i]);
        }
    }
    // Rows, left to right from the right-hand neighbour, then right to left
    // from the left-hand neighbour.
    std::vector<std::uint8_t> copy(static_cast<std::size_t>(width));
    for (int y = box.top(); y <= box.bottom(); ++y) {
        std::uint8_t* row = mask.row(y) + left;
        std::copy(row, row + width, copy.begin());
        for (int i = 0; i + 1 < width; ++i) {
            row[i] = combine(copy[i], copy[i + 1]);
        }
        std::copy(row, row + width, copy.begin());
        for (int i = 1; i < width; ++i) {
            row[i] = combine(copy[i], copy[i - 1]);
        }
    }
}

// The first x in [from, to) whose byte is not 0, or `to`; 32 bytes are
// tested at a time, in a loop the compiler vectorises.
int firstSet(const std::uint8_t* row, int from, int to) {
    constexpr int kChunk = 32;
    int x = from;
    for (; x + kChunk <= to; x += kChunk) {
        std::uint8_t any = 0;
        for (int i = 0; i < kChunk; ++i) {
            any |= row[x + i];
        }
        if (any != 0) {
            break;
        }
    }
    for (; x < to; ++x) {
        if (row[x] != 0) {
            return x;
        }
    }
    return to;
}

// The last x in [from, to) whose byte is not 0, or `none`.
int lastSet(const std::uint8_t* row, int from, int to, int none) {
    constexpr int kChunk = 32;
    int x = to;
    for (; x - kChunk >= from; x -= kChunk) {
        std::uint8_t any = 0;
        for (int i = 1; i <= kChunk; ++i) {
            any |= row[x - i];
        }
        if (any != 0) {
            break;
        }
    }
    for (; x > from; --x) {
        if (row[x - 1] != 0) {
            return x - 1;
        }
    }
    return none;
}

} // namespace

bool InvertSelection(PixelMask& mask) {
    if (!mask.any()) {
        return false;
    }
    for (int y = 0; y < mask.height(); ++y) {
        std::uint8_t* row = mask.row(y);
        for (int x = 0; x < mask.width(); ++x) {
            row[x] = static_cast<std::uint8_t>(~row[x]);
        }
    }
    return true;
}

QRect WorkingBox(const PixelMask& mask, int margin) {
    const int width = mask.width();
    int top = 0;
    while (top < mask.height() && firstSet(mask.row(top), 0, width) == width) {
        ++top;
    }
    if (top == mask.height()) {
        return {};
    }
    int bottom = mask.height() - 1;
    while (firstSet(mask.row(bottom), 0, width) == width) {
        --bottom;
    }
    // Between the first and last rows only the parts outside the columns
    // found so far can widen the box.
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const std::uint8_t* row = mask.row(y);
        left = firstSet(row, 0, left);
        right = lastSet(row, right + 1, width, right);
    }
    const QRect widened(QPoint(left - margin, top - margin), QPoint(right + margin, bottom + margin));
    return widened.intersected(QRect(0, 0, mask.width(), mask.height()));
}

void DilationPass(PixelMask& mask, QRect box) {
    SpreadPass<true>(mask, box);
}

void ErosionPass(PixelMask& mask, QRect box) {
    if (box.isEmpty()) {
        return;
    }
    SpreadPass<false>(mask, box);
    for (int x = box.left(); x <= box.right(); ++x) {
        mask.set(x, box.top(), false);
        mask.set(x, box.bottom(), false);
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        mask.set(box.left(), y, false);
        mask.set(box.right(), y, false);
    }
}

bool ChangeSelection(PixelMask& mask, SelectionChange change, int n) {
    if (n < 0) {
        return false;
    }
    // The passes over the box add up to one square each, worked out in one go.
    const QRect box = WorkingBox(mask, n + 1);
    if (box.isEmpty()) {
        return false; // no pixel set
    }
    switch (change) {
    case SelectionChange::Grow:
        SquareDilation(mask, box, n + 1);
        return true;
    case SelectionChange::Shrink:
        SquareErosion(mask, box, n + 1);
        return true;
    case SelectionChange::Fringe: {
        const int f = n / 2;
        if (f > mask.height() - 1 || f > mask.width() - 1) {
            return false;
        }
        PixelMask shrunk = mask;
        SquareDilation(mask, box, f + 1);
        SquareErosion(shrunk, box, n - f + 1);
        // Outside the box both masks are clear.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            std::uint8_t* row = mask.row(y);
            const std::uint8_t* inner = shrunk.row(y);
            for (int x = box.left(); x <= box.right(); ++x) {
                row[x] = static_cast<std::uint8_t>(row[x] & ~inner[x]);
            }
        }
        return true;
    }
    }
    return false;
}

int SelectionPixelsFromText(const std::string& text) {
    const auto value = common::ParseInt32(text);
    if (!value) {
        return 10;
    }
    return std::clamp(*value, 0, 50);
}

std::vector<QPoint> OutlinePoints(const PixelMask& mask) {
    std::vector<QPoint> points;
    const int w = mask.width();
    const int h = mask.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!mask.isSet(x, y)) {
                continue;
            }
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1 || !mask.isSet(x - 1, y) ||
                              !mask.isSet(x + 1, y) || !mask.isSet(x, y - 1) || !mask.isSet(x, y + 1);
            if (edge) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

int OutlinePhase(QPoint point, int tick) {
    constexpr int a = kOutlinePeriod;
    return ((2 * a - 2 - point.y() % a - point.x() % a) % a + tick % a) % a;
}

bool OutlineInvertsOnTick(QPoint point, int tick) {
    return tick > 1 || OutlinePhase(point, tick) < kOutlinePeriod / 2;
}

} // namespace raster
