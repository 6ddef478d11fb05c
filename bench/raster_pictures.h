#pragma once
// The 6000 x 4000 pictures of the raster benchmarks: one large white zone
// bounded by a black frame and crossed by black rings, plain (for the fill at
// T = 0) or with a light grain of up to 5 levels per channel (for T = 10).

#include <QImage>

namespace bench {

inline constexpr int kRasterWidth = 6000;
inline constexpr int kRasterHeight = 4000;

QImage LargeZonePicture(bool grain);

// A pixel of the large zone, where the fills start.
inline constexpr int kZoneX = 10;
inline constexpr int kZoneY = 10;

} // namespace bench
