#pragma once
// The two stretches of the suite. The halftone stretch is an exact box
// (area-averaging) filter: each target pixel is the average of the source
// area it covers, every source pixel weighted by the exact fraction of it
// that falls inside, in integer arithmetic. It serves reductions (smooth,
// anti-aliased edges) and enlargements alike. The nearest stretch copies the
// source pixel under each target pixel's top-left corner.

#include <QImage>
#include <QRect>

namespace common {

// `source` is read as 32-bit RGB (any other format is converted first); the
// result is an RGB32 picture of width x height. `area` picks the part of the
// source to stretch (the whole picture by default); it is clipped to the
// picture. An empty area or target size gives a null picture.
QImage StretchHalftone(const QImage& source, int width, int height, QRect area = {});

QImage StretchNearest(const QImage& source, int width, int height);

} // namespace common
