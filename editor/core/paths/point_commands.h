#pragma once
// The commands on the selected anchors of the current layer. Every anchor
// moves with its two handles, and the first and last anchors of a closed
// path move together (selecting one selects both). The geometry is ours:
//
// - "Supprimer les points": every selected anchor is removed as the point
//   tool removes one (a lone point takes its path with it; a closed path's
//   ends are one anchor); the paths keep N = 3 x anchors, M = anchors - 1
//   and are renamed after their positions.
// - "Coordonner les points": every selected anchor is put on whole drawing
//   pixels (rounded, ties to even), so anchors meant to meet do meet.
// - "Ajuster le positionnement" (horizontal, both, vertical): every selected
//   anchor is moved to the nearest line of a grid of the given step through
//   the given origin (the window passes its grid's step and the drawing
//   point under the grid's centre lines), along x, both or y.
// - "Placement des points" and its "Appliquer": the positions are typed in
//   drawing pixels from the centre of the picture, as the pointer's read-out
//   shows them. The first selected anchor goes to the typed position (a
//   field left empty keeps that coordinate) and the other selected anchors
//   move with it, so their shape is kept.
// - The groups of the point-position menu:
//   11 "Projection / Horizontal": y of the first selected anchor for all;
//   12 "Projection / Vertical": x of the first selected anchor for all;
//   13 "Alignement / Horizontal": y of all = their mean;
//   14 "Alignement / Vertical": x of all = their mean;
//   15 "Alignement / Centre": all on their centre (mean x, mean y);
//   21 "Espacement / Horizontal": in order of x, the two outer anchors stay
//      and the others are spread at equal steps of x between them;
//   22 "Espacement / Vertical": the same along y;
//   23 "Alignement et Espacement / Verticale": x of all = their mean, then
//      spread at equal steps of y.
//   "The first selected anchor" is the selected anchor of lowest path and
//   entry.

#include "drawing/model.h"
#include "drawing/view_transform.h"
#include "editor/core/input/point_moves.h"
#include "editor/core/paths/path_operations.h"

#include <optional>
#include <string_view>

namespace editor::paths {

EditResult DeleteSelectedPoints(drawing::Tracet& paths, const AnchorSet& anchors,
                                const drawing::ViewTransform& view);

EditResult CoordinatePoints(drawing::Tracet& paths, const AnchorSet& anchors,
                            const drawing::ViewTransform& view);

enum class AdjustAxes { Horizontal, Both, Vertical };
EditResult AdjustPoints(drawing::Tracet& paths, const AnchorSet& anchors, AdjustAxes axes, double gridStep,
                        const drawing::ViewTransform& view, drawing::PointF gridOrigin = {});

// Groups 11 .. 15 and 21 .. 23 of the point-position commands.
EditResult ArrangePoints(drawing::Tracet& paths, const AnchorSet& anchors, int group,
                         const drawing::ViewTransform& view);

// The position of the first selected anchor, in drawing pixels from the
// view's centre; nothing when no anchor is selected.
std::optional<drawing::PointF> PlacementPosition(const drawing::Tracet& paths, const AnchorSet& anchors,
                                                 const drawing::ViewTransform& view);

struct PlacementTarget {
    std::optional<double> x, y; // from the view's centre; empty: kept
};
EditResult PlacePoints(drawing::Tracet& paths, const AnchorSet& anchors, const PlacementTarget& target,
                       const drawing::ViewTransform& view);

// A typed position: a signed decimal number with "." or ","; nothing when the
// text is empty or no number.
std::optional<double> ParsePosition(std::string_view text);

} // namespace editor::paths
