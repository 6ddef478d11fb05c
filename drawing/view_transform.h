#pragma once
// The window's zoom about its centre: screen = round((model - c) * z + c),
// model = (screen - c) / z + c (0 when z is 0). Rounding ties to even.

#include "common/rounding.h"
#include "drawing/model.h"

namespace drawing {

struct ViewTransform {
    double zoom = 1;
    double cx = 0;
    double cy = 0;

    int toScreenX(double x) const { return common::RoundHalfEven((x - cx) * zoom + cx); }
    int toScreenY(double y) const { return common::RoundHalfEven((y - cy) * zoom + cy); }
    PointI toScreen(PointF p) const { return {toScreenX(p.x), toScreenY(p.y)}; }
    double toModelX(double sx) const { return zoom == 0 ? 0 : (sx - cx) / zoom + cx; }
    double toModelY(double sy) const { return zoom == 0 ? 0 : (sy - cy) / zoom + cy; }
    PointF toModel(PointI p) const { return {toModelX(p.x), toModelY(p.y)}; }
    // A screen length in drawing pixels (0 when z is 0).
    double unzoom(double length) const { return zoom == 0 ? 0 : length / zoom; }
};

// Recomputes the screen points of every path of every layer.
void RefreshScreenPoints(FicCQS& doc, const ViewTransform& view);
void RefreshScreenPoints(Segm& path, const ViewTransform& view);

} // namespace drawing
