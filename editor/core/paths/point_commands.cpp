/*
 * Carries out the commands on the selected anchors of a layer's paths: delete, round to whole
 * pixels, snap to a grid, align or spread, and place at a typed position. Every command first
 * reduces the anchor set through selectedAnchors to valid anchors in path and entry order, with a
 * closed path's twin ends folded into one. Moves then go through moveAnchor, which shifts each
 * anchor with its two handles and its twin. Deletion instead removes anchors from the last one
 * back and renames the paths afterwards. ParsePosition turns a typed field into the number
 * PlacePoints expects.
 */
#include "editor/core/paths/point_commands.h"

#include "common/rounding.h"
#include "editor/core/paths/anchor_edits.h"
#include "editor/core/paths/path_basics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace editor::paths {

namespace {

constexpr const char* kNoSelection = "Aucun point n'est sélectionné.";

// The valid selected anchors, each closed path's twin ends counted once
// (as its first anchor), in path and entry order.
std::vector<std::pair<int, int>> selectedAnchors(const drawing::Tracet& paths, const AnchorSet& anchors) {
    std::set<std::pair<int, int>> unique;
    for (const auto& [p, c] : anchors) {
        if (!ValidPath(paths, p) || !ValidAnchor(paths[p], c)) {
            continue;
        }
        const int twin = ClosedTwinEntry(paths[p], c);
        unique.insert({p, twin >= 0 ? std::min(c, twin) : c});
    }
    return {unique.begin(), unique.end()};
}

// Has no bounds check; callers only pass items from selectedAnchors.
drawing::PointF anchorAt(const drawing::Tracet& paths, const std::pair<int, int>& a) {
    return paths[a.first].modelPoints[a.second];
}

// Moves an anchor with its handles to `to`, and its twin on a closed path.
void moveAnchor(drawing::Tracet& paths, const std::pair<int, int>& a, drawing::PointF to,
                const drawing::ViewTransform& view) {
    drawing::Segm& path = paths[a.first];
    // Brings the screen points back to the model's count before entries are set, when the two
    // differ.
    if (static_cast<int>(path.screenPoints.size()) != path.n()) {
        RefreshScreen(path, view);
    }
    const drawing::PointF from = path.modelPoints[a.second];
    // The offset is taken once from the anchor and applied to all three entries of it and of its
    // twin, so the handles keep their place relative to the anchor.
    const double dx = to.x - from.x, dy = to.y - from.y;
    // ClosedTwinEntry gives -1 when the anchor has no twin, and the loop skips it.
    for (const int anchor : {a.second, ClosedTwinEntry(path, a.second)}) {
        if (anchor < 0) {
            continue;
        }
        for (int e = anchor - 1; e <= anchor + 1; ++e) {
            const drawing::PointF q = path.modelPoints[e];
            SetEntry(path, e, {q.x + dx, q.y + dy}, view);
        }
    }
}

// A step of zero or less leaves v as it is. Otherwise nearbyint rounds in the current mode, ties
// to even by default: v = 17, step = 5 gives 3.4, rounded to 3, so 15.
double nearestLine(double v, double step) {
    return step > 0 ? std::nearbyint(v / step) * step : v;
}

// Spreads the anchors at equal steps of one coordinate between the two
// outer ones (in the order of that coordinate).
void spread(drawing::Tracet& paths, std::vector<std::pair<int, int>> list, bool alongX,
            const drawing::ViewTransform& view) {
    const auto coord = [&](const std::pair<int, int>& a) {
        return alongX ? anchorAt(paths, a).x : anchorAt(paths, a).y;
    };
    // The sort is stable, so anchors with equal coordinates keep their path and entry order.
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& u, const auto& v) { return coord(u) < coord(v); });
    const size_t count = list.size();
    // Fewer than three anchors have no inner anchor to move.
    if (count < 3) {
        return;
    }
    // Example: x at 0, 10 and 40 gives step 20, so the middle anchor moves to 20 while the outer
    // two stay.
    const double first = coord(list.front()),
                 step = (coord(list.back()) - first) / static_cast<double>(count - 1);
    for (size_t i = 1; i + 1 < count; ++i) {
        drawing::PointF to = anchorAt(paths, list[i]);
        (alongX ? to.x : to.y) = first + step * static_cast<double>(i);
        moveAnchor(paths, list[i], to, view);
    }
}

} // namespace

EditResult DeleteSelectedPoints(drawing::Tracet& paths, const AnchorSet& anchors,
                                const drawing::ViewTransform& view) {
    const auto list = selectedAnchors(paths, anchors);
    if (list.empty()) {
        return EditResult::Failed(kNoSelection);
    }
    // From the last path and the last entry, so earlier indices stay valid.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        RemoveAnchor(paths, it->first, it->second, view);
    }
    // Removing a lone point removes its path, so names are reassigned after positions once all
    // removals are done.
    RenumberPathNames(paths);
    return EditResult::Done(op::kDelete);
}

EditResult CoordinatePoints(drawing::Tracet& paths, const AnchorSet& anchors,
                            const drawing::ViewTransform& view) {
    const auto list = selectedAnchors(paths, anchors);
    if (list.empty()) {
        return EditResult::Failed(kNoSelection);
    }
    for (const auto& a : list) {
        const drawing::PointF p = anchorAt(paths, a);
        // Ties go to even in the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
        moveAnchor(paths, a, {std::nearbyint(p.x), std::nearbyint(p.y)}, view);
    }
    return EditResult::Done(op::kPointsCoordinated);
}

EditResult AdjustPoints(drawing::Tracet& paths, const AnchorSet& anchors, AdjustAxes axes, double gridStep,
                        const drawing::ViewTransform& view, drawing::PointF gridOrigin) {
    const auto list = selectedAnchors(paths, anchors);
    if (list.empty()) {
        return EditResult::Failed(kNoSelection);
    }
    for (const auto& a : list) {
        drawing::PointF p = anchorAt(paths, a);
        // Vertical skips x, Horizontal skips y, and Both snaps the two. Example along x: origin 3,
        // step 10, x = 27 gives 24, rounded to 20, so 23.
        if (axes != AdjustAxes::Vertical) {
            p.x = gridOrigin.x + nearestLine(p.x - gridOrigin.x, gridStep);
        }
        if (axes != AdjustAxes::Horizontal) {
            p.y = gridOrigin.y + nearestLine(p.y - gridOrigin.y, gridStep);
        }
        moveAnchor(paths, a, p, view);
    }
    return EditResult::Done(op::kPointsAdjusted);
}

EditResult ArrangePoints(drawing::Tracet& paths, const AnchorSet& anchors, int group,
                         const drawing::ViewTransform& view) {
    const auto list = selectedAnchors(paths, anchors);
    // This is checked before the group, so any group, even an unknown one, fails when fewer than
    // two anchors are selected.
    if (list.size() < 2) {
        return EditResult::Failed("Sélectionnez au moins deux points.");
    }
    double sumX = 0, sumY = 0;
    for (const auto& a : list) {
        sumX += anchorAt(paths, a).x;
        sumY += anchorAt(paths, a).y;
    }
    // The means and the reference are taken before anything moves, so the moves made in each do
    // not change them.
    const double meanX = sumX / static_cast<double>(list.size()),
                 meanY = sumY / static_cast<double>(list.size());
    const drawing::PointF reference = anchorAt(paths, list.front());
    // Applies place to a copy of each anchor's position, then moves the anchor there with its
    // handles.
    const auto each = [&](auto place) {
        for (const auto& a : list) {
            drawing::PointF p = anchorAt(paths, a);
            place(p);
            moveAnchor(paths, a, p, view);
        }
    };
    switch (group) {
    case 11:
        each([&](drawing::PointF& p) { p.y = reference.y; });
        break;
    case 12:
        each([&](drawing::PointF& p) { p.x = reference.x; });
        break;
    case 13:
        each([&](drawing::PointF& p) { p.y = meanY; });
        break;
    case 14:
        each([&](drawing::PointF& p) { p.x = meanX; });
        break;
    case 15:
        each([&](drawing::PointF& p) { p = {meanX, meanY}; });
        break;
    case 21:
    case 22:
        // Group 23 reaches spread without this check, and spread leaves fewer than three anchors
        // where they are.
        if (list.size() < 3) {
            return EditResult::Failed("Sélectionnez au moins trois points à espacer.");
        }
        spread(paths, list, group == 21, view);
        break;
    case 23:
        each([&](drawing::PointF& p) { p.x = meanX; });
        spread(paths, list, false, view);
        break;
    default:
        return EditResult::Failed("Commande de position des points inconnue.");
    }
    return EditResult::Done(op::kPointsMoved);
}

std::optional<drawing::PointF> PlacementPosition(const drawing::Tracet& paths, const AnchorSet& anchors,
                                                 const drawing::ViewTransform& view) {
    const auto list = selectedAnchors(paths, anchors);
    if (list.empty()) {
        return std::nullopt;
    }
    const drawing::PointF p = anchorAt(paths, list.front());
    // Subtracting the view's centre gives the position as the read-out shows it.
    return drawing::PointF{p.x - view.cx, p.y - view.cy};
}

EditResult PlacePoints(drawing::Tracet& paths, const AnchorSet& anchors, const PlacementTarget& target,
                       const drawing::ViewTransform& view) {
    const auto list = selectedAnchors(paths, anchors);
    if (list.empty()) {
        return EditResult::Failed(kNoSelection);
    }
    if (!target.x && !target.y) {
        return EditResult::Failed("Tapez une position.");
    }
    const drawing::PointF first = anchorAt(paths, list.front());
    // One offset is used for all anchors. With cx = 400, a typed x of 10 and a first anchor at
    // 380, every anchor moves by 30; an empty field gives an offset of 0.
    const double dx = target.x ? *target.x + view.cx - first.x : 0;
    const double dy = target.y ? *target.y + view.cy - first.y : 0;
    for (const auto& a : list) {
        const drawing::PointF p = anchorAt(paths, a);
        moveAnchor(paths, a, {p.x + dx, p.y + dy}, view);
    }
    return EditResult::Done(op::kPointsPlaced);
}

std::optional<double> ParsePosition(std::string_view text) {
    std::string number(text);
    // A decimal comma is accepted by turning it into the point that from_chars reads.
    std::replace(number.begin(), number.end(), ',', '.');
    // Only spaces are trimmed, so other blanks make the parse fail.
    const auto first = number.find_first_not_of(' ');
    const auto last = number.find_last_not_of(' ');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    // from_chars reads the same in every locale.
    const char* begin = number.data() + first;
    const char* end = number.data() + last + 1;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The number must fill the whole trimmed text. from_chars also reads inf and nan, which
    // isfinite then refuses.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace editor::paths
