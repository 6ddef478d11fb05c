/*
 * Builds sample heraldic outlines as drawing::Segm paths of cubic pieces. PathBuilder stores three
 * points per anchor: incoming handle, anchor and outgoing handle. A line is therefore a cubic
 * whose handles sit on its ends, and close or open turns the points into a Segm. Circle, Mullet
 * and Crescent build on it; Shield gives an outline, a shrunken copy and a flattened polygon, and
 * EdgeHit casts a ray against that polygon.
 */
#include "heraldic_shapes.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace viewer::samples {

namespace {

PointF lerp(PointF a, PointF b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

PointF cubicAt(PointF p0, PointF p1, PointF p2, PointF p3, double t) {
    const PointF a = lerp(p0, p1, t), b = lerp(p1, p2, t), c = lerp(p2, p3, t);
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
}

PointF onCircle(PointF centre, double radius, double angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// Appends an arc from angle a0 to a1 (radians, y downwards) as cubic
// pieces of at most a quarter turn; the builder stands on the arc's start.
void arcTo(PathBuilder& path, PointF centre, double radius, double a0, double a1) {
    // Each piece covers at most a quarter turn, so a full circle takes 4. Handles of
    // 4/3·tan(step/4)·radius lie along the tangent, about 0.552 radius for a quarter turn. Their
    // sign follows step, so arcs run either way.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(a1 - a0) / (std::numbers::pi / 2))));
    const double step = (a1 - a0) / pieces;
    const double handle = 4.0 / 3.0 * std::tan(step / 4) * radius;
    for (int i = 0; i < pieces; ++i) {
        const double s = a0 + i * step, e = s + step;
        const PointF from = onCircle(centre, radius, s), to = onCircle(centre, radius, e);
        path.curveTo({from.x - handle * std::sin(s), from.y + handle * std::cos(s)},
                     {to.x + handle * std::sin(e), to.y - handle * std::cos(e)}, to);
    }
}

} // namespace

PathBuilder::PathBuilder(PointF start) : points_{start, start, start} {}

PathBuilder& PathBuilder::lineTo(PointF to) {
    points_.insert(points_.end(), {to, to, to});
    return *this;
}

PathBuilder& PathBuilder::curveTo(PointF handle1, PointF handle2, PointF to) {
    points_.back() = handle1;
    points_.insert(points_.end(), {handle2, to, to});
    return *this;
}

drawing::Segm PathBuilder::close() {
    // The first anchor is at index 1 and the last at size - 2. A gap wider than 1e-9 gets a
    // closing line; a smaller one is snapped, so the path ends exactly on its start.
    const PointF start = points_[1];
    const PointF last = points_[points_.size() - 2];
    if (std::abs(last.x - start.x) > 1e-9 || std::abs(last.y - start.y) > 1e-9) {
        lineTo(start);
    } else {
        points_[points_.size() - 2] = start;
    }
    return finish(true);
}

drawing::Segm PathBuilder::open() {
    return finish(false);
}

drawing::Segm PathBuilder::finish(bool closed) {
    drawing::Segm path;
    path.modelPoints = points_;
    // There are three points per anchor and one piece fewer than anchors: a start and two lineTo
    // calls give 9 points and m = 2.
    path.m = static_cast<std::int32_t>(points_.size() / 3) - 1;
    path.closed = closed ? 1 : 0;
    path.segmentLengths.assign(path.m, 0);
    return path;
}

drawing::Segm Polyline(const std::vector<PointF>& points) {
    PathBuilder path(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        path.lineTo(points[i]);
    }
    return path.open();
}

drawing::Segm Circle(PointF centre, double radius) {
    PathBuilder path(onCircle(centre, radius, 0));
    arcTo(path, centre, radius, 0, 2 * std::numbers::pi);
    return path.close();
}

drawing::Segm Mullet(PointF centre, double outerRadius) {
    const double inner = outerRadius * 0.382;
    std::vector<PointF> points;
    // Ten corners are placed every 36 degrees from the top (y downwards), alternating outer and
    // inner radius; close adds the line from the last inner corner back to the top.
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points.push_back(onCircle(centre, i % 2 == 0 ? outerRadius : inner, angle));
    }
    PathBuilder path(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        path.lineTo(points[i]);
    }
    return path.close();
}

drawing::Segm Crescent(PointF centre, double radius) {
    // The inner circle, smaller and raised, bites the top out of the outer one.
    const double innerRadius = radius * 0.8, rise = radius * 0.35;
    // The circles meet where (y + rise)² - y² = innerRadius² - radius². With radius 1 this gives y
    // ≈ -0.689 and x ≈ 0.724, two points above the centre.
    const double y = (innerRadius * innerRadius - radius * radius - rise * rise) / (2 * rise);
    const double x = std::sqrt(radius * radius - y * y);
    const PointF innerCentre{centre.x, centre.y - rise};
    // With radius 1, the outer arc runs from about -0.76 to 3.90 radians, through the bottom, from
    // the right meeting point to the left one.
    const double outerStart = std::atan2(y, x), outerEnd = std::atan2(y, -x) + 2 * std::numbers::pi;
    double innerStart = std::atan2(y + rise, -x);
    // The inner arc must run backwards from the left meeting point, about 3.58 radians after the
    // lift, to about -0.44, passing the inner circle's bottom.
    if (innerStart < std::numbers::pi / 2) {
        innerStart += 2 * std::numbers::pi;
    }
    const double innerEnd = std::atan2(y + rise, x);
    PathBuilder path(onCircle(centre, radius, outerStart));
    arcTo(path, centre, radius, outerStart, outerEnd);
    arcTo(path, innerCentre, innerRadius, innerStart, innerEnd);
    return path.close();
}

drawing::Segm Shield::outline() const {
    return PathBuilder(at(0, 0))
        .lineTo(at(1, 0))
        .lineTo(at(1, flankDepth))
        .curveTo(at(1, 0.86), at(0.66, 0.93), at(0.5, 1))
        .curveTo(at(0.34, 0.93), at(0, 0.86), at(0, flankDepth))
        .close();
}

Shield Shield::inset(double inset) const {
    Shield inner = *this;
    inner.origin = {origin.x + inset, origin.y + inset};
    inner.width = width - 2 * inset;
    inner.height = height - 2.3 * inset;
    // The new value is the old flank depth times the height, less the inset, divided by the new
    // height. Height 100, flankDepth 0.6 and inset 5 give 55 / 88.5 ≈ 0.621.
    inner.flankDepth = (flankDepth * height - inset) / inner.height;
    return inner;
}

std::vector<PointF> Shield::polygon() const {
    const drawing::Segm path = outline();
    const auto& p = path.modelPoints;
    // Each piece is sampled 64 times, from t = 1/64 to 1, so shared anchors are not repeated and
    // the polygon ends on its start.
    std::vector<PointF> out{p[1]};
    for (size_t i = 1; i + 3 < p.size(); i += 3) {
        constexpr int kSteps = 64;
        for (int s = 1; s <= kSteps; ++s) {
            out.push_back(cubicAt(p[i], p[i + 1], p[i + 2], p[i + 3], double(s) / kSteps));
        }
    }
    return out;
}

PointF EdgeHit(const Shield& shield, PointF from, PointF direction) {
    const std::vector<PointF> polygon = shield.polygon();
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i + 1 < polygon.size(); ++i) {
        const PointF a = polygon[i], b = polygon[i + 1];
        const double ex = b.x - a.x, ey = b.y - a.y;
        // Solves from + t·direction = a + u·edge by cross products, skipping edges parallel to the
        // ray. With from (0,0), direction (1,0) and edge (2,-1)–(2,1), t = 2 and u = 0.5, a hit at
        // (2,0).
        const double denominator = direction.x * ey - direction.y * ex;
        if (std::abs(denominator) < 1e-12) {
            continue;
        }
        const double wx = a.x - from.x, wy = a.y - from.y;
        const double t = (wx * ey - wy * ex) / denominator;                   // along the ray
        const double u = (wx * direction.y - wy * direction.x) / denominator; // along the edge
        // Only hits strictly ahead of from count. t is measured in lengths of direction, and the
        // nearest hit wins.
        if (t > 1e-9 && u >= -1e-9 && u <= 1 + 1e-9) {
            best = std::min(best, t);
        }
    }
    if (!std::isfinite(best)) {
        return from;
    }
    return {from.x + best * direction.x, from.y + best * direction.y};
}

} // namespace viewer::samples
