#pragma once
// 24-bit Windows bitmap files: the file header, a 40-byte info header and
// bottom-up rows of blue-green-red bytes padded to whole 32-bit words.

#include <QImage>

#include <string>

namespace common {

// The file's bytes; empty for a null picture.
std::string EncodeBmp24(const QImage& image);

} // namespace common
