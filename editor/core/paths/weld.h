#pragma once
// Welding, closing and joining paths of one layer.
//
// Weld of path A at end a with path B at end b (both open, their ends on
// the same screen point): A is reversed when a is its first anchor, B when
// b is its last, so that A ends and B starts at the weld point; A becomes
// its entries 0 .. N_A - 2 followed by B's entries 2 .. N_B - 1 (the merged
// anchor keeps A's position and incoming handle and takes B's outgoing
// handle), N_A + N_B - 3 entries, M_A + M_B segments, A's segment lengths
// followed by B's and the two totals added. B leaves the layer and the
// paths are renamed after their positions.
//
// Closing sets the last anchor on the first anchor's place (model and
// screen point; the handles stay) and marks the path closed.
//
// Joining ("Réunion de deux tracés") links two ends that need not lie on
// each other: A is oriented to end at its chosen end and B to start at its
// own, and A becomes A followed by all of B, so one new segment runs from
// A's end to B's start, shaped by the two handles that belonged to no
// segment before (straight when they lie on their anchors, as new anchors'
// handles do). N = N_A + N_B, M = M_A + M_B + 1, lengths recomputed, B
// removed, names renumbered. Joining the two ends of one open path closes
// it with such a segment: a last triple copying the first, closed flag set.

#include "drawing/model.h"
#include "drawing/view_transform.h"
#include "editor/core/paths/path_operations.h"

namespace editor::paths {

enum class End { First, Last };

// The entry of an end's anchor: 1 or N - 2.
int EndEntry(const drawing::Segm& path, End end);

// Whether `entry` is the first or last anchor of `path`; sets `end`.
bool EndOfEntry(const drawing::Segm& path, int entry, End& end);

// The weld itself, without checks: A (paths[a]) takes B in, B is left in
// place for the caller to remove. Both must hold at least one anchor.
void WeldInto(drawing::Segm& a, End endA, drawing::Segm& b, End endB);

// Welds path `a` at `endA` with path `b` at `endB` after checking that both
// are open, distinct and that the two ends lie on the same screen point.
// `weldedIndex` receives A's index once B is removed.
EditResult WeldPaths(drawing::Tracet& paths, int a, End endA, int b, End endB, int* weldedIndex = nullptr);

// Closes an open path of at least two anchors.
EditResult ClosePath(drawing::Segm& path, const drawing::ViewTransform& view);

// Joins two open ends (see above); `joinedIndex` receives the index of the result.
EditResult JoinPaths(drawing::Tracet& paths, int a, End endA, int b, End endB,
                     const drawing::ViewTransform& view, int* joinedIndex = nullptr);

} // namespace editor::paths
