/*
 * Checks how a picture is cut into tiles. This covers fitting it into a preview panel and turning
 * grid lines or rectangles drawn on the preview into picture rectangles. It also covers numbering,
 * naming, writing and deleting the tile files, and walking a folder of pictures in turn. Expected
 * numbers are worked from the preview's offset and scale.
 */
#include "raster/core/tile_cutting.h"

#include "test_images.h"

#include "common/image/bitmap_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace raster;
using namespace raster::testing;

TEST(TileCutting, FitPreviewTouchesTheTighterSide) {
    struct Case {
        QSize picture, panel;
        int left, top, width, height;
    } cases[] = {
        {{1000, 800}, {500, 400}, 0, 0, 500, 400},
        {{1000, 800}, {600, 400}, 50, 0, 500, 400},  // taller than the panel: full height, centred
        {{1000, 500}, {500, 400}, 0, 75, 500, 250},  // wider: full width, centred
        {{333, 1000}, {500, 400}, 183, 0, 133, 400}, // dW = Trunc(400 / 3.003)
    };
    for (const Case& c : cases) {
        // In the last case the height fills 400, so the scale is 0.4 and the width is 133. The
        // left offset is (500 − 133) / 2 = 183.5, truncated to 183.
        const PreviewBox box = FitPreview(c.picture, c.panel);
        EXPECT_EQ(box.left, c.left);
        EXPECT_EQ(box.top, c.top);
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(box.height, c.height);
        // In every case the scale equals the shown height over the picture's height, whichever
        // side touches the panel.
        EXPECT_DOUBLE_EQ(box.scale, double(c.height) / c.picture.height());
    }
}

TEST(TileCutting, FourColumnGridOfThe1000By800Example) {
    const PreviewBox preview = FitPreview({1000, 800}, {500, 400});
    ASSERT_DOUBLE_EQ(preview.scale, 0.5);
    // Four columns over 500 preview pixels put a line at every quarter.
    const std::vector<int> columns = GridLines(4, preview.left, preview.width);
    EXPECT_EQ(columns, (std::vector<int>{125, 250, 375}));
    // Each cut is the preview pixel just after a line, and 0 opens the first band.
    EXPECT_EQ(CutPositions(columns, preview.left, preview.width), (std::vector<int>{0, 126, 251, 376}));
    // Dividing by the 0.5 scale, cuts 0, 126, 251 and 376 become picture x 0, 252, 502 and 752.
    // The last column takes the rest up to 1000, so it is 248 wide; the rows likewise give heights
    // 202, 200, 200 and 198.
    const std::vector<QRect> tiles =
        LineModeTiles(columns, GridLines(4, preview.top, preview.height), preview);
    ASSERT_EQ(tiles.size(), 16u);
    // Row by row, left to right.
    EXPECT_EQ(tiles[0], QRect(0, 0, 252, 202));
    EXPECT_EQ(tiles[1], QRect(252, 0, 250, 202));
    EXPECT_EQ(tiles[2], QRect(502, 0, 250, 202));
    EXPECT_EQ(tiles[3], QRect(752, 0, 248, 202));
    EXPECT_EQ(tiles[4], QRect(0, 202, 252, 200));
    EXPECT_EQ(tiles[15], QRect(752, 602, 248, 198));
}

TEST(TileCutting, GridTilesCoverThePictureExactly) {
    struct Case {
        QSize picture, panel;
        int columns, rows;
    } cases[] = {
        {{1000, 800}, {500, 400}, 4, 4}, {{301, 361}, {500, 400}, 4, 1},  {{301, 361}, {500, 400}, 4, 4},
        {{301, 361}, {977, 613}, 7, 3},  {{1001, 799}, {500, 400}, 3, 5}, {{7, 5}, {500, 400}, 25, 25},
        {{4000, 30}, {640, 480}, 6, 2},  {{30, 4000}, {640, 480}, 2, 6},  {{640, 480}, {640, 480}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.picture.width() << " x " << c.picture.height() << ", "
                                          << c.columns << " x " << c.rows);
        const PreviewBox preview = FitPreview(c.picture, c.panel);
        const std::vector<QRect> tiles =
            LineModeTiles(GridLines(c.columns, preview.left, preview.width),
                          GridLines(c.rows, preview.top, preview.height), preview);
        ASSERT_FALSE(tiles.empty());
        // Every picture pixel lies in exactly one tile.
        std::vector<int> cover(std::size_t(c.picture.width()) * c.picture.height(), 0);
        for (const QRect& tile : tiles) {
            ASSERT_FALSE(tile.isEmpty());
            ASSERT_TRUE(QRect(QPoint(0, 0), c.picture).contains(tile));
            for (int y = tile.top(); y <= tile.bottom(); ++y) {
                for (int x = tile.left(); x <= tile.right(); ++x) {
                    ++cover[std::size_t(y) * c.picture.width() + x];
                }
            }
        }
        // Every counter equal to 1 means there is no gap and no overlap.
        EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), std::ptrdiff_t(cover.size()));
    }
}

TEST(TileCutting, BoundariesOnlyFromDistinctLinesStrictlyInside) {
    // Lines on the preview's edges, outside it and twice at one place.
    EXPECT_EQ(CutPositions({100, 600, 250, 250, 50, 700}, 100, 500), (std::vector<int>{0, 151}));
    EXPECT_EQ(CutPositions({}, 0, 500), (std::vector<int>{0}));
    EXPECT_TRUE(GridLines(1, 0, 500).empty());
}

TEST(TileCutting, RectanglesMostRecentFirstNormalisedAndClipped) {
    const PreviewBox preview = FitPreview({1000, 800}, {600, 400}); // left 50, r = 0.5
    const std::vector<QRect> drawn = {
        QRect(60, 10, 100, 50),     // first drawn
        QRect(160, 110, -50, -100), // dragged up and left: the same as (110, 10, 50, 100)
        QRect(500, 300, 100, 200),  // runs off the picture
        QRect(70, 70, 0, 30),       // nothing inside
    };
    // From left 50 and scale 0.5, the first rectangle maps to (20, 20, 200, 100). The one running
    // off maps to (900, 600, 200, 400) and is clipped to 100 x 200. The empty one is dropped, and
    // the rest come last drawn first.
    const std::vector<QRect> tiles = RectangleModeTiles(drawn, preview, {1000, 800});
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0], QRect(900, 600, 100, 200));
    EXPECT_EQ(tiles[1].topLeft(), QPoint(120, 20));
    EXPECT_EQ(tiles[2], QRect(20, 20, 200, 100));
}

TEST(TileCutting, NumbersAndNames) {
    EXPECT_EQ(TileNumberText(1, 4), "0001");
    EXPECT_EQ(TileNumberText(99, 2), "99");
    // The number is padded to the width and only its last digits are kept, so 100 in two digits
    // becomes 00.
    EXPECT_EQ(TileNumberText(100, 2), "00");
    EXPECT_EQ(TileNumberText(123456, 6), "123456");
    EXPECT_EQ(TileNumberWidth("001"), 3);
    EXPECT_EQ(TileNumberWidth("000001"), 6);
    EXPECT_EQ(TileStartNumber("12"), 12);
    // A start that is not a number, or is empty, falls back to 1.
    EXPECT_EQ(TileStartNumber("douze"), 1);
    EXPECT_EQ(TileStartNumber(""), 1);

    const TilePlan plan = PlanTiles({QRect(0, 0, 1, 1), QRect(1, 0, 1, 1)}, "/d/decoupe", "lion.bmp", 99, 2);
    // Files are named folder/stem_number with the picture's extension; the second tile, number
    // 100, wraps to 00.
    EXPECT_EQ(plan.files,
              (std::vector<std::filesystem::path>{"/d/decoupe/lion_99.bmp", "/d/decoupe/lion_00.bmp"}));
    EXPECT_FALSE(PlanRepeatsNames(plan));
    std::vector<QRect> many(101, QRect(0, 0, 1, 1));
    // Counting from 1 in two digits, tile 101 wraps to 01 and repeats the first name.
    EXPECT_TRUE(PlanRepeatsNames(PlanTiles(many, "/d", "lion.bmp", 1, 2)));
}

TEST(TileCutting, WritesTilesReportsExistingOnesAndDeletesOnlyItsOwn) {
    TempFolder folder;
    const QImage picture = ImageFromRows({"..##", "..##", "rr..", "rr.."});
    const std::filesystem::path out = TileFolder(folder.path());
    // A 4 x 4 picture in a 4 x 4 panel has scale 1, so lines at 1 cut it into four 2 x 2 tiles.
    const PreviewBox preview = FitPreview(picture.size(), {4, 4});
    const TilePlan plan = PlanTiles(LineModeTiles({1}, {1}, preview), out, "lion.bmp", 1, 4);
    EXPECT_TRUE(ExistingTiles(plan).empty());
    ASSERT_EQ(WriteTiles(picture, plan), 4);
    EXPECT_EQ(ExistingTiles(plan).size(), 4u);
    // The third tile, numbered from 1, is the lower left one.
    const QImage third = common::LoadImageFile(out / "lion_0003.bmp").image;
    ASSERT_EQ(third.size(), QSize(2, 2));
    EXPECT_EQ(RowsOfImage(third.convertToFormat(QImage::Format_RGB32)), (Rows{"rr", "rr"}));

    std::ofstream(out / "lionceau_0001.bmp") << "x";
    // Deleting by lion.jpg still removes the four lion_ tiles, so the picture's extension plays no
    // part. lionceau_0001.bmp is left in place.
    EXPECT_EQ(DeleteTilesOf(out, "lion.jpg"), 4);
    EXPECT_TRUE(std::filesystem::exists(out / "lionceau_0001.bmp"));
}

TEST(TileCutting, FolderWalkLoadsInTurnGoesBackAndEnds) {
    TempFolder folder;
    for (const char* name : {"b.bmp", "a.jpg", "c.txt", "d.TIF"}) {
        std::ofstream(folder.path() / name) << "x";
    }
    std::filesystem::create_directories(TileFolder(folder.path()));
    std::ofstream(TileFolder(folder.path()) / "a_0001.bmp") << "x";
    std::ofstream(TileFolder(folder.path()) / "b_0001.bmp") << "x";
    FolderWalk walk;
    walk.choose(folder.path());
    // Three of the four files are counted, and the walk goes in name order even though b.bmp was
    // made first.
    EXPECT_EQ(walk.count(), 3);
    EXPECT_EQ(walk.next()->filename(), "a.jpg");
    EXPECT_EQ(walk.next()->filename(), "b.bmp");
    EXPECT_EQ(walk.loaded(), 2);
    // Back: a.jpg again, its tiles gone, b's kept.
    EXPECT_EQ(walk.previous()->filename(), "a.jpg");
    EXPECT_FALSE(std::filesystem::exists(TileFolder(folder.path()) / "a_0001.bmp"));
    EXPECT_TRUE(std::filesystem::exists(TileFolder(folder.path()) / "b_0001.bmp"));
    EXPECT_EQ(walk.previous()->filename(), "a.jpg"); // the first stays the first
    // From a, two steps reach b and then the third picture; one more step gives nothing and ends
    // the walk.
    walk.next();
    walk.next();
    EXPECT_FALSE(walk.next().has_value());
    EXPECT_TRUE(walk.done());
    EXPECT_FALSE(walk.previous().has_value());
    walk.choose(folder.path());
    EXPECT_FALSE(walk.done());
}
