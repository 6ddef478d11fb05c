/*
 * Finds the box of non-white pixels in an RGB32 picture by trimming blank rows from the top and
 * bottom, then narrowing the left and right edges over the rows that remain.
 */
#include "common/image/content_box.h"

#include <algorithm>

namespace common {
namespace {

bool isWhite(QRgb c) {
    // Only the three colour bytes are compared, so the alpha byte makes no difference.
    return (c & 0xFFFFFFu) == 0xFFFFFFu;
}

std::optional<QRect> boxOfRgb32(const QImage& image) {
    const int w = image.width(), h = image.height();
    const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    const auto rowHasInk = [&](int y) { return !std::all_of(row(y), row(y) + w, isWhite); };
    int top = 0;
    while (top < h && !rowHasInk(top)) {
        ++top;
    }
    if (top == h) {
        return std::nullopt;
    }
    int bottom = h - 1;
    // The top row has ink, so the search from the bottom always stops at `top` at the latest.
    while (bottom > top && !rowHasInk(bottom)) {
        --bottom;
    }
    // Row by row, each line only scanned as far as it can widen the box.
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* line = row(y);
        int x = 0;
        // The scan stops at the current `left`: once a row has ink at column 3, later rows are
        // only checked over columns 0 to 2.
        while (x < left && isWhite(line[x])) {
            ++x;
        }
        left = std::min(left, x);
        int r = w - 1;
        while (r > right && isWhite(line[r])) {
            --r;
        }
        right = std::max(right, r);
    }
    // The two corners are inclusive, so the box is right - left + 1 pixels wide.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

std::optional<QRect> NonWhiteBox(const QImage& image) {
    if (image.isNull()) {
        return std::nullopt;
    }
    if (image.format() == QImage::Format_RGB32) {
        return boxOfRgb32(image);
    }
    return boxOfRgb32(image.convertToFormat(QImage::Format_RGB32));
}

} // namespace common
