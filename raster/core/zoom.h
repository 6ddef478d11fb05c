#pragma once
// Zoom levels of a document window: twelve levels, 4 (factor 1) at creation.

#include <QPoint>
#include <QSize>

namespace raster {

inline constexpr int kZoomLevelMin = 1;
inline constexpr int kZoomLevelMax = 12;
inline constexpr int kZoomLevelStart = 4;

// The factor of a level; levels outside 1..12 read as the nearest one.
double ZoomFactor(int level);

int ZoomIn(int level);  // one level up, at most 12
int ZoomOut(int level); // one level down, at least 1

// The size of the image control at a level: Trunc(W x f) x Trunc(H x f).
QSize ZoomedSize(QSize image, int level);

// The image pixel under a position of the image control: (Trunc(x / f), Trunc(y / f)).
QPoint ImagePixelAt(QPoint controlPosition, int level);

// Ctrl + mouse wheel: wheel turns add up in eighths of a degree, and every
// notch of 15 degrees (120 units) is one zoom level, up for turns away from
// the user. Fine-grained wheels and touch pads send smaller deltas, which wait
// until they make a whole notch.
class WheelZoom {
public:
    // The level after a turn of `delta` units from `level`.
    int turn(int level, int delta);

private:
    int pending_ = 0;
};

} // namespace raster
