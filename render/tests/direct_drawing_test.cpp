// The refresh writes one-pixel curves and markers straight into the picture.
// These tests hold those pictures to the straightforward drawings they
// replace, pixel for pixel: every marker an ellipse of the painter, every
// curve segment flattened into checked Bresenham chords.
#include "common/rounding.h"
#include "render/bezier_draw.h"
#include "render/direct_raster.h"
#include "render/markers.h"
#include "render/thin_curves.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace render;

namespace {

constexpr std::int32_t kLine = 0x2050C0;
constexpr std::int32_t kBackground = 0xF0E8D8;

// A picture of noise, so that a pixel written where nothing was drawn shows.
QImage noisePicture(int width, int height, unsigned seed = 5) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = 0xFF000000u | (random() & 0xFFFFFF);
        }
    }
    return image;
}

// Markers as the painter draws them one by one: the lines of the handles,
// then each marker's ellipse.
void referenceMarkers(QPainter& painter, const std::vector<Marker>& markers) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Marker& m : markers) {
        if (m.lineFrom) {
            painter.setPen(ToQColor(m.pen));
            painter.drawLine(m.lineFrom->x, m.lineFrom->y, m.centre.x, m.centre.y);
        }
    }
    for (const Marker& m : markers) {
        const MarkerBox box = MarkerBoxAt(m.centre, m.radius);
        painter.setPen(ToQColor(m.pen));
        painter.setBrush(ToQColor(m.fill.value_or(0xFFFFFF)));
        painter.drawEllipse(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
    }
}

// Both drawings of `markers` on the same noise, in a picture of `format`,
// through a painter moved by `shift` (a moved painter is drawn through
// without copying).
std::pair<QImage, QImage> drawnBothWays(const std::vector<Marker>& markers, QSize size, QPoint shift = {},
                                        QImage::Format format = QImage::Format_RGB32) {
    QImage fast = noisePicture(size.width(), size.height()).convertToFormat(format);
    QImage reference = fast.copy();
    {
        QPainter painter(&fast);
        painter.translate(shift);
        DrawMarkers(painter, markers);
    }
    {
        QPainter painter(&reference);
        painter.translate(shift);
        referenceMarkers(painter, markers);
    }
    return {fast, reference};
}

// A segment flattened into one chord per 4 pixels of its control polygon,
// each chord drawn by Bresenham's line with every pixel checked.
void referenceCurve(QImage& image, const std::vector<drawing::PointI>& pts, int from, int to, QRgb colour) {
    const auto plot = [&](int x0, int y0, int x1, int y1) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        for (int error = dx + dy;;) {
            if (x0 >= 0 && y0 >= 0 && x0 < image.width() && y0 < image.height()) {
                image.setPixel(x0, y0, colour);
            }
            if (x0 == x1 && y0 == y1) {
                return;
            }
            const int e2 = 2 * error;
            if (e2 >= dy) {
                error += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    };
    for (int i = from; i + 3 <= to; i += 3) {
        const drawing::PointI* p = &pts[i];
        const double polygon = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y) +
                               std::hypot(p[2].x - p[1].x, p[2].y - p[1].y) +
                               std::hypot(p[3].x - p[2].x, p[3].y - p[2].y);
        const int steps = std::clamp(static_cast<int>(std::ceil(polygon / 4)), 1, 512);
        int px = p[0].x, py = p[0].y;
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps, u = 1 - t;
            const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
            const int qx = common::RoundHalfEven(a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x);
            const int qy = common::RoundHalfEven(a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y);
            plot(px, py, qx, qy);
            px = qx;
            py = qy;
        }
    }
}

// Index of the first pixel where two pictures differ, or -1.
int firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return y * a.width() + x;
            }
        }
    }
    return -1;
}

// Paths of four anchors (handles off the anchors) spread over a width x
// height picture and past its edges, and one path on the corners.
drawing::Tracet scatteredPaths(int width, int height) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> x(-12, width + 12), y(-12, height + 12), turn(-9, 9);
    drawing::Tracet paths(40);
    for (drawing::Segm& path : paths) {
        for (int a = 0; a < 4; ++a) {
            const drawing::PointI anchor{x(random), y(random)};
            path.screenPoints.push_back({anchor.x + turn(random), anchor.y + turn(random)});
            path.screenPoints.push_back(anchor);
            path.screenPoints.push_back({anchor.x + turn(random), anchor.y + turn(random)});
        }
    }
    paths[0].screenPoints = {{-2, -1},
                             {0, 0},
                             {3, 2},
                             {width - 4, 1},
                             {width - 1, 0},
                             {width + 2, -3},
                             {width + 1, height + 1},
                             {width - 1, height - 1},
                             {width - 5, height - 2},
                             {2, height + 4},
                             {0, height - 1},
                             {-3, height - 2}};
    paths[0].closed = 1;
    for (drawing::Segm& path : paths) {
        path.m = static_cast<int>(path.screenPoints.size()) / 3 - 1;
    }
    return paths;
}

} // namespace

TEST(DirectDrawing, MarkerAtEveryPositionMatchesThePainter) {
    const QSize size(23, 17);
    struct Look {
        int radius;
        std::int32_t pen, fill;
    };
    const Look looks[] = {{kMarkerRadius, kLine, kBackground},
                          {kMarkerRadius, kLine, kLine},
                          {kMarkerRadius, kRed, kBackground},
                          {kEmphasisedRadius, kLine, kLime},
                          {1, kLine, kBackground}};
    for (const Look& look : looks) {
        for (int y = -8; y < size.height() + 8; ++y) {
            for (int x = -8; x < size.width() + 8; ++x) {
                Marker m;
                m.centre = {x, y};
                m.radius = look.radius;
                m.pen = look.pen;
                m.fill = look.fill;
                const auto [fast, reference] = drawnBothWays({m}, size);
                ASSERT_EQ(firstDifference(fast, reference), -1)
                    << "radius " << look.radius << " at " << x << "," << y;
            }
        }
    }
}

TEST(DirectDrawing, MarkersOfEveryModeMatchThePainter) {
    const QSize size(120, 90);
    const drawing::Tracet paths = scatteredPaths(size.width(), size.height());
    DisplayState state;
    state.currentPath = 0;
    state.currentPoint = 7;
    state.draggingPoint = true;
    state.hoverSegment = 2;
    state.selectedPaths = {0, 3, 8};
    state.selectedAnchors = {{0, 1}, {2, 4}, {5, 10}};
    state.weldMarks = {{0, 4, false}, {1, 1, true}, {6, 7, false}};
    for (const int mode : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 20}) {
        const std::vector<Marker> markers = PlanMarkers(paths, state, mode, kLine, kBackground);
        for (const QPoint shift : {QPoint(0, 0), QPoint(3, -2)}) {
            for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
                const auto [fast, reference] = drawnBothWays(markers, size, shift, format);
                EXPECT_EQ(firstDifference(fast, reference), -1)
                    << "mode " << mode << " shift " << shift.x() << " format " << format;
            }
        }
    }
}

TEST(DirectDrawing, CurvesMatchTheStraightforwardFlattening) {
    const QSize size(150, 100);
    drawing::Tracet paths = scatteredPaths(size.width(), size.height());
    // Control polygons of exactly 4k pixels (chord counts on the boundary),
    // segments wholly outside, and long segments reaching far beyond the picture.
    paths.push_back({});
    paths.back().screenPoints = {{0, 0},   {10, 10}, {14, 10}, {18, 10},
                                 {22, 10}, {22, 14}, {25, 18}, {25, 21}};
    paths.push_back({});
    paths.back().screenPoints = {{0, 0},      {-40, -30},    {-90, -60},    {-10, -80},
                                 {-50, -5},   {3000, -9000}, {-7000, 5000}, {70, 60},
                                 {50000, 40}, {-90000, 80},  {140, 99},     {0, 0}};
    const QRgb colour = qRgb(0x10, 0x20, 0x30);
    QImage fast = noisePicture(size.width(), size.height());
    QImage reference = fast.copy();
    {
        QPainter painter(&fast);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(OutlinePen(QColor(colour), 1));
        for (const drawing::Segm& path : paths) {
            const int n = static_cast<int>(path.screenPoints.size());
            DrawCurve(painter, path.screenPoints, 1, 1 + (n - 2) / 3 * 3);
        }
    }
    for (const drawing::Segm& path : paths) {
        const int n = static_cast<int>(path.screenPoints.size());
        referenceCurve(reference, path.screenPoints, 1, 1 + (n - 2) / 3 * 3, colour);
    }
    EXPECT_EQ(firstDifference(fast, reference), -1);
    EXPECT_NE(firstDifference(fast, noisePicture(size.width(), size.height())), -1); // something was drawn
}

// Thousands of curves queued in one batch, which draws them through a mask
// of bits on two threads, in runs of colour; then a batch drawn through the
// same mask on one thread, and a small one drawn directly: the picture must
// be the one drawn curve by curve.
TEST(DirectDrawing, BatchedCurvesMatchTheCurvesDrawnOneByOne) {
    const QSize size(400, 300);
    std::mt19937 random(23);
    std::uniform_int_distribution<int> x(-30, size.width() + 30), y(-30, size.height() + 30), turn(-40, 40),
        anchors(2, 10), far(-5000, 5000);
    const auto randomPaths = [&](int count) {
        std::vector<std::vector<drawing::PointI>> paths(count);
        for (auto& points : paths) {
            const int n = anchors(random);
            for (int a = 0; a < n; ++a) {
                const drawing::PointI anchor{x(random), y(random)};
                points.push_back({anchor.x + turn(random), anchor.y + turn(random)});
                points.push_back(anchor);
                points.push_back({anchor.x + turn(random), anchor.y + turn(random)});
            }
        }
        // Long chords, past the 512-chord ceiling, reaching far outside.
        paths[count / 2][2] = {far(random), far(random)};
        paths[count / 3][3] = {-90000, 45000};
        return paths;
    };
    const std::vector<QRgb> colours = {qRgb(10, 20, 30), qRgb(200, 0, 0), qRgb(0, 160, 0)};
    const auto colourOf = [&](int path) { return colours[path == 600 || path == 601 ? path - 599 : 0]; };

    QImage fast = noisePicture(size.width(), size.height());
    QImage reference = fast.copy();
    const auto large = randomPaths(1200);
    const auto medium = randomPaths(150);
    const auto small = randomPaths(12);
    {
        QPainter painter(&fast);
        const auto raster = DirectRasterOf(painter);
        ASSERT_TRUE(raster.has_value());
        ThinCurveBatch batch(*raster);
        for (int p = 0; p < static_cast<int>(large.size()); ++p) {
            const int n = static_cast<int>(large[p].size());
            batch.add(large[p], 1, 1 + (n - 2) / 3 * 3, colourOf(p));
        }
        batch.flush();
        for (const auto* later : {&medium, &small}) {
            for (const auto& points : *later) {
                const int n = static_cast<int>(points.size());
                batch.add(points, 1, 1 + (n - 2) / 3 * 3, colours[2]);
            }
            batch.flush();
        }
    }
    for (int p = 0; p < static_cast<int>(large.size()); ++p) {
        const int n = static_cast<int>(large[p].size());
        referenceCurve(reference, large[p], 1, 1 + (n - 2) / 3 * 3, colourOf(p));
    }
    for (const auto* later : {&medium, &small}) {
        for (const auto& points : *later) {
            const int n = static_cast<int>(points.size());
            referenceCurve(reference, points, 1, 1 + (n - 2) / 3 * 3, colours[2]);
        }
    }
    EXPECT_EQ(firstDifference(fast, reference), -1);
}
