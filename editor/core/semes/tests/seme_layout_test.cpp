#include "editor/core/semes/seme_layout.h"

#include "seme_fixtures.h"

#include "render/point_bounds.h"

#include <gtest/gtest.h>

using namespace editor;
using drawing::UnClic;

namespace {

drawing::ViewTransform AtZoom(double zoom) {
    return {zoom, 400, 300};
}

UnClic Click(double x, double y, int scope = 0, int kind = 3) {
    UnClic c;
    c.x = x;
    c.y = y;
    c.scope = scope;
    c.kind = kind;
    c.colour = 255;
    return c;
}

int FilledSlots(const drawing::Calq& layer) {
    int filled = 0;
    for (const drawing::Segm& path : layer.paths) {
        filled += path.modelPoints.empty() ? 0 : 1;
    }
    return filled;
}

} // namespace

TEST(SemeLayout, FrameComesFromCornersOneThreeAndSix) {
    const SemeFrame frame = SemeFrameOf({200.5, 20.4}, {800.5, 20.4}, {200.5, 580.6});
    EXPECT_EQ(frame.left, 200); // 200.5 to even
    EXPECT_EQ(frame.top, 20);
    EXPECT_EQ(frame.width, 600);
    EXPECT_EQ(frame.height, 560);
}

// m = round((L z / 2 + W) / (L z)) with ties to even, and the same for rows.
TEST(SemeLayout, ColumnsAndRowsRoundTiesToEven) {
    struct Case {
        double stepX, stepY;
        int width, height;
        int columns, rows;
    };
    const Case cases[] = {
        {200, 100, 600, 250, 4, 3}, // 3.5 -> 4, 3.0 -> 3
        {240, 100, 600, 150, 3, 2}, // 3.0 -> 3, 2.0 -> 2
        {400, 100, 600, 50, 2, 1},  // 2.0 -> 2, 1.0 -> 1
        {400, 200, 800, 300, 2, 2}, // 2.5 -> 2, 2.0 -> 2
    };
    for (const Case& c : cases) {
        const SemeGrid grid = SemeGridOf(c.stepX, c.stepY, {0, 0, c.width, c.height});
        EXPECT_EQ(grid.columns, c.columns) << c.stepX << " across " << c.width;
        EXPECT_EQ(grid.rows, c.rows) << c.stepY << " down " << c.height;
    }
}

// A 600-pixel frame holds 4 columns at L x z = 200 and 3 at 240, whether the
// step comes from L or from the zoom.
TEST(SemeLayout, ColumnsOfASixHundredPixelFrame) {
    struct Case {
        int stepX;
        double zoom;
        int columns;
    };
    for (const Case c : {Case{200, 1, 4}, Case{240, 1, 3}, Case{100, 2, 4}, Case{120, 2, 3}}) {
        const Seme seme = seme_fixtures::MotifSeme(0, c.stepX, 1000);
        const auto layout = LayOutSeme(seme, {100, 50, 600, 10}, AtZoom(c.zoom), ',');
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->tiles, c.columns) << "L " << c.stepX << " at zoom " << c.zoom;
        // n r m + 1 slots, one path per tile, the last slot empty.
        EXPECT_EQ(layout->layer.paths.size(), static_cast<std::size_t>(c.columns) + 1);
        EXPECT_TRUE(layout->layer.paths.back().modelPoints.empty());
    }
}

TEST(SemeLayout, StaggeredOddRowDropsTheTileBeyondTheFrame) {
    // W = 600, L = 200: 4 columns; on row 1 the tile of column 3 would start
    // at 3 x 200 + 100 = 700 > 600 and is skipped, column 2 (500) stays.
    EXPECT_FALSE(SemeTileSkipped(true, 1, 2, 200, 600));
    EXPECT_TRUE(SemeTileSkipped(true, 1, 3, 200, 600));
    EXPECT_FALSE(SemeTileSkipped(true, 0, 3, 200, 600));
    EXPECT_FALSE(SemeTileSkipped(false, 1, 3, 200, 600));

    const int paths = 2;
    const SemeFrame frame{100, 50, 600, 100}; // H = 60: rows round(130 / 60) = 2
    const auto staggered = LayOutSeme(seme_fixtures::MotifSeme(1, 200, 60, paths), frame, AtZoom(1), ',');
    const auto straight = LayOutSeme(seme_fixtures::MotifSeme(0, 200, 60, paths), frame, AtZoom(1), ',');
    ASSERT_TRUE(staggered && straight);
    EXPECT_EQ(straight->tiles, 8);
    EXPECT_EQ(staggered->tiles, 7);
    // Both hold n r m + 1 slots; the skipped tile's slots (row 1, column 3) stay empty.
    ASSERT_EQ(staggered->layer.paths.size(), 2u * 2 * 4 + 1);
    EXPECT_EQ(FilledSlots(staggered->layer), 14);
    EXPECT_EQ(FilledSlots(straight->layer), 16);
    EXPECT_TRUE(staggered->layer.paths[(1 * 4 + 3) * paths].modelPoints.empty());
    EXPECT_TRUE(staggered->layer.paths[(1 * 4 + 3) * paths + 1].modelPoints.empty());
    // Row 1 starts half a step to the right.
    const drawing::Segm& rowOne = staggered->layer.paths[(1 * 4 + 0) * paths];
    const drawing::Segm& rowZero = staggered->layer.paths[0];
    EXPECT_EQ(rowOne.screenPoints[1].x - rowZero.screenPoints[1].x, 100);
    EXPECT_EQ(rowOne.screenPoints[1].y - rowZero.screenPoints[1].y, 60);
}

TEST(SemeLayout, TilePathsAreTheMotifMovedByTheTileOrigin) {
    // Zoom 2 about (400, 300): the motif's square at (10, 20) shows at (-380, -260).
    const auto layout = LayOutSeme(seme_fixtures::MotifSeme(0, 50, 50), {100, 40, 150, 50}, AtZoom(2), ',');
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->tiles, 2); // columns round((50 + 150) / 100) = 2, rows round((50 + 50) / 100) = 1
    const drawing::Segm& second = layout->layer.paths[1];
    // X = 100 x 1 + 100, Y = 40.
    EXPECT_EQ(second.screenPoints[1], (drawing::PointI{-380 + 200, -260 + 40}));
    // The model points are the screen points through the zoom.
    EXPECT_DOUBLE_EQ(second.modelPoints[1].x, (-180 - 400) / 2.0 + 400);
    EXPECT_DOUBLE_EQ(second.modelPoints[1].y, (-220 - 300) / 2.0 + 300);
}

// A step below 1 (the remembered steps before any was set) or a layout of
// millions of paths lays nothing out.
TEST(SemeLayout, RefusesStepsBelowOneAndHugeLayouts) {
    EXPECT_FALSE(LayOutSeme(seme_fixtures::MotifSeme(1, 0, 0), {0, 0, 600, 400}, AtZoom(1), ','));
    EXPECT_FALSE(LayOutSeme(seme_fixtures::MotifSeme(1, 10, 0), {0, 0, 600, 400}, AtZoom(1), ','));
    EXPECT_FALSE(LayOutSeme(seme_fixtures::MotifSeme(1, 1, 1, 5), {0, 0, 4000, 4000}, AtZoom(1), ','));
    // One path of 3,000 points in 3,000 tiles: few paths, too many points.
    drawing::Calq longPath;
    longPath.paths.push_back(seme_fixtures::Square(0, 0, 5));
    longPath.paths[0].modelPoints.resize(3000, {1, 1});
    longPath.paths[0].m = 999;
    longPath.paths[0].segmentLengths.assign(999, 0);
    Seme heavy = seme_fixtures::MotifSeme(0, 10, 10);
    heavy.motif = drawing::WriteLayerText(longPath, drawing::NewLayerSettings(0), {}, false, ',');
    EXPECT_FALSE(LayOutSeme(heavy, {0, 0, 600, 500}, AtZoom(1), ','));
    EXPECT_TRUE(LayOutSeme(heavy, {0, 0, 100, 100}, AtZoom(1), ','));
    Seme broken = seme_fixtures::MotifSeme(1, 10, 10);
    broken.motif = "pas un calque";
    EXPECT_FALSE(LayOutSeme(broken, {0, 0, 600, 400}, AtZoom(1), ','));
}

TEST(SemeLayout, TileClicksMoveByTheMotifFrameThenByEachTile) {
    // Motif frame s4 at (10, 20); one click inside, one outside.
    const drawing::CalqClics motif{Click(15, 30), Click(-1, -1, 0, 0)};
    const Seme seme = seme_fixtures::MotifSeme(1, 200, 60);
    const SemeFrame frame{100, 50, 600, 100};
    const drawing::CalqClics out = TileClicks(motif, {40, 8, 10, 20}, seme, frame, 1);
    // The motif's clicks first, then 8 tiles of two clicks.
    ASSERT_EQ(out.size(), 2u + 8 * 2);
    EXPECT_EQ(out[0].x, 5);
    EXPECT_EQ(out[0].y, 10);
    EXPECT_EQ(out[1].x, -1);
    // Tile (0, 1): X - left = 200.
    EXPECT_EQ(out[2 + 1 * 2].x, 205);
    EXPECT_EQ(out[2 + 1 * 2].y, 10);
    EXPECT_EQ(out[2 + 1 * 2 + 1].x, -1); // outside stays outside
    // Tile (1, 0) of the staggered semé: X - left = 100, Y - top = 60.
    EXPECT_EQ(out[2 + 4 * 2].x, 105);
    EXPECT_EQ(out[2 + 4 * 2].y, 70);
    // Tile (1, 3) is skipped: two empty clicks.
    EXPECT_EQ(out[2 + 7 * 2], UnClic{});
    EXPECT_EQ(out[2 + 7 * 2 + 1], UnClic{});
}

TEST(SemeLayout, ClickFilter) {
    struct Case {
        const char* what;
        drawing::CalqClics in;
        std::vector<std::size_t> kept; // indices of `in`
    };
    const UnClic empty{};
    const Case cases[] = {
        {"nothing", {}, {}},
        {"the first is kept even when empty", {empty, Click(5, 5)}, {0, 1}},
        {"empty clicks of the rest dropped", {Click(5, 5), empty, Click(6, 6), empty}, {0, 2}},
        {"one outside click of scope 0",
         {Click(5, 5), Click(-1, -1, 0, 0), Click(-1, -1, 0, 0), Click(-1, 7, 0, 0)},
         {0, 1}},
        {"one outside click of scope 2",
         {Click(5, 5), Click(-1, -1, 2), Click(-1, -1, 2), Click(-1, -1, 0)},
         {0, 1, 3}},
        {"the first counts for its scope", {Click(-1, -1, 2), Click(-1, -1, 2), Click(-1, -1, 0)}, {0, 2}},
        {"outside clicks of scope 1 all kept", {Click(5, 5), Click(-1, -1, 1), Click(-1, -1, 1)}, {0, 1, 2}},
        {"inside clicks all kept",
         {Click(5, 5), Click(5, 5), Click(0, 0, 0, 3), Click(0, 0, 1, 0)},
         {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        drawing::CalqClics expected;
        for (const std::size_t k : c.kept) {
            expected.push_back(c.in[k]);
        }
        EXPECT_EQ(FilterSemeClicks(c.in), expected) << c.what;
    }
}

TEST(SemeLayout, ClicksTextOfTheLayout) {
    const auto plain = LayOutSeme(seme_fixtures::MotifSeme(0, 50, 50), {0, 0, 100, 40}, AtZoom(1), ',');
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->clicks.empty());
    EXPECT_EQ(plain->clicksText, drawing::kEmptyClicksText);

    const auto coloured =
        LayOutSeme(seme_fixtures::MotifSeme(0, 50, 50, 1, {Click(15, 25)}), {0, 0, 100, 40}, AtZoom(1), ',');
    ASSERT_TRUE(coloured);
    // The motif's click, tile (0, 0) (the same place) and tile (0, 1).
    ASSERT_EQ(coloured->clicks.size(), 3u);
    EXPECT_EQ(coloured->clicks[2].x, 5 + 50);
    EXPECT_EQ(coloured->layer.s[drawing::kClicksText], coloured->clicksText);
    EXPECT_EQ(drawing::ReadClicksText(coloured->clicksText), coloured->clicks);
}

// A frame drag lays the semé out again into the paths of the previous
// layout: what is left of them must not show through.
TEST(SemeLayout, LayingOutAgainInPlaceEqualsAFreshLayout) {
    const Seme seme = seme_fixtures::MotifSeme(1, 50, 40, 2, {Click(15, 25)});
    const auto motif = ReadSemeMotif(seme.motif, AtZoom(1));
    ASSERT_TRUE(motif);
    SemeLayout reused;
    ASSERT_TRUE(LayOutMotifInto(*motif, seme, {0, 0, 400, 300}, AtZoom(1), ',', reused));
    for (const SemeFrame frame : {SemeFrame{10, 20, 150, 100}, SemeFrame{0, 0, 400, 300}}) {
        ASSERT_TRUE(LayOutMotifInto(*motif, seme, frame, AtZoom(1), ',', reused));
        const auto fresh = LayOutMotif(*motif, seme, frame, AtZoom(1), ',');
        ASSERT_TRUE(fresh);
        EXPECT_EQ(reused.layer.paths, fresh->layer.paths);
        EXPECT_EQ(reused.layer.s, fresh->layer.s);
        EXPECT_EQ(reused.clicks, fresh->clicks);
        EXPECT_EQ(reused.tiles, fresh->tiles);
    }
}

TEST(SemeLayout, TileOriginsLeaveSkippedTilesOut) {
    const Seme seme = seme_fixtures::MotifSeme(1, 200, 60);
    const std::vector<drawing::PointI> origins = SemeTileOrigins(seme, {100, 50, 600, 100}, 1);
    const std::vector<drawing::PointI> expected{{100, 50},  {300, 50},  {500, 50}, {700, 50},
                                                {200, 110}, {400, 110}, {600, 110}};
    EXPECT_EQ(origins, expected);
}

TEST(SemeLayout, ExtentIsTheLayersExtent) {
    for (const double zoom : {1.0, 2.0, 0.5}) {
        const auto layout =
            LayOutSeme(seme_fixtures::MotifSeme(1, 50, 40, 3), {30, 20, 400, 300}, AtZoom(zoom), ',');
        ASSERT_TRUE(layout);
        render::PointBounds bounds;
        bounds.add(layout->layer);
        EXPECT_EQ(layout->extent, bounds.rounded()) << "zoom " << zoom;
    }
}
