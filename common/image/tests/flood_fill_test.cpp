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
    explicit Grid(const std::vector<std::string>& rows)
        : width(int(rows[0].size())), height(int(rows.size())) {
        for (const auto& r : rows) {
            cells.insert(cells.end(), r.begin(), r.end());
        }
    }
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
std::int64_t referenceFill(std::vector<std::uint8_t>& cells, int w, int h, int x, int y, std::uint8_t fill) {
    const std::uint8_t surface = cells[y * w + x];
    if (surface == fill) {
        return 0;
    }
    std::int64_t count = 0;
    std::queue<std::pair<int, int>> todo;
    todo.push({x, y});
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

} // namespace

struct FillCase {
    const char* name;
    std::vector<std::string> before;
    int x, y;
    std::vector<std::string> after;
    std::int64_t filled;
};

TEST(FloodFillSurface, SmallFixtures) {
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
    EXPECT_EQ(FloodFillSurface(grid.plane(), -1, 0, '.', '*'), 0);
    EXPECT_EQ(FloodFillSurface(grid.plane(), 3, 0, '.', '*'), 0);
    EXPECT_EQ(FloodFillSurface(grid.plane(), 0, 2, '.', '*'), 0);
    EXPECT_EQ(FloodFillSurface(grid.plane(), 0, 0, '#', '*'), 0); // seed not of the surface colour
    EXPECT_EQ(FloodFillSurface(grid.plane(), 0, 0, '.', '.'), 0); // fill equal to the surface
    EXPECT_EQ(grid.rows(), (std::vector<std::string>{"...", "..."}));
}

TEST(FloodFillSurface, MatchesReferenceOnRandomMazes) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        const int w = 1 + int(random() % 60), h = 1 + int(random() % 60);
        std::vector<std::uint8_t> cells(w * h);
        const unsigned density = 30 + random() % 40;
        for (auto& c : cells) {
            c = (random() % 100) < density ? '#' : '.';
        }
        std::vector<std::uint8_t> expected = cells;
        const int x = int(random() % w), y = int(random() % h);
        const std::int64_t want = referenceFill(expected, w, h, x, y, '*');
        const std::int64_t got =
            FloodFillSurface(PixelPlane<std::uint8_t>{cells.data(), w, w, h}, x, y, cells[y * w + x], '*');
        ASSERT_EQ(cells, expected) << "round " << round;
        ASSERT_EQ(got, want) << "round " << round;
    }
}

TEST(FloodFillSurface, LargeRegionOnAPicture) {
    // A 2000 x 2000 comb of one-pixel teeth: deep concave pockets, no stack blow-up.
    QImage image(2000, 2000, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 1; x < 2000; x += 2) {
        for (int y = (x % 4 == 1) ? 0 : 1; y < ((x % 4 == 1) ? 1999 : 2000); ++y) {
            image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    const std::int64_t n = FloodFillSurface(image, 0, 0, qRgb(255, 0, 0));
    EXPECT_EQ(n, 1000 * 2000 + 1000);
    EXPECT_EQ(image.pixel(1998, 1999), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 1999), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(3, 0), qRgb(255, 0, 0));
}
