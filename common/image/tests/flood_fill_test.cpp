/*
 * Tests FloodFillSurface, which repaints the 4-connected region of the seed's colour and returns
 * how many pixels it changed. Small fixtures are drawn as text through Grid, whose cells also
 * serve as an 8-bit PixelPlane. Random mazes are checked against referenceFill, a plain
 * breadth-first fill, for both byte and 32-bit pixels. A large QImage comb checks that deep
 * pockets are filled completely.
 */
#include "common/image/flood_fill.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <string>
#include <vector>

using namespace common;

namespace {

// A byte plane drawn as text: one character per pixel.
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;
    // Every row is taken to have the first row's length; cells holds the rows end to end, so pixel
    // (x, y) is at y x width + x.
    explicit Grid(const std::vector<std::string>& rows)
        : width(int(rows[0].size())), height(int(rows.size())) {
        for (const auto& r : rows) {
            cells.insert(cells.end(), r.begin(), r.end());
        }
    }
    // The plane points into cells, so a fill through it changes the grid that rows() reads back.
    PixelPlane<std::uint8_t> plane() { return {cells.data(), width, width, height}; }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int y = 0; y < height; ++y) {
            out.emplace_back(cells.begin() + y * width, cells.begin() + (y + 1) * width);
        }
        return out;
    }
};

// Breadth-first reference fill.
template <typename Pixel>
std::int64_t referenceFill(std::vector<Pixel>& cells, int w, int h, int x, int y, Pixel fill) {
    const Pixel surface = cells[y * w + x];
    // Filling with the surface colour itself would change nothing, so the count is 0, as
    // FloodFillSurface is expected to return in that case.
    if (surface == fill) {
        return 0;
    }
    std::int64_t count = 0;
    std::queue<std::pair<int, int>> todo;
    todo.push({x, y});
    // Each cell is recoloured when pushed, not when popped, so no cell is queued twice and count
    // equals the number of pixels changed.
    cells[y * w + x] = fill;
    while (!todo.empty()) {
        auto [cx, cy] = todo.front();
        todo.pop();
        ++count;
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            const int nx = cx + dx[k], ny = cy + dy[k];
            if (nx >= 0 && ny >= 0 && nx < w && ny < h && cells[ny * w + nx] == surface) {
                cells[ny * w + nx] = fill;
                todo.push({nx, ny});
            }
        }
    }
    return count;
}

// Random mazes of walls over a surface, from sparse (long runs, filled a
// vector at a time) to dense (short runs, pockets), against the reference.
template <typename Pixel> void CompareOnRandomMazes(Pixel surface, Pixel wall, Pixel fill) {
    // The fixed seed makes every round reproducible, so the round number in a failure identifies
    // its maze.
    std::mt19937 random(7);
    const unsigned densities[] = {0, 1, 3, 8, 30, 45, 60};
    for (int round = 0; round < 70; ++round) {
        // Even rounds draw widths up to 230 and odd rounds up to 60, giving both long rows and
        // narrow ones; heights go up to 60.
        const int w = 1 + int(random() % (round % 2 ? 60 : 230)), h = 1 + int(random() % 60);
        std::vector<Pixel> cells(std::size_t(w) * std::size_t(h));
        // Density is the percentage of walls; rounds cycle through the seven values, so round 7
        // again has no walls.
        const unsigned density = densities[round % std::size(densities)];
        for (auto& c : cells) {
            c = (random() % 100) < density ? wall : surface;
        }
        std::vector<Pixel> expected = cells;
        // The seed may land on a wall; the wall colour then becomes the surface, and both fills
        // spread through the connected walls alike.
        const int x = int(random() % w), y = int(random() % h);
        const std::int64_t want = referenceFill(expected, w, h, x, y, fill);
        const std::int64_t got =
            FloodFillSurface(PixelPlane<Pixel>{cells.data(), w, w, h}, x, y, cells[y * w + x], fill);
        ASSERT_EQ(cells, expected) << "round " << round;
        ASSERT_EQ(got, want) << "round " << round;
    }
}

} // namespace

struct FillCase {
    const char* name;
    std::vector<std::string> before;
    int x, y;
    std::vector<std::string> after;
    std::int64_t filled;
};

TEST(FloodFillSurface, SmallFixtures) {
    // The counts are the repainted cells. For example, the leaking outline has 9 walls among 30
    // cells, and the gap in row 1 joins inside and outside, so all 21 dots are filled.
    const FillCase cases[] = {
        {"closed zone stays inside its outline",
         {"......", ".####.", ".#..#.", ".####.", "......"},
         2,
         2,
         {"......", ".####.", ".#**#.", ".####.", "......"},
         2},
        {"a gap in the outline lets the fill leak out",
         {"......", ".##.#.", ".#..#.", ".####.", "......"},
         2,
         2,
         {"******", "*##*#*", "*#**#*", "*####*", "******"},
         21},
        {"diagonal neighbours are not connected", {".#", "#."}, 0, 0, {"*#", "#."}, 1},
        {"seed on the outline fills the outline only",
         {"......", ".####.", ".#..#.", ".####.", "......"},
         1,
         1,
         {"......", ".****.", ".*..*.", ".****.", "......"},
         10},
        {"concave spiral is filled to its end",
         {"#######", "#.....#", "#.###.#", "#.#.#.#", "#.#...#", "#.#####", "#......"},
         1,
         1,
         {"#######", "#*****#", "#*###*#", "#*#*#*#", "#*#***#", "#*#####", "#******"},
         21},
    };
    for (const FillCase& c : cases) {
        Grid grid(c.before);
        const std::int64_t n =
            FloodFillSurface(grid.plane(), c.x, c.y, grid.cells[c.y * grid.width + c.x], '*');
        EXPECT_EQ(grid.rows(), c.after) << c.name;
        EXPECT_EQ(n, c.filled) << c.name;
    }
}

TEST(FloodFillSurface, NothingHappensOutsideOrOnOtherColour) {
    Grid grid({"...", "..."});
    // Seeds left of, right of and below the plane, a wrong surface colour, and a fill equal to the
    // surface each return 0 and leave the grid as it was.
    EXPECT_EQ(FloodFillSurface(grid.plane(), -1, 0, '.', '*'), 0);
    EXPECT_EQ(FloodFillSurface(grid.plane(), 3, 0, '.', '*'), 0);
    EXPECT_EQ(FloodFillSurface(grid.plane(), 0, 2, '.', '*'), 0);
    EXPECT_EQ(FloodFillSurface(grid.plane(), 0, 0, '#', '*'), 0); // seed not of the surface colour
    EXPECT_EQ(FloodFillSurface(grid.plane(), 0, 0, '.', '.'), 0); // fill equal to the surface
    EXPECT_EQ(grid.rows(), (std::vector<std::string>{"...", "..."}));
}

TEST(FloodFillSurface, MatchesReferenceOnRandomMazes) {
    CompareOnRandomMazes<std::uint8_t>('.', '#', '*');
    // 32-bit pixels whose colours differ in one byte only.
    CompareOnRandomMazes<std::uint32_t>(0xFFFFFFFFu, 0xFFFFFEFFu, 0xFF0000FFu);
}

TEST(FloodFillSurface, LargeRegionOnAPicture) {
    // A 2000 x 2000 comb of one-pixel teeth: deep concave pockets, no stack blow-up.
    QImage image(2000, 2000, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Teeth stand in odd columns. Those with x % 4 == 1 cover rows 0..1998, leaving row 1999 open;
    // the others cover rows 1..1999, leaving row 0 open. Each white column thus joins its
    // neighbours alternately at the bottom and the top in one winding path.
    for (int x = 1; x < 2000; x += 2) {
        for (int y = (x % 4 == 1) ? 0 : 1; y < ((x % 4 == 1) ? 1999 : 2000); ++y) {
            image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    const std::int64_t n = FloodFillSurface(image, 0, 0, qRgb(255, 0, 0));
    // 1000 even white columns of 2000 pixels, plus the single open cell in each of the 1000 tooth
    // columns, make 2 001 000.
    EXPECT_EQ(n, 1000 * 2000 + 1000);
    EXPECT_EQ(image.pixel(1998, 1999), qRgb(255, 0, 0));
    // These probes are the bottom gap of the first tooth and the top gap of the second.
    EXPECT_EQ(image.pixel(1, 1999), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(3, 0), qRgb(255, 0, 0));
}
