#pragma once
// The thumbnail gallery of the open and save panels: cells 140 x 180 pixels,
// 10 pixels apart, with a margin of 25; thumbnails keep the picture's ratio.

#include <QRect>

namespace raster {

inline constexpr int kCellWidth = 140;
inline constexpr int kCellHeight = 180;
inline constexpr int kGalleryMargin = 25;

// Thumbnails per row for a gallery of this width; at least one, so that a
// narrow gallery still lays its pictures out in one column.
int GalleryPerRow(int galleryWidth);
int GalleryRows(int count, int perRow);
// The height the gallery scrolls over.
int GalleryScrollHeight(int rows);

// The thumbnail of file `index` for a picture of the given size; the full
// cell for a picture that cannot be read (size empty).
QRect ThumbnailRect(int index, int perRow, int pictureWidth, int pictureHeight);

// The cell of file `index`.
QRect GalleryCell(int index, int perRow);
// The frame marking the chosen file: 12 pixels larger than its cell.
QRect ChoiceFrame(int index, int perRow);

} // namespace raster
