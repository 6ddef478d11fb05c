/*
 * Builds paths one click at a time. A path starts empty, each click appends an anchor triple with
 * both handles on the anchor, and closing repeats the first triple. Every append also writes the
 * screen points, the segment count and the segment lengths, so these stay in step with the model
 * points. Callers use StartPath once, then AppendAnchor for each click, then
 * ClosePathUnderCreation.
 */
#include "editor/core/input/point_creation.h"

#include "common/rounding.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace editor {

namespace {

// Appends a triple of model points with their screen points and counts the
// new segment.
void appendTriple(drawing::Segm& path, drawing::PointF in, drawing::PointF anchor, drawing::PointF out,
                  const drawing::ViewTransform& view) {
    // Screen points are first sized to the model points, so each pushed screen point lands at the
    // index of its model point.
    path.screenPoints.resize(path.modelPoints.size());
    for (const drawing::PointF p : {in, anchor, out}) {
        path.modelPoints.push_back(p);
        path.screenPoints.push_back(view.toScreen(p));
    }
    // M counts segments. The first triple takes it from -1 to 0, with no segment yet, and each
    // later triple adds one. Any value below -1 is treated as -1.
    path.m = std::max(path.m, -1) + 1;
    if (path.m >= 1) {
        const size_t n = path.screenPoints.size();
        // Each triple is in, anchor, out, so entries n-5 and n-2 are the previous anchor and the
        // new one. The length is their straight distance in screen pixels.
        const drawing::PointI a = path.screenPoints[n - 5], b = path.screenPoints[n - 2];
        const int length = common::RoundHalfEven(std::hypot(b.x - a.x, b.y - a.y));
        // The lengths are trimmed or padded to M-1 before the push, so they end with exactly M
        // entries.
        path.segmentLengths.resize(static_cast<size_t>(path.m - 1));
        path.segmentLengths.push_back(length);
        path.totalLength += length;
    }
}

} // namespace

int StartPath(drawing::Tracet& paths) {
    drawing::Segm path;
    path.m = -1;
    path.name = "Tr " + std::to_string(paths.size() + 1);
    paths.push_back(std::move(path));
    return static_cast<int>(paths.size()) - 1;
}

drawing::PointF AlignedWithShift(drawing::PointF previous, drawing::PointF click) {
    const double dx = click.x - previous.x, dy = click.y - previous.y;
    const double ax = std::fabs(dx), ay = std::fabs(dy);
    // Example: dx = 10, dy = -8 gives |10 - 8| = 2 < 10/3, so the point goes to (click.x,
    // previous.y - 10).
    if (std::fabs(ax - ay) < std::max(ax, ay) / 3) {
        return {click.x, previous.y + std::copysign(ax, dy)};
    }
    if (ax >= ay) {
        return {click.x, previous.y};
    }
    return {previous.x, click.y};
}

drawing::PointF NextAnchorPosition(const drawing::Segm& path, drawing::PointF click, bool shiftHeld) {
    const int n = path.n();
    // Entry n-2 is the last anchor. With fewer than three entries there is no anchor to align
    // with.
    if (!shiftHeld || n < 3) {
        return click;
    }
    return AlignedWithShift(path.modelPoints[n - 2], click);
}

void AppendAnchor(drawing::Segm& path, drawing::PointF at, const drawing::ViewTransform& view) {
    appendTriple(path, at, at, at, view);
}

void ClosePathUnderCreation(drawing::Segm& path, const drawing::ViewTransform& view) {
    // Fewer than three entries means there is no first triple to copy.
    if (path.n() < 3) {
        return;
    }
    appendTriple(path, path.modelPoints[0], path.modelPoints[1], path.modelPoints[2], view);
    path.closed = 1;
}

} // namespace editor
