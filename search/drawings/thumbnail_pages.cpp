/*
 * Lays out pages of drawing thumbnails: how many columns a width holds, where each cell sits on
 * the 101 x 114 grid, how tall a page's rows are, which slice of the results a page shows and
 * whether its page buttons are enabled.
 */
#include "search/drawings/thumbnail_pages.h"

#include "registers/index/register_urls.h"

#include <algorithm>

namespace search {

int ThumbnailColumns(int width) {
    return std::max(1, (width - 24) / 99);
}

ThumbnailCell ThumbnailCellAt(std::size_t i, int columns) {
    const std::size_t c = static_cast<std::size_t>(std::max(1, columns));
    ThumbnailCell cell;
    cell.left = static_cast<int>(i % c) * kThumbnailColumnStep + kThumbnailLeftMargin;
    cell.top = static_cast<int>(i / c) * kThumbnailRowStep;
    return cell;
}

int ThumbnailCanvasHeight(std::size_t cells, int columns) {
    const std::size_t c = static_cast<std::size_t>(std::max(1, columns));
    return static_cast<int>((cells + c - 1) / c) * kThumbnailRowStep;
}

ThumbnailPage ThumbnailPageOf(std::size_t count, int pageSize, std::size_t page) {
    // A nonpositive size ("Tous") takes the whole count, so zero results give size 0 and an empty
    // page with both buttons off.
    const std::size_t size = pageSize > 0 ? static_cast<std::size_t>(pageSize) : count;
    ThumbnailPage p;
    if (size == 0) {
        return p;
    }
    p.first = std::min(page * size, count);
    p.end = std::min(p.first + size, count);
    p.previousEnabled = page > 0;
    p.nextEnabled = p.first + size < count;
    return p;
}

std::string DrawingThumbnailPath(const DrawingEntry& drawing) {
    return registers::ThumbnailUrl(drawing.key);
}

} // namespace search
