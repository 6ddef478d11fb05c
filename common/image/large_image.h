#pragma once
// Pictures of many megabytes (the supersampled renderings) allocated straight
// from the system with transparent huge pages asked for: the kernel then maps
// them 2 MB at a time instead of taking one page fault per 4 KB, which is a
// large share of the time of a render that fills the picture once.

#include <QImage>

namespace common {

// A picture of width x height in `format`, not initialised; a null picture
// when it cannot be allocated. Small pictures come from QImage as usual.
QImage AllocateLargeImage(int width, int height, QImage::Format format);

} // namespace common
