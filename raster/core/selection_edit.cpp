#include "raster/core/selection_edit.h"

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
    int top = -1;
    int bottom = -1;
    int left = mask.width();
    int right = -1;
    for (int y = 0; y < mask.height(); ++y) {
        const std::uint8_t* row = mask.row(y);
        const std::uint8_t* end = row + mask.width();
        const std::uint8_t* first = std::find_if(row, end, [](std::uint8_t b) { return b != 0; });
        if (first == end) {
            continue;
        }
        if (top < 0) {
            top = y;
        }
        bottom = y;
        const auto rfirst = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(row),
                                         [](std::uint8_t b) { return b != 0; });
        left = std::min(left, static_cast<int>(first - row));
        right = std::max(right, static_cast<int>(rfirst.base() - row) - 1);
    }
    if (top < 0) {
        return {};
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
    if (n < 0 || !mask.any()) {
        return false;
    }
    const QRect box = WorkingBox(mask, n + 1);
    switch (change) {
    case SelectionChange::Grow:
        for (int i = 0; i <= n; ++i) {
            DilationPass(mask, box);
        }
        return true;
    case SelectionChange::Shrink:
        for (int i = 0; i <= n; ++i) {
            ErosionPass(mask, box);
        }
        return true;
    case SelectionChange::Fringe: {
        const int f = n / 2;
        if (f > mask.height() - 1 || f > mask.width() - 1) {
            return false;
        }
        PixelMask shrunk = mask;
        for (int i = 0; i <= f; ++i) {
            DilationPass(mask, box);
        }
        for (int i = 0; i <= n - f; ++i) {
            ErosionPass(shrunk, box);
        }
        for (int y = 0; y < mask.height(); ++y) {
            std::uint8_t* row = mask.row(y);
            const std::uint8_t* inner = shrunk.row(y);
            for (int x = 0; x < mask.width(); ++x) {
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
