#pragma once
// Plane geometry for the sample coats of arms: paths built from lines and
// cubic curves in the drawing's anchor-and-handles form, the shield outline,
// and lines clipped to the shield so that every ordinary ends on its edge
// (the zones between them are then closed for the colour clicks).

#include "drawing/model.h"

#include <vector>

namespace viewer::samples {

using drawing::PointF;

// Builds a path anchor by anchor: each anchor holds its incoming handle, the
// anchor itself and its outgoing handle.
class PathBuilder {
public:
    explicit PathBuilder(PointF start);
    PathBuilder& lineTo(PointF to);
    PathBuilder& curveTo(PointF handle1, PointF handle2, PointF to);
    // Ends the path on its first anchor.
    drawing::Segm close();
    drawing::Segm open();

private:
    std::vector<PointF> points_;
    drawing::Segm finish(bool closed);
};

// A polyline as an open path of straight segments.
drawing::Segm Polyline(const std::vector<PointF>& points);

// A circle of four quarter curves, closed.
drawing::Segm Circle(PointF centre, double radius);

// A five-pointed star (a mullet), point upwards.
drawing::Segm Mullet(PointF centre, double outerRadius);

// A crescent horns upwards: two arcs of circles, closed.
drawing::Segm Crescent(PointF centre, double radius);

// The shield: a flat chief, straight flanks down to `flankDepth` of the
// height, and two curves meeting at the base point.
struct Shield {
    PointF origin;
    double width = 300;
    double height = 360;
    double flankDepth = 0.62;

    drawing::Segm outline() const;
    // The shield shrunk by `inset` on every side (a bordure's inner edge).
    Shield inset(double inset) const;
    // The outline sampled as a polygon, for clipping.
    std::vector<PointF> polygon() const;
    PointF at(double fx, double fy) const { return {origin.x + fx * width, origin.y + fy * height}; }
};

// The first point where the ray from `from` (inside the shield) along
// `direction` meets the shield's edge.
PointF EdgeHit(const Shield& shield, PointF from, PointF direction);

} // namespace viewer::samples
