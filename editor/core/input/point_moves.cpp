/*
 * Moves entries of a layer's paths, where each anchor sits at an index 3k+1 between its incoming
 * and outgoing handles. EntryMove records the origins of the chosen entries once, and each apply
 * sets every entry to its origin plus the whole offset. InflexionDrag does the same for one
 * anchor's triple and mirrors a handle when it is symmetric. On closed paths the first and last
 * anchor triples stay equal: EntryMove adds the twin's entries, and an inflexion drag calls
 * SyncClosedTwin afterwards.
 */
#include "editor/core/input/point_moves.h"

namespace editor {

namespace {

drawing::PointF plus(drawing::PointF p, drawing::PointF d) {
    return {p.x + d.x, p.y + d.y};
}

drawing::PointF mirror(drawing::PointF p, drawing::PointF about) {
    return {2 * about.x - p.x, 2 * about.y - p.y};
}

// An anchor needs a handle inside the path on each side. The screen points must be as many as the
// model points, because setPoint writes both.
bool validAnchor(const drawing::Segm& path, int anchor) {
    return IsAnchorEntry(anchor) && anchor >= 1 && anchor + 1 < path.n() &&
           path.screenPoints.size() == path.modelPoints.size();
}

void setPoint(drawing::Segm& path, int entry, drawing::PointF p, const drawing::ViewTransform& view) {
    path.modelPoints[entry] = p;
    path.screenPoints[entry] = view.toScreen(p);
}

// The twin of a closed path's end anchor, or -1.
int twinOf(const drawing::Segm& path, int anchor) {
    const int n = path.n();
    // The first anchor (entry 1) and the last (entry n-2) are twins only on a closed path of at
    // least two triples. For example, n = 9 gives the twins 1 and 7.
    if (path.closed != 1 || n < 6) {
        return -1;
    }
    if (anchor == 1) {
        return n - 2;
    }
    return anchor == n - 2 ? 1 : -1;
}

} // namespace

int AnchorOf(int entry) {
    // Entry 3, an incoming handle, gives anchor 4, and entry 5, an outgoing one, also gives 4. An
    // anchor entry gives the entry before it, so callers test IsAnchorEntry first.
    return entry % 3 == 0 ? entry + 1 : entry - 1;
}

bool IsAnchorEntry(int entry) {
    return entry % 3 == 1;
}

EntryMove EntryMove::OfAnchors(const drawing::Tracet& paths, const AnchorSet& anchors) {
    // The set merges duplicates, such as an anchor listed along with its own twin, so no entry
    // moves twice. It also orders the entries by path, then by index.
    std::set<std::pair<int, int>> entries;
    for (const auto& [p, a] : anchors) {
        // Paths out of range and invalid anchors are skipped without error.
        if (p < 0 || p >= static_cast<int>(paths.size()) || !validAnchor(paths[p], a)) {
            continue;
        }
        for (const int anchor : {a, twinOf(paths[p], a)}) {
            if (anchor >= 0) {
                entries.insert({{p, anchor - 1}, {p, anchor}, {p, anchor + 1}});
            }
        }
    }
    EntryMove move;
    for (const auto& [p, i] : entries) {
        move.entries_.push_back({p, i, paths[p].modelPoints[i]});
    }
    return move;
}

EntryMove EntryMove::OfPaths(const drawing::Tracet& paths, const std::set<int>& indices) {
    EntryMove move;
    for (const int p : indices) {
        if (p < 0 || p >= static_cast<int>(paths.size()) ||
            paths[p].screenPoints.size() != paths[p].modelPoints.size()) {
            continue;
        }
        for (int i = 0; i < paths[p].n(); ++i) {
            move.entries_.push_back({p, i, paths[p].modelPoints[i]});
        }
    }
    return move;
}

void EntryMove::apply(drawing::Tracet& paths, drawing::PointF offset,
                      const drawing::ViewTransform& view) const {
    for (const Entry& e : entries_) {
        // Entries beyond the end of a path that has since shrunk are skipped.
        if (e.path < static_cast<int>(paths.size()) && e.point < paths[e.path].n()) {
            setPoint(paths[e.path], e.point, plus(e.origin, offset), view);
        }
    }
}

void SyncClosedTwin(drawing::Segm& path, int anchor, const drawing::ViewTransform& view) {
    const int twin = twinOf(path, anchor);
    if (twin < 0) {
        return;
    }
    // The twin's in, anchor and out copy the anchor's entries at offsets -1, 0 and +1.
    for (int d = -1; d <= 1; ++d) {
        setPoint(path, twin + d, path.modelPoints[anchor + d], view);
    }
}

InflexionDrag::InflexionDrag(const drawing::Segm& path, int pathIndex, int point, bool symmetric)
    : path_(pathIndex), point_(point), anchor_(IsAnchorEntry(point) ? point : AnchorOf(point)),
      symmetric_(symmetric) {
    if (validAnchor(path, anchor_)) {
        in_ = path.modelPoints[anchor_ - 1];
        at_ = path.modelPoints[anchor_];
        out_ = path.modelPoints[anchor_ + 1];
    } else {
        anchor_ = -1;
    }
}

void InflexionDrag::apply(drawing::Tracet& paths, drawing::PointF offset,
                          const drawing::ViewTransform& view) const {
    if (anchor_ < 0 || path_ >= static_cast<int>(paths.size()) || !validAnchor(paths[path_], anchor_)) {
        return;
    }
    drawing::Segm& path = paths[path_];
    if (point_ == anchor_) {
        // Here the anchor stays put. Its outgoing handle goes to the anchor plus the offset, and
        // the incoming handle goes to the mirror of that point. Example: anchor (10,10) and offset
        // (4,0) give out (14,10) and in (6,10).
        if (symmetric_) {
            const drawing::PointF pulled = plus(at_, offset);
            setPoint(path, anchor_ + 1, pulled, view);
            setPoint(path, anchor_ - 1, mirror(pulled, at_), view);
        } else {
            setPoint(path, anchor_ - 1, plus(in_, offset), view);
            setPoint(path, anchor_, plus(at_, offset), view);
            setPoint(path, anchor_ + 1, plus(out_, offset), view);
        }
    } else {
        // A handle whose entry is below the anchor's is the incoming one.
        const bool incoming = point_ < anchor_;
        const drawing::PointF held = plus(incoming ? in_ : out_, offset);
        setPoint(path, point_, held, view);
        if (symmetric_) {
            setPoint(path, incoming ? anchor_ + 1 : anchor_ - 1, mirror(held, at_), view);
        }
    }
    // Runs after every change, so a dragged end of a closed path keeps its twin equal to it.
    SyncClosedTwin(path, anchor_, view);
}

} // namespace editor
