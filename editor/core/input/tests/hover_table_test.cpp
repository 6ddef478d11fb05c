/*
 * Tests EffectiveTool through a table whose rows hold the base tool, the held keys as letters,
 * what lies under the pointer and its path, the chosen path, the closing and welding flags, and
 * the tool expected. inputOf turns a row into a HoverInput. ClosableStartUnder is tested
 * separately on a lone anchor, an open path of two anchors and a closed path.
 */
#include "editor/core/input/hover_table.h"

#include "input_fixtures.h"

#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;

namespace {

enum class Under { Nothing, Anchor, OpenEnd, Handle, Curve };

struct Row {
    int base;
    const char* held; // "", "S", "C", "A", "CA", "SC"
    Under under;
    int underPath; // path of the point or curve
    int chosenPath;
    bool closableStart;
    bool coincidentEnds;
    int expected;
};

HoverInput inputOf(const Row& row) {
    HoverInput in;
    in.baseTool = row.base;
    // Letters are found anywhere in the string, so "SC" holds Shift and Ctrl; the flags go to
    // Modifiers::fromKeys in the order Shift, Ctrl, Alt.
    const std::string held = row.held;
    in.modifiers =
        Modifiers::fromKeys(held.find('S') != std::string::npos, held.find('C') != std::string::npos,
                            held.find('A') != std::string::npos);
    switch (row.under) {
    case Under::Nothing:
        break;
    // Anchors use entry 4, which is an anchor entry, and handles use entry 5, which is not.
    // OpenEnd differs from Anchor only in the openEnd flag.
    case Under::Anchor:
    case Under::OpenEnd:
        in.hit.path = row.underPath;
        in.hit.point = 4;
        in.hit.onAnchor = true;
        in.hit.openEnd = row.under == Under::OpenEnd;
        break;
    case Under::Handle:
        in.hit.path = row.underPath;
        in.hit.point = 5;
        break;
    // A curve hit sets only curvePath and curveSegment and leaves the point fields at their
    // defaults, so no point is under the pointer.
    case Under::Curve:
        in.hit.curvePath = row.underPath;
        in.hit.curveSegment = 1;
        break;
    }
    in.chosenPath = row.chosenPath;
    in.overClosableStart = row.closableStart;
    in.overCoincidentEnds = row.coincidentEnds;
    return in;
}

void PrintTo(const Row& row, std::ostream* os) {
    // Indexed by the Under value, so its order must follow the enum's.
    static const char* const kUnder[] = {"nothing", "anchor", "open end", "handle", "curve"};
    *os << "base " << row.base << " held '" << row.held << "' over " << kUnder[static_cast<int>(row.under)]
        << " of path " << row.underPath << " chosen " << row.chosenPath << " -> " << row.expected;
}

class HoverTable : public ::testing::TestWithParam<Row> {};

TEST_P(HoverTable, EffectiveTool) {
    const Row row = GetParam();
    EXPECT_EQ(EffectiveTool(inputOf(row)), row.expected);
}

// Example: base 18 over an open end of path 1 with path 0 chosen gives 19. With path 0 itself
// under the pointer it stays 18, and with no chosen path (-1) it gives 19 again.
INSTANTIATE_TEST_SUITE_P(
    Rows, HoverTable,
    ::testing::Values(
        // The point tools with Ctrl: inflexion over any point, point selection elsewhere.
        Row{10, "C", Under::Anchor, 0, -1, false, false, 12},
        Row{13, "C", Under::Handle, 0, -1, false, false, 12},
        Row{13, "C", Under::Nothing, 0, -1, false, false, 14},
        Row{14, "C", Under::Curve, 0, -1, false, false, 14},
        Row{10, "SC", Under::Anchor, 0, -1, false, false, 12},
        // Ctrl + Alt: point selection over an anchor, path selection over nothing.
        Row{12, "CA", Under::Anchor, 0, -1, false, false, 14},
        Row{10, "CA", Under::Nothing, 0, -1, false, false, 15},
        Row{10, "CA", Under::Handle, 0, -1, false, false, 10},
        // Alt over a handle: asymmetric inflexion.
        Row{10, "A", Under::Handle, 0, -1, false, false, 13},
        Row{14, "A", Under::Handle, 0, -1, false, false, 13},
        Row{14, "A", Under::Anchor, 0, -1, false, false, 14},
        // Closing: only "Créer un point" without Ctrl or Alt.
        Row{10, "", Under::Anchor, 0, -1, true, false, 11},
        Row{10, "S", Under::Anchor, 0, -1, true, false, 11},
        Row{10, "C", Under::Anchor, 0, -1, true, false, 12},
        Row{12, "", Under::Anchor, 0, -1, true, false, 12},
        Row{10, "", Under::Anchor, 0, -1, false, false, 10},
        // Join: an open end of a path other than the first chosen.
        Row{18, "", Under::OpenEnd, 1, 0, false, false, 19},
        Row{18, "", Under::OpenEnd, 0, 0, false, false, 18},
        Row{18, "", Under::OpenEnd, 0, -1, false, false, 19},
        Row{18, "", Under::Anchor, 1, 0, false, false, 18},
        // Split: an anchor of the chosen path; Ctrl over a curve chooses.
        Row{20, "", Under::Anchor, 2, 2, false, false, 21},
        Row{20, "", Under::Anchor, 1, 2, false, false, 20},
        Row{20, "", Under::Anchor, 1, -1, false, false, 20},
        Row{20, "C", Under::Curve, 1, -1, false, false, 22},
        // Delete, add, cut, reset a point, reset a handle.
        Row{23, "", Under::Anchor, 0, -1, false, false, 24},
        Row{23, "C", Under::Curve, 0, -1, false, false, 25},
        Row{23, "", Under::Curve, 0, -1, false, false, 23},
        Row{23, "C", Under::Anchor, 0, -1, false, false, 23},
        Row{26, "", Under::Curve, 0, -1, false, false, 27},
        Row{26, "C", Under::Curve, 0, -1, false, false, 28},
        Row{26, "", Under::Anchor, 0, -1, false, false, 26},
        Row{26, "CA", Under::Curve, 0, -1, false, false, 26},
        Row{29, "", Under::Curve, 0, -1, false, false, 30},
        Row{29, "C", Under::Curve, 0, -1, false, false, 31},
        Row{35, "", Under::Anchor, 0, -1, false, false, 36},
        Row{35, "C", Under::Curve, 0, -1, false, false, 37},
        Row{35, "", Under::Handle, 0, -1, false, false, 35},
        Row{38, "", Under::Handle, 0, -1, false, false, 39},
        Row{38, "", Under::Anchor, 0, -1, false, false, 38},
        Row{38, "C", Under::Curve, 0, -1, false, false, 40},
        // Weld: two coincident open ends.
        Row{32, "", Under::OpenEnd, 0, -1, false, true, 33},
        Row{32, "C", Under::OpenEnd, 0, -1, false, true, 32},
        Row{32, "", Under::OpenEnd, 0, -1, false, false, 32},
        // Everything else: the base tool.
        Row{15, "C", Under::Anchor, 0, -1, false, false, 15},
        Row{16, "C", Under::Nothing, 0, -1, false, false, 16},
        Row{17, "CA", Under::Nothing, 0, -1, false, false, 17},
        Row{0, "C", Under::Anchor, 0, -1, false, false, 0}));

TEST(ClosableStart, TheFirstAnchorOfAnOpenPathOfTwoAnchorsOrMore) {
    // Path 0 has one anchor, path 1 has two (entries 1 and 4), and path 2 is closed. The second
    // argument is the path the hit must belong to, and -1 matches none.
    const drawing::Tracet paths{PathThrough({{0, 0}}), PathThrough({{0, 0}, {50, 0}}),
                                PathThrough({{0, 0}, {50, 0}, {50, 50}}, true)};
    const auto anchorHit = [](int path, int point) {
        HitResult hit;
        hit.path = path;
        hit.point = point;
        hit.onAnchor = true;
        return hit;
    };
    EXPECT_FALSE(ClosableStartUnder(paths, 0, anchorHit(0, 1))); // a lone anchor
    EXPECT_TRUE(ClosableStartUnder(paths, 1, anchorHit(1, 1)));
    EXPECT_FALSE(ClosableStartUnder(paths, 1, anchorHit(1, 4))); // the last anchor
    EXPECT_FALSE(ClosableStartUnder(paths, 1, anchorHit(0, 1))); // another path
    EXPECT_FALSE(ClosableStartUnder(paths, 2, anchorHit(2, 1))); // already closed
    EXPECT_FALSE(ClosableStartUnder(paths, -1, anchorHit(1, 1)));
}

} // namespace
