#pragma once
// Markers drawn by copying pixels. Each distinct look of a marker (radius,
// pen, fill) is drawn once by the painter into a small picture, and the
// pixels that drawing touched are copied at every marker of that look. The
// painter's ellipses without antialiasing are whole-pixel shapes, so the
// copy equals drawing the ellipse there as long as the marker and a margin
// around it lie inside the picture; nearer the edges the painter draws it.

#include "render/direct_raster.h"
#include "render/markers.h"

#include <vector>

namespace render {

// The painter's ellipse of a marker, in its pen and fill (the background
// colour when it has none).
void DrawMarkerEllipse(QPainter& painter, const Marker& marker);

class MarkerStamps {
public:
    explicit MarkerStamps(const DirectRaster& raster) : raster_(raster) {}

    // Copies the ellipse of `marker` into the picture; false when it is left
    // to the painter (near the picture's edges, or a look that cannot be copied).
    bool stamp(const Marker& marker);

private:
    struct Stamp {
        int radius;
        std::int32_t pen, fill;
        int reach = 0;                  // the drawing fits in the square centre +- reach
        std::vector<qsizetype> offsets; // of the touched pixels from the centre, in the picture
        std::vector<QRgb> colours;      // parallel to offsets
    };
    const Stamp* find(const Marker& marker);
    std::optional<Stamp> make(const Marker& marker) const;

    DirectRaster raster_;
    std::vector<Stamp> stamps_;
    std::vector<Marker> unusable_; // looks that fall back to the painter
};

} // namespace render
