#include "editor/core/paths/auto_weld.h"

#include "common/cp1252.h"
#include "common/rounding.h"
#include "editor/core/paths/path_basics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace editor::paths {

namespace {

// The ends of one path as the sweep sees them: index 0 the first anchor,
// 1 the last one, with the anchor each came from in the layer as it is now.
struct PathEnds {
    drawing::PointF at[2];
    render::WeldMark origin[2];
    bool takesPart[2] = {true, true};
    int n = 0;
    bool open = false;
    bool alive = true;

    void reverse() {
        std::swap(at[0], at[1]);
        std::swap(origin[0], origin[1]);
        std::swap(takesPart[0], takesPart[1]);
    }
};

struct Square {
    int left, right, top, bottom; // right and bottom excluded
    bool holds(drawing::PointF p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

Square squareAround(drawing::PointF centre, double e) {
    return {common::RoundHalfEven(centre.x - e), common::RoundHalfEven(centre.x + e),
            common::RoundHalfEven(centre.y - e), common::RoundHalfEven(centre.y + e)};
}

// The ends of the paths after the current one, by cell of the side of the
// square (a square meets at most two cells each way).
class EndCells {
public:
    // A precision beyond a million pixels gives cells wider than the int
    // range: every end then shares one of four cells.
    explicit EndCells(double e) : cell_(e > 1e6 ? 0x1p34 : std::ceil(std::max(e, 0.0)) * 2 + 2) {}

    void insert(int path, int end, drawing::PointF p) {
        if (!storable(p)) {
            return;
        }
        cells_[key(cellOf(p.x), cellOf(p.y))].push_back({path, end});
    }
    void erase(int path, int end, drawing::PointF p) {
        if (!storable(p)) {
            return;
        }
        const auto found = cells_.find(key(cellOf(p.x), cellOf(p.y)));
        if (found == cells_.end()) {
            return;
        }
        auto& list = found->second;
        list.erase(std::remove(list.begin(), list.end(), std::pair{path, end}), list.end());
    }
    // The earliest (path, end) in index order, first end before last, whose
    // point lies in `q` and passes `accept`.
    template <typename Accept>
    std::pair<int, int> earliestIn(const Square& q, const std::vector<PathEnds>& ends, Accept accept) const {
        std::pair<int, int> best{INT_MAX, 0};
        if (q.right <= q.left || q.bottom <= q.top) {
            return best;
        }
        for (std::int64_t cx = cellOf(q.left); cx <= cellOf(q.right); ++cx) {
            for (std::int64_t cy = cellOf(q.top); cy <= cellOf(q.bottom); ++cy) {
                const auto found = cells_.find(key(cx, cy));
                if (found == cells_.end()) {
                    continue;
                }
                for (const auto& candidate : found->second) {
                    if (candidate < best && q.holds(ends[candidate.first].at[candidate.second]) &&
                        accept(candidate.first)) {
                        best = candidate;
                    }
                }
            }
        }
        return best;
    }

private:
    // Points beyond the int range lie in no square (its bounds are ints).
    static bool storable(drawing::PointF p) {
        return p.x >= INT_MIN && p.x <= INT_MAX && p.y >= INT_MIN && p.y <= INT_MAX;
    }
    std::int64_t cellOf(double v) const { return static_cast<std::int64_t>(std::floor(v / cell_)); }
    static std::uint64_t key(std::int64_t cx, std::int64_t cy) {
        return (static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint64_t>(cy & 0xFFFFFFFF);
    }

    double cell_;
    std::unordered_map<std::uint64_t, std::vector<std::pair<int, int>>> cells_;
};

bool selected(const AnchorSet& anchors, int path, int entry) {
    return anchors.count({path, entry}) > 0;
}

} // namespace

bool InWeldSquare(drawing::PointF centre, drawing::PointF point, double e) {
    return squareAround(centre, e).holds(point);
}

AutoWeldPlan PlanAutoWeld(const drawing::Tracet& paths, double e, const AnchorSet& selectedAnchors) {
    AutoWeldPlan plan;
    if (!std::isfinite(e)) {
        return plan;
    }
    const bool selectionOnly = selectedAnchors.size() >= 2;
    const int count = static_cast<int>(paths.size());
    std::vector<PathEnds> ends(count);
    for (int p = 0; p < count; ++p) {
        const drawing::Segm& path = paths[p];
        PathEnds& pe = ends[p];
        pe.n = path.n();
        pe.open = path.closed != 1;
        if (pe.n < 3) {
            pe.n = 0; // no anchor: takes no part
            continue;
        }
        for (int k = 0; k < 2; ++k) {
            const int entry = k == 0 ? 1 : pe.n - 2;
            pe.at[k] = path.modelPoints[entry];
            pe.origin[k] = {p, entry, false};
            pe.takesPart[k] = !selectionOnly || selected(selectedAnchors, p, entry);
        }
    }
    // A later path's end can be taken in when its path is open with more
    // than two entries and the end takes part.
    const auto candidate = [&](const PathEnds& pe, int k) { return pe.open && pe.n > 2 && pe.takesPart[k]; };
    EndCells cells(e);
    for (int p = 0; p < count; ++p) {
        for (int k = 0; k < 2; ++k) {
            if (candidate(ends[p], k)) {
                cells.insert(p, k, ends[p].at[k]);
            }
        }
    }

    const auto mark = [&](const render::WeldMark& a, const render::WeldMark& b, bool closure) {
        plan.marks.push_back({a.path, a.point, closure});
        plan.marks.push_back({b.path, b.point, closure});
    };
    for (int i = 0; i < count && plan.welds <= kMostAutoWelds; ++i) {
        PathEnds& pi = ends[i];
        for (int k = 0; k < 2 && pi.alive; ++k) {
            if (candidate(pi, k)) {
                cells.erase(i, k, pi.at[k]);
            }
        }
        while (pi.alive && pi.n > 0 && pi.open && plan.welds <= kMostAutoWelds) {
            // Closure around the first anchor.
            if (pi.n >= 6 && pi.takesPart[0] && pi.takesPart[1] && InWeldSquare(pi.at[0], pi.at[1], e)) {
                pi.open = false;
                plan.steps.push_back({true, i, End::First, -1, End::First});
                ++plan.closures;
                mark(pi.origin[0], pi.origin[1], true);
                break;
            }
            bool welded = false;
            for (int k = 0; k < 2 && !welded; ++k) {
                if (!pi.takesPart[k]) {
                    continue;
                }
                const auto [j, endJ] = cells.earliestIn(squareAround(pi.at[k], e), ends,
                                                        [&](int j) { return j > i && ends[j].alive; });
                if (j == INT_MAX) {
                    continue;
                }
                PathEnds& pj = ends[j];
                for (int m = 0; m < 2; ++m) {
                    if (candidate(pj, m)) {
                        cells.erase(j, m, pj.at[m]);
                    }
                }
                plan.steps.push_back(
                    {false, i, k == 0 ? End::First : End::Last, j, endJ == 0 ? End::First : End::Last});
                ++plan.welds;
                mark(pi.origin[k], pj.origin[endJ], false);
                // As the weld does: i ends at the weld point, j starts there.
                if (k == 0) {
                    pi.reverse();
                }
                if (endJ == 1) {
                    pj.reverse();
                }
                // The merged anchor keeps i's place: a lone point taken in
                // leaves i's last anchor where it was.
                if (pj.n > 3) {
                    pi.at[1] = pj.at[1];
                    pi.origin[1] = pj.origin[1];
                    pi.takesPart[1] = pj.takesPart[1];
                }
                pi.n += pj.n - 3;
                pj.alive = false;
                welded = true;
            }
            if (!welded) {
                break;
            }
        }
    }
    return plan;
}

void ApplyAutoWeld(drawing::Tracet& paths, const AutoWeldPlan& plan, const drawing::ViewTransform& view) {
    std::vector<bool> removed(paths.size(), false);
    for (const AutoWeldStep& step : plan.steps) {
        if (step.closure) {
            ClosePath(paths[step.path], view);
        } else {
            WeldInto(paths[step.path], step.end, paths[step.other], step.otherEnd);
            removed[step.other] = true;
        }
    }
    size_t kept = 0;
    for (size_t p = 0; p < paths.size(); ++p) {
        if (!removed[p]) {
            if (kept != p) {
                paths[kept] = std::move(paths[p]);
            }
            ++kept;
        }
    }
    paths.resize(kept);
    for (drawing::Segm& path : paths) {
        if (static_cast<int>(path.screenPoints.size()) != path.n()) {
            RefreshScreen(path, view);
        }
    }
    RenumberPathNames(paths);
}

std::string AutoWeldQuestionText(const common::LangStrings& strings, const AutoWeldPlan& plan) {
    const auto entry = [&](int n) { return common::Cp1252ToUtf8(common::LangEntry(strings, n)); };
    return entry(275) + "\n\n" + std::to_string(plan.welds) + entry(272) + "\n\n" +
           std::to_string(plan.closures) + entry(273);
}

} // namespace editor::paths
