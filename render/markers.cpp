/*
 * Decides which points of the current layer's paths get markers in a given marker mode, and draws
 * them. PlanMarkers runs a Planner over the paths, adds anchors and handles as the mode asks, and
 * returns the plain list of Marker values; DrawMarkers then draws every handle's joining line
 * first and the ellipses over them. Ellipses are copied as pixels through MarkerStamps when the
 * painter's picture can be reached directly, and drawn by the painter otherwise. Points come in
 * threes: index mod 3 = 1 is an anchor, 0 an incoming handle and 2 an outgoing one.
 */
#include "render/markers.h"

#include "render/bezier_draw.h"
#include "render/direct_raster.h"
#include "render/marker_stamps.h"

#include <algorithm>

namespace render {

// The box is inclusive on both ends: centre (10, 20) with radius 3 gives 7, 17 to 13, 23.
MarkerBox MarkerBoxAt(drawing::PointI p, int radius) {
    return {p.x - radius, p.y - radius, p.x + radius, p.y + radius};
}

// Meaningful only for handles: an anchor index such as 4 gives 3, so callers test isAnchor first.
int AnchorOfHandle(int index) {
    return index % 3 == 0 ? index + 1 : index - 1;
}

namespace {

// A negative index is never an anchor, since % keeps the sign of its left operand in C++.
bool isAnchor(int index) {
    return index % 3 == 1;
}

// Collects markers into `out` in the order they are asked for; the pen set by setPen applies only
// to markers added after it.
class Planner {
public:
    Planner(const drawing::Tracet& paths, std::int32_t line, std::int32_t background)
        : paths_(paths), line_(line), background_(background) {}

    // An out-of-range point adds nothing. An explicit `fill` wins over `filled`; otherwise a
    // filled marker takes the line colour and an unfilled one the background colour.
    void anchor(int path, int point, bool filled = false, int radius = kMarkerRadius,
                std::optional<std::int32_t> fill = std::nullopt) {
        const auto& pts = paths_[path].screenPoints;
        if (point < 0 || point >= static_cast<int>(pts.size())) {
            return;
        }
        Marker m;
        m.path = path;
        m.point = point;
        m.centre = pts[point];
        m.radius = radius;
        m.pen = pen_;
        m.fill = fill ? fill : (filled ? line_ : background_);
        out.push_back(m);
    }

    // A handle keeps the default radius and always has the background fill. Anchors, points
    // outside the path and handles whose anchor lies past the path's end are dropped: in a path of
    // 9 points, handle 9 would belong to anchor 10 and is skipped.
    void handle(int path, int point) {
        const auto& pts = paths_[path].screenPoints;
        const int a = AnchorOfHandle(point);
        if (point < 0 || point >= static_cast<int>(pts.size()) || isAnchor(point) || a < 0 ||
            a >= static_cast<int>(pts.size())) {
            return;
        }
        Marker m;
        m.path = path;
        m.point = point;
        m.centre = pts[point];
        m.pen = pen_;
        m.fill = background_;
        m.lineFrom = pts[a];
        out.push_back(m);
    }

    // Any point: an anchor marker for anchors, a handle with its line otherwise.
    void point(int path, int index) {
        if (isAnchor(index)) {
            anchor(path, index);
        } else {
            handle(path, index);
        }
    }

    // Reserves (n + 1) / 3 anchors per path, the count of indices 1, 4, 7, ... below n: n = 8
    // gives 3 (1, 4, 7). Loops use n(), and anchor() skips indices past the screen points.
    template <typename Filled> void everyAnchor(Filled filled) {
        size_t anchors = out.size();
        for (const drawing::Segm& path : paths_) {
            anchors += (std::max(path.n(), 0) + 1) / 3;
        }
        out.reserve(anchors); // tens of thousands on a large layer: one allocation
        for (int p = 0; p < static_cast<int>(paths_.size()); ++p) {
            for (int i = 1; i < paths_[p].n(); i += 3) {
                anchor(p, i, filled(p, i));
            }
        }
    }

    void setPen(std::int32_t pen) { pen_ = pen; }

    std::vector<Marker> out;

private:
    const drawing::Tracet& paths_;
    std::int32_t line_;
    std::int32_t background_;
    // Declared after line_, so it is initialised after it and starts as the line colour.
    std::int32_t pen_ = line_;
};

} // namespace

// Each case picks the markers of one mode; an unknown mode gives an empty list. A current path or
// point outside its range counts as absent.
std::vector<Marker> PlanMarkers(const drawing::Tracet& paths, const DisplayState& state, int mode,
                                std::int32_t lineColour, std::int32_t backgroundColour) {
    Planner plan(paths, lineColour, backgroundColour);
    const int count = static_cast<int>(paths.size());
    const bool hasCurrentPath = state.currentPath >= 0 && state.currentPath < count;
    const int cp = state.currentPoint;
    const int currentN = hasCurrentPath ? paths[state.currentPath].n() : 0;
    const bool hasCurrentPoint = hasCurrentPath && cp >= 0 && cp < currentN;
    const auto isCurrent = [&](int p, int i) { return hasCurrentPoint && p == state.currentPath && i == cp; };
    const auto never = [](int, int) { return false; };

    switch (mode) {
    // Every point of every path, with handles joined to their anchors.
    case 2:
        for (int p = 0; p < count; ++p) {
            for (int i = 0; i < paths[p].n(); ++i) {
                plan.point(p, i);
            }
        }
        break;
    case 1:
        // Every anchor, only the current one filled, and only while a point is dragged.
        plan.everyAnchor([&](int p, int i) { return state.draggingPoint && isCurrent(p, i); });
        break;
    case 3:
        plan.everyAnchor(never);
        break;
    case 4:
    case 11:
        plan.everyAnchor(isCurrent);
        break;
    // Filled when the anchor is selected. Example: a closed path of 9 points has anchors 1, 4, 7
    // and last = 7, so selecting 7 also fills 1 and selecting 1 fills 7.
    case 7:
        plan.everyAnchor([&](int p, int i) {
            const auto selected = [&](int j) { return state.selectedAnchors.count({p, j}) > 0; };
            if (selected(i)) {
                return true;
            }
            // The two ends of a closed path are one point.
            const int last = paths[p].n() - 2;
            return paths[p].closed == 1 && ((i == 1 && selected(last)) || (i == last && selected(1)));
        });
        break;
    case 8:
        // The two handles beside the current anchor, or beside the anchor of the current handle:
        // current point 5 gives anchor 4 and handles 3 and 5; handle() drops any outside the path.
        if (hasCurrentPoint) {
            const int a = isAnchor(cp) ? cp : AnchorOfHandle(cp);
            plan.handle(state.currentPath, a - 1);
            plan.handle(state.currentPath, a + 1);
        }
        break;
    case 9:
        if (hasCurrentPoint) {
            const int a = isAnchor(cp) ? cp : AnchorOfHandle(cp);
            for (int i = a - 1; i <= a + 1; ++i) {
                plan.point(state.currentPath, i);
            }
        } else if (hasCurrentPath && state.hoverSegment >= 1) {
            const int s = state.hoverSegment;
            for (int i = 3 * s - 2; i <= 3 * s + 1 && i < currentN; ++i) {
                plan.point(state.currentPath, i);
            }
        }
        break;
    case 10:
        plan.everyAnchor([](int, int) { return true; });
        break;
    case 12:
        plan.everyAnchor([&](int p, int) { return state.selectedPaths.count(p) > 0; });
        break;
    case 13:
        // Every anchor unfilled, plus the two handles of each path's last anchor n - 2 when it
        // exists.
        plan.everyAnchor(never);
        for (int p = 0; p < count; ++p) {
            const int last = paths[p].n() - 2;
            if (last >= 1) {
                plan.handle(p, last - 1);
                plan.handle(p, last + 1);
            }
        }
        break;
    case 14:
        if (hasCurrentPoint) {
            // Handles within two places of the current point: current point 4 tries 2, 3, 5 and 6,
            // skipping the anchor 4.
            for (int i = cp - 2; i <= cp + 2; ++i) {
                if (i >= 0 && i < currentN && !isAnchor(i)) {
                    plan.handle(state.currentPath, i);
                }
            }
        }
        break;
    case 15:
        if (hasCurrentPoint) {
            plan.point(state.currentPath, cp);
            // When the current point is the path's last anchor n - 2, its two handles are shown as
            // well.
            if (cp == currentN - 2) {
                plan.handle(state.currentPath, cp - 1);
                plan.handle(state.currentPath, cp + 1);
            }
        }
        break;
    case 18:
        if (hasCurrentPath) {
            // Set before any point is added so that every marker of the current path takes the red
            // pen.
            plan.setPen(kRed);
            for (int i = 0; i < currentN; ++i) {
                plan.point(state.currentPath, i);
            }
        }
        break;
    case 20: {
        for (int p = 0; p < count; ++p) {
            for (int i = 1; i < paths[p].n(); i += 3) {
                const WeldMark* weld = nullptr;
                // With several entries for the same point, the last one wins, since the loop does
                // not stop at a match.
                for (const WeldMark& w : state.weldMarks) {
                    if (w.path == p && w.point == i) {
                        weld = &w;
                    }
                }
                if (weld) {
                    plan.anchor(p, i, true, kEmphasisedRadius, weld->secondKind ? kLime : lineColour);
                } else {
                    plan.anchor(p, i);
                }
            }
        }
        break;
    }
    default:
        break;
    }
    // Moves the list out of the planner so it is not copied.
    return std::move(plan.out);
}

// Antialiasing is switched off so that ellipses are whole-pixel shapes, which MarkerStamps relies
// on; save and restore leave the caller's painter as it was.
void DrawMarkers(QPainter& painter, const std::vector<Marker>& markers) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const std::optional<DirectRaster> raster = DirectRasterOf(painter);
    // Lines first, under every marker. A line of the one-pixel pen stays
    // within the box of its ends (a pixel's margin kept), so one that misses
    // the picture is skipped.
    std::optional<std::int32_t> linePen;
    for (const Marker& m : markers) {
        if (!m.lineFrom) {
            continue;
        }
        const drawing::PointI a = *m.lineFrom, b = m.centre;
        if (raster && raster->misses(std::min(a.x, b.x) - 1, std::min(a.y, b.y) - 1, std::max(a.x, b.x) + 1,
                                     std::max(a.y, b.y) + 1)) {
            continue;
        }
        if (linePen != m.pen) {
            painter.setPen(ToQColor(m.pen));
            linePen = m.pen;
        }
        painter.drawLine(a.x, a.y, b.x, b.y);
    }
    // Made only with a direct raster; without one every marker goes to DrawMarkerEllipse.
    std::optional<MarkerStamps> stamps;
    if (raster) {
        stamps.emplace(*raster);
    }
    for (const Marker& m : markers) {
        if (raster) {
            // Widened two pixels past the radius before the test. A marker whose box misses the
            // picture is skipped outright; one that stamp() refuses falls through to the painter.
            const MarkerBox box = MarkerBoxAt(m.centre, m.radius + 2);
            if (raster->misses(box.left, box.top, box.right, box.bottom) || stamps->stamp(m)) {
                continue;
            }
        }
        DrawMarkerEllipse(painter, m);
    }
    painter.restore();
}

} // namespace render
