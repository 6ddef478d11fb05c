// The automatic weld against a plain implementation of its rule: passes
// over the layer, each restarting from the first path after any change.
#include "editor/core/input/tests/input_fixtures.h"
#include "editor/core/paths/auto_weld.h"
#include "editor/core/paths/path_basics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace editor::paths {
namespace {

using drawing::PointF;
using editor::testing::kIdentity;
using editor::testing::PathThrough;

// Counts of welds and closures from one run; the defaulted == lets the random test compare both
// implementations in one assertion.
struct Counts {
    int welds = 0, closures = 0;
    bool operator==(const Counts&) const = default;
};

// The weld square around p has side 2e, with its bounds rounded to whole pixels. It takes its left
// and top edges and leaves out its right and bottom ones: for p = (10, 10) and e = 2, x runs over
// [8, 12). With e = 0, left equals right and no point is inside.
bool inSquare(PointF p, PointF q, double e) {
    const double left = std::nearbyint(p.x - e), right = std::nearbyint(p.x + e);
    const double top = std::nearbyint(p.y - e), bottom = std::nearbyint(p.y + e);
    return q.x >= left && q.x < right && q.y >= top && q.y < bottom;
}

// The rule as written, restarting after every change; `selected` holds the
// selected end anchors (by their place now), empty for the whole layer.
Counts plainAutoWeld(drawing::Tracet& paths, double e, AnchorSet selected = {}) {
    // A selection of fewer than two anchors counts as none, so every end of the layer may weld.
    const bool selectionOnly = selected.size() >= 2;
    // Selected ends travel with their path's ends: (first, last) per path.
    std::vector<std::pair<bool, bool>> takes(paths.size(), {true, true});
    // With a selection, a path's end takes part only if its anchor entry is selected: 1 for the
    // first anchor, n - 2 for the last. For a lone point (n = 3) both are entry 1.
    for (size_t p = 0; p < paths.size(); ++p) {
        if (selectionOnly) {
            takes[p] = {selected.count({int(p), 1}) > 0, selected.count({int(p), paths[p].n() - 2}) > 0};
        }
    }
    Counts counts;
    // Anchors sit at entries 1 and n - 2; entries 0 and n - 1 are the outer handles.
    const auto first = [](const drawing::Segm& s) { return s.modelPoints[1]; };
    const auto last = [](const drawing::Segm& s) { return s.modelPoints[s.n() - 2]; };
    bool changed = true;
    // The cap is checked only between passes, and each pass makes at most one change. So the run
    // ends after kMostAutoWelds + 1 welds at most, as StopsBeyondSevenThousandWelds expects.
    while (changed && counts.welds <= kMostAutoWelds) {
        changed = false;
        // Each pass restarts from the first path and stops at its first change, so every index is
        // read again after an edit.
        for (size_t i = 0; i < paths.size() && !changed; ++i) {
            drawing::Segm& a = paths[i];
            // Empty and closed paths are never the first path of a weld or a closure.
            if (a.n() == 0 || a.closed == 1) {
                continue;
            }
            // A closure is tried before any weld for the same path. It needs two anchors or more
            // (n >= 6), both ends taking part, and the last anchor inside the square of the first.
            if (a.n() >= 6 && takes[i].first && takes[i].second && inSquare(first(a), last(a), e)) {
                ClosePath(a, kIdentity);
                ++counts.closures;
                changed = true;
                break;
            }
            for (const End endA : {End::First, End::Last}) {
                const bool takesA = endA == End::First ? takes[i].first : takes[i].second;
                const PointF p = endA == End::First ? first(a) : last(a);
                // Only later paths are partners, so each pair is tried once, with i's first end
                // before its last.
                for (size_t j = i + 1; j < paths.size() && takesA && !changed; ++j) {
                    const drawing::Segm& b = paths[j];
                    // Closed partners are skipped, and so are empty ones (n <= 2); a lone point (n
                    // = 3) may be welded in.
                    if (b.closed == 1 || b.n() <= 2) {
                        continue;
                    }
                    for (const End endB : {End::First, End::Last}) {
                        const bool takesB = endB == End::First ? takes[j].first : takes[j].second;
                        if (takesB && inSquare(p, endB == End::First ? first(b) : last(b), e)) {
                            // b's size is read before WeldInto runs, since it decides which flag
                            // the merged path's far end gets.
                            const bool lonePoint = b.n() == 3;
                            WeldInto(paths[i], endA, paths[j], endB);
                            // When A welds at its first end, its flags are swapped so that t.first
                            // belongs to A's far end.
                            std::pair<bool, bool> t = takes[i];
                            if (endA == End::First) {
                                std::swap(t.first, t.second);
                            }
                            // The merged anchor is i's; the far end of j follows.
                            if (!lonePoint) {
                                // A lone point brings no new end, so t.second keeps A's flag;
                                // otherwise it takes the flag of j's end that was not welded.
                                t.second = endB == End::First ? takes[j].second : takes[j].first;
                            }
                            takes[i] = t;
                            // The partner leaves paths and takes together, which keeps both
                            // indexed alike.
                            paths.erase(paths.begin() + j);
                            takes.erase(takes.begin() + j);
                            ++counts.welds;
                            changed = true;
                            break;
                        }
                    }
                }
                if (changed) {
                    break;
                }
            }
        }
    }
    // Names are renumbered once at the end, so they follow the final order for the layer
    // comparison in the random test.
    RenumberPathNames(paths);
    return counts;
}

// The plan is computed on the untouched layer and then applied; the counts are read from the plan.
Counts fastAutoWeld(drawing::Tracet& paths, double e, const AnchorSet& selected = {}) {
    const AutoWeldPlan plan = PlanAutoWeld(paths, e, selected);
    ApplyAutoWeld(paths, plan, kIdentity);
    return {plan.welds, plan.closures};
}

// Four sides of a square, each its own path, the ends `gap` apart.
drawing::Tracet squareSides(double gap) {
    // The ends are offset by gap, and the fourth side runs from (0, gap) to (0, 100 - gap); with
    // gap 0 every corner meets exactly.
    return {PathThrough({{0, 0}, {100, 0}}), PathThrough({{100 + gap, 0}, {100, 100}}),
            PathThrough({{0, 100}, {100, 100 + gap}}), PathThrough({{0, 0 + gap}, {0, 100 - gap}})};
}

TEST(AutoWeld, FourSidesCloseIntoOneOutline) {
    drawing::Tracet paths = squareSides(1);
    // With e = 2 the square spans 4 pixels, so ends 1 apart meet: three welds join the sides and a
    // closure ends the run.
    const AutoWeldPlan plan = PlanAutoWeld(paths, 2);
    EXPECT_EQ(plan.welds, 3);
    EXPECT_EQ(plan.closures, 1);
    ASSERT_EQ(plan.marks.size(), 8u);
    // The first mark pair is path 0's first anchor (0, 0) and path 3's first anchor (0, 1), which
    // is 1 away.
    EXPECT_EQ(plan.marks[0].path, 0);
    EXPECT_EQ(plan.marks[0].point, 1);
    EXPECT_EQ(plan.marks[1].path, 3);
    EXPECT_EQ(plan.marks[1].point, 1);
    EXPECT_TRUE(plan.marks[7].secondKind);
    ApplyAutoWeld(paths, plan, kIdentity);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].closed, 1);
    // 15 entries are five anchors, the last lying on the first, with four segments.
    EXPECT_EQ(paths[0].n(), 15);
    EXPECT_EQ(paths[0].m, 4);
    EXPECT_EQ(paths[0].name, "Tr 1");
}

TEST(AutoWeld, PrecisionZeroMakesNoWeld) {
    drawing::Tracet paths = squareSides(0);
    // At precision 0 even ends that coincide exactly fall outside the empty square.
    const AutoWeldPlan plan = PlanAutoWeld(paths, 0);
    EXPECT_TRUE(plan.empty());
    EXPECT_EQ(plan.welds + plan.closures, 0);
}

TEST(AutoWeld, TheSquareExcludesItsRightAndBottomEdges) {
    // e = 2 around (10, 10): x and y from 8 to 12, 12 excluded.
    EXPECT_TRUE(InWeldSquare({10, 10}, {8, 11.9}, 2));
    EXPECT_FALSE(InWeldSquare({10, 10}, {12, 10}, 2));
    EXPECT_FALSE(InWeldSquare({10, 10}, {10, 12}, 2));
    // 7.9 lies below the rounded left bound of 8.
    EXPECT_FALSE(InWeldSquare({10, 10}, {7.9, 10}, 2));
}

TEST(AutoWeld, WithTwoSelectedAnchorsOnlyThoseEndsWeld) {
    drawing::Tracet paths = squareSides(0);
    // Entry 4 is path 0's last anchor (100, 0) and entry 1 is path 1's first (100, 0), so only
    // that pair is allowed to weld.
    const AutoWeldPlan plan = PlanAutoWeld(paths, 2, {{0, 4}, {1, 1}});
    EXPECT_EQ(plan.welds, 1);
    EXPECT_EQ(plan.closures, 0);
    // One selected anchor is no selection.
    EXPECT_EQ(PlanAutoWeld(paths, 2, {{0, 4}}).welds, 3);
}

TEST(AutoWeld, StopsBeyondSevenThousandWelds) {
    drawing::Tracet paths;
    // Each unit segment touches the next, which offers more welds than the cap permits.
    for (int i = 0; i < kMostAutoWelds + 10; ++i) {
        paths.push_back(PathThrough({{double(i), 0}, {double(i + 1), 0}}));
    }
    EXPECT_EQ(PlanAutoWeld(paths, 1).welds, kMostAutoWelds + 1);
}

TEST(AutoWeld, QuestionText) {
    common::LangStrings strings(701);
    strings[272] = " soudure(s)";
    strings[273] = " fermeture(s)";
    strings[275] = "Effectuer toutes les soudures possibles ?";
    AutoWeldPlan plan;
    plan.welds = 3;
    plan.closures = 1;
    // The question, a blank line, the weld count with its suffix, a blank line, then the closure
    // count.
    EXPECT_EQ(AutoWeldQuestionText(strings, plan),
              "Effectuer toutes les soudures possibles ?\n\n3 soudure(s)\n\n1 fermeture(s)");
}

// Random layers: open paths whose ends fall near a few shared spots, some
// reversed, some lone points and closed paths among them.
drawing::Tracet randomLayer(std::mt19937& random, int count, int spots) {
    // A kind draw of 0 makes a lone point (about one path in ten); otherwise a path gets 2 to 5
    // anchors.
    std::uniform_int_distribution<int> spot(0, spots - 1), anchors(1, 4), kind(0, 9);
    std::uniform_real_distribution<double> jitter(-2.5, 2.5);
    std::vector<PointF> places;
    for (int s = 0; s < spots; ++s) {
        // The spots lie on a grid seven wide with a 40 pixel step; the 0.5 shift puts some of them
        // between whole pixels.
        places.push_back({double(s % 7) * 40 + 0.5 * (s % 3), double(s / 7) * 40});
    }
    const auto near = [&](int s) {
        return PointF{places[s].x + jitter(random), places[s].y + jitter(random)};
    };
    drawing::Tracet paths;
    for (int p = 0; p < count; ++p) {
        // n counts the anchors given to PathThrough, not entries.
        const int n = kind(random) == 0 ? 1 : anchors(random) + 1;
        std::vector<PointF> through{near(spot(random))};
        for (int k = 1; k < n - 1; ++k) {
            through.push_back({jitter(random) * 30, jitter(random) * 30});
        }
        if (n > 1) {
            through.push_back(near(spot(random)));
        }
        // A second kind draw closes about one path in ten, and only paths of three or more
        // anchors.
        paths.push_back(PathThrough(through, kind(random) == 1 && n > 2));
    }
    RenumberPathNames(paths);
    return paths;
}

TEST(AutoWeld, SameResultAsThePlainRuleOnRandomLayers) {
    std::mt19937 random(20261213);
    Counts total;
    for (int round = 0; round < 150; ++round) {
        // e runs from 0 to 4, plus 0.5 on every fifth round to exercise half-pixel bounds in the
        // square.
        const double e = std::uniform_int_distribution<int>(0, 4)(random) + (round % 5 == 0 ? 0.5 : 0);
        const drawing::Tracet layer = randomLayer(random, 5 + round % 60, 3 + round % 25);
        AnchorSet selected;
        // Every fourth round selects end anchors at random; a lone point offers entry 1 twice.
        if (round % 4 == 3) {
            for (int p = 0; p < static_cast<int>(layer.size()); ++p) {
                for (int entry : {1, layer[p].n() - 2}) {
                    if (random() % 2) {
                        selected.insert({p, entry});
                    }
                }
            }
        }
        // Both rules start from equal copies, and the check covers both the counts and the whole
        // resulting layer.
        drawing::Tracet plain = layer, fast = layer;
        const Counts expected = plainAutoWeld(plain, e, selected);
        const Counts got = fastAutoWeld(fast, e, selected);
        ASSERT_EQ(got, expected) << "round " << round;
        ASSERT_EQ(fast, plain) << "round " << round;
        total.welds += got.welds;
        total.closures += got.closures;
    }
    // The layers do weld and close: the comparison is not between empty plans.
    EXPECT_GT(total.welds, 1000);
    EXPECT_GT(total.closures, 100);
}

} // namespace
} // namespace editor::paths
