/*
 * Lays thumbnails out on a grid with a pitch of 150 pixels across and 190 down; a file's index
 * gives its cell, its thumbnail fitted to the picture's ratio, and its choice frame.
 */
#include "raster/core/gallery_layout.h"

#include "common/rounding.h"

#include <algorithm>

namespace raster {

int GalleryPerRow(int galleryWidth) {
    // Example: a 640-pixel gallery gives Trunc(620 / 150) = 4 per row.
    return std::max(1, common::Truncate((galleryWidth - 20) / 150.0));
}

int GalleryRows(int count, int perRow) {
    perRow = std::max(1, perRow);
    // Adding perRow - 0.1 before truncating rounds up: 9 files at 4 per row give 3 rows, 8 give 2,
    // 0 give 0.
    return std::max(0, common::Truncate((count + perRow - 0.1) / perRow));
}

int GalleryScrollHeight(int rows) {
    return rows * 190 + kGalleryMargin;
}

QRect GalleryCell(int index, int perRow) {
    perRow = std::max(1, perRow);
    const int row = index / perRow;
    const int column = index - perRow * row;
    return {column * 150 + kGalleryMargin, row * 190 + kGalleryMargin, kCellWidth, kCellHeight};
}

QRect ThumbnailRect(int index, int perRow, int pictureWidth, int pictureHeight) {
    const QRect cell = GalleryCell(index, perRow);
    if (pictureWidth <= 0 || pictureHeight <= 0) {
        return cell;
    }
    const double ratio = static_cast<double>(pictureHeight) / pictureWidth;
    int width = kCellWidth;
    int height = kCellHeight;
    int dx = 0;
    int dy = 0;
    // Flatter pictures fill the cell's width and are centred vertically: 400 x 300 gives height
    // 105 and dy 37.
    if (ratio <= 1.2273) {
        height = std::max(1, common::Truncate(ratio * kCellWidth));
        dy = common::Truncate((kCellHeight - height) / 2.0);
    } else {
        width = std::max(1, common::Truncate(kCellHeight / ratio));
        dx = common::Truncate((kCellWidth - width) / 2.0);
    }
    return {cell.left() + dx, cell.top() + dy, width, height};
}

QRect ChoiceFrame(int index, int perRow) {
    return GalleryCell(index, perRow).adjusted(-6, -6, 6, 6);
}

} // namespace raster
