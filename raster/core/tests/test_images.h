#pragma once
// Small pictures and masks drawn as text, one character per pixel, for the
// raster core's tests.

#include "common/testing/temp_folder.h"
#include "raster/core/pixel_mask.h"

#include <QImage>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace raster::testing {

using Rows = std::vector<std::string>;

// '.' white, '#' black, 'r' red, 'g' (1, 255, 1), 'h' (1, 254, 1), 'a' (100, 100, 100),
// 'b' (110, 95, 90), 'c' (111, 100, 100), 'F' the fill colour (0, 0, 255).
QRgb ColourOfCode(char code);
QImage ImageFromRows(const Rows& rows);
// The picture's pixels written back with the same codes ('?' for other colours).
Rows RowsOfImage(const QImage& image);

// A white picture of this size with a black square over pixels 2 to 5 of
// rows 2 to 5: the picture files the window tests open.
QImage MarkedPicture(QSize size);

// 'x' set, anything else clear.
PixelMask MaskFromRows(const Rows& rows);
Rows RowsOfMask(const PixelMask& mask);

using common::TempFolder;

} // namespace raster::testing
