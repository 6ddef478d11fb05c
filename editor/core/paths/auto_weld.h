#pragma once
// "Soudure automatique": every weld and closure of a layer's open paths
// whose ends lie within the weld precision e of each other.
//
// The rule, in passes repeated until a pass changes nothing or more than
// 7000 welds were made: for each path i in order (N > 0), with P its first
// anchor and Q the square from round(P.x - e) to round(P.x + e) and
// round(P.y - e) to round(P.y + e) (right and bottom edges excluded):
//   - if i is open and its last anchor lies in Q, close it and start a new pass;
//   - otherwise, for each later path j that is open and has more than 2
//     entries, in index order: if j's first anchor, then j's last anchor,
//     lies in Q, weld i at its first anchor with j at that end and start a
//     new pass;
//   - then the same search among the later paths' ends with P being i's
//     last anchor.
// Decided here: only open paths weld (a weld needs two open ends); a path
// is closed only when it has two anchors or more (closing a lone point
// would only fold it on itself); the closure is looked for around the first
// anchor only. When at least two anchors are selected, only selected end
// anchors take part: a closure needs both ends of the path selected.
//
// Every pass restarts from the first path, which makes the rule cubic as
// written. It is computed here in one sweep that gives the same welds in
// the same order: after a change at path i, every earlier path had already
// found nothing among the ends of the later paths, and the ends i now has
// are ends it or the path it took in had before, so the next pass finds
// its first change at i again. The ends of the later paths are kept in a
// hash of cells as large as the square, so each search looks at the few
// ends near P.

#include "common/lang/lang_table.h"
#include "drawing/model.h"
#include "drawing/view_transform.h"
#include "editor/core/input/point_moves.h"
#include "editor/core/paths/weld.h"
#include "render/display_state.h"

#include <string>
#include <vector>

namespace editor::paths {

inline constexpr int kMostAutoWelds = 7000;

// Whether `point` lies in the weld square of precision `e` around `centre`.
bool InWeldSquare(drawing::PointF centre, drawing::PointF point, double e);

struct AutoWeldStep {
    bool closure = false;
    int path = -1; // index in the layer before the weld (a welded path keeps its place)
    End end = End::First;
    int other = -1; // the path taken in, for a weld
    End otherEnd = End::First;
    bool operator==(const AutoWeldStep&) const = default;
};

struct AutoWeldPlan {
    int welds = 0;
    int closures = 0;
    std::vector<AutoWeldStep> steps;
    // The two anchors of every weld and closure, as the layer holds them
    // now, for the preview (marker mode 20); closures are of the second kind.
    std::vector<render::WeldMark> marks;
    bool empty() const { return steps.empty(); }
};

// The welds and closures the rule makes on `paths`, without changing them.
AutoWeldPlan PlanAutoWeld(const drawing::Tracet& paths, double precision,
                          const AnchorSet& selectedAnchors = {});

// Makes the planned welds and closures; the paths taken in leave the layer
// and the remaining paths are renamed after their positions.
void ApplyAutoWeld(drawing::Tracet& paths, const AutoWeldPlan& plan, const drawing::ViewTransform& view);

// The question before welding (entry 275, the weld count and entry 272,
// the closure count and entry 273, with blank lines between), UTF-8.
std::string AutoWeldQuestionText(const common::LangStrings& strings, const AutoWeldPlan& plan);

} // namespace editor::paths
