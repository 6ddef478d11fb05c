/*
 * Provides the checks and edits that weld two open paths at coincident ends, close a path, and
 * join two ends with a new segment. Paths are flat lists of entries in triples (incoming handle,
 * anchor, outgoing handle), so an end's anchor sits at entry 1 or n - 2. WeldPaths and JoinPaths
 * first run the shared open-ends check. They then orient A to end and B to start at the meeting
 * point with ReversePath, fold B into A, erase B and renumber the names. Failures return a message
 * through EditResult::Failed and leave the paths untouched.
 */
#include "editor/core/paths/weld.h"

#include "editor/core/paths/path_basics.h"

namespace editor::paths {

namespace {

// Screen points count as present only when there is one per model entry. A cleared or stale list
// fails this test.
bool hasScreenPoints(const drawing::Segm& path) {
    return static_cast<int>(path.screenPoints.size()) == path.n();
}

// The checks shared by weld and join: two valid, open ends.
std::string openEndsProblem(const drawing::Tracet& paths, int a, int b) {
    // The checks run in this order, so an invalid index is reported before the other checks. n < 3
    // means the path holds no anchor triple.
    if (!ValidPath(paths, a) || !ValidPath(paths, b)) {
        return "Ce tracé n'existe pas.";
    }
    if (paths[a].n() < 3 || paths[b].n() < 3) {
        return "Un tracé sans point ne peut pas être relié.";
    }
    if (paths[a].closed == 1 || paths[b].closed == 1) {
        return "Un tracé fermé n'a pas d'extrémité libre.";
    }
    return {};
}

} // namespace

// For example, a two-anchor path has n = 6, so its last anchor is entry 4.
int EndEntry(const drawing::Segm& path, End end) {
    return end == End::First ? 1 : path.n() - 2;
}

// Handle entries and anchor-less paths give false and leave `end` unchanged.
bool EndOfEntry(const drawing::Segm& path, int entry, End& end) {
    if (path.n() < 3) {
        return false;
    }
    if (entry == 1) {
        end = End::First;
        return true;
    }
    if (entry == path.n() - 2) {
        end = End::Last;
        return true;
    }
    return false;
}

// After the two reversals, A's last anchor and B's first anchor are the weld point. Dropping A's
// final outgoing handle and B's entries 0 and 1 keeps A's anchor and incoming handle and B's
// outgoing handle. For example, 6 and 9 entries give 5 + 7 = 12.
void WeldInto(drawing::Segm& a, End endA, drawing::Segm& b, End endB) {
    if (endA == End::First) {
        ReversePath(a);
    }
    if (endB == End::Last) {
        ReversePath(b);
    }
    // This must be computed before the pops and inserts change the sizes.
    const bool screen = hasScreenPoints(a) && hasScreenPoints(b);
    a.modelPoints.pop_back();
    a.modelPoints.insert(a.modelPoints.end(), b.modelPoints.begin() + 2, b.modelPoints.end());
    if (screen) {
        a.screenPoints.pop_back();
        a.screenPoints.insert(a.screenPoints.end(), b.screenPoints.begin() + 2, b.screenPoints.end());
    } else {
        // A cleared list no longer matches n, so later callers see the screen points as missing.
        a.screenPoints.clear();
    }
    a.m = a.m + b.m;
    a.segmentLengths.insert(a.segmentLengths.end(), b.segmentLengths.begin(), b.segmentLengths.end());
    a.totalLength = AddLengths(a.totalLength, b.totalLength);
}

EditResult WeldPaths(drawing::Tracet& paths, int a, End endA, int b, End endB, int* weldedIndex) {
    if (std::string problem = openEndsProblem(paths, a, b); !problem.empty()) {
        return EditResult::Failed(problem);
    }
    if (a == b) {
        return EditResult::Failed("Un tracé ne peut pas être soudé à lui-même : fermez-le.");
    }
    const drawing::Segm& pa = paths[a];
    const drawing::Segm& pb = paths[b];
    // Coincidence is exact equality of screen points. Missing screen points fail the check here;
    // they are not refreshed.
    if (!hasScreenPoints(pa) || !hasScreenPoints(pb) ||
        !(pa.screenPoints[EndEntry(pa, endA)] == pb.screenPoints[EndEntry(pb, endB)])) {
        return EditResult::Failed("Les deux extrémités ne sont pas superposées.");
    }
    WeldInto(paths[a], endA, paths[b], endB);
    paths.erase(paths.begin() + b);
    RenumberPathNames(paths);
    if (weldedIndex) {
        *weldedIndex = b < a ? a - 1 : a;
    }
    return EditResult::Done(op::kWeld);
}

EditResult ClosePath(drawing::Segm& path, const drawing::ViewTransform& view) {
    if (path.closed == 1) {
        return EditResult::Failed("Ce tracé est déjà fermé.");
    }
    // n < 6 means fewer than two anchors.
    if (path.n() < 6) {
        return EditResult::Failed("Un tracé d'un seul point ne peut pas être fermé.");
    }
    if (!hasScreenPoints(path)) {
        RefreshScreen(path, view);
    }
    const int last = path.n() - 2;
    // Only the anchor entry is overwritten; the handles at n - 3 and n - 1 keep their positions.
    path.modelPoints[last] = path.modelPoints[1];
    path.screenPoints[last] = path.screenPoints[1];
    path.closed = 1;
    return EditResult::Done(op::kClose);
}

EditResult JoinPaths(drawing::Tracet& paths, int a, End endA, int b, End endB,
                     const drawing::ViewTransform& view, int* joinedIndex) {
    if (std::string problem = openEndsProblem(paths, a, b); !problem.empty()) {
        return EditResult::Failed(problem);
    }
    if (a == b) {
        drawing::Segm& path = paths[a];
        // Closing through a join needs the two different ends of a path with at least two anchors.
        if (endA == endB || path.n() < 6) {
            return EditResult::Failed(
                "Choisissez les deux extrémités différentes d'un tracé pour le refermer.");
        }
        // The appended copy of the first triple becomes a new last anchor on the first. Its new
        // segment is shaped by the old last outgoing handle and the first incoming handle.
        path.modelPoints.insert(path.modelPoints.end(),
                                {path.modelPoints[0], path.modelPoints[1], path.modelPoints[2]});
        path.closed = 1;
        // The entry count grew, so screen points and lengths are rebuilt rather than kept.
        RefreshScreen(path, view);
        RefreshLengths(path);
        if (joinedIndex) {
            *joinedIndex = a;
        }
        return EditResult::Done(op::kJoin);
    }
    drawing::Segm& pa = paths[a];
    drawing::Segm& pb = paths[b];
    // A single-anchor path (n == 3) is not reversed.
    if (endA == End::First && pa.n() > 3) {
        ReversePath(pa);
    }
    if (endB == End::Last && pb.n() > 3) {
        ReversePath(pb);
    }
    // All of B is appended, so exactly one new segment links A's end to B's start.
    pa.modelPoints.insert(pa.modelPoints.end(), pb.modelPoints.begin(), pb.modelPoints.end());
    RefreshScreen(pa, view);
    RefreshLengths(pa);
    paths.erase(paths.begin() + b);
    RenumberPathNames(paths);
    if (joinedIndex) {
        *joinedIndex = b < a ? a - 1 : a;
    }
    return EditResult::Done(op::kJoin);
}

} // namespace editor::paths
