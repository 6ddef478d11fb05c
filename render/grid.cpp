/*
 * Works out and paints the drawing window's grid. ComputeGridLines lists the pixel columns and
 * rows of the secondary and main lines, stepping outward from the centre. DrawGrid fills these
 * lines one pixel wide, secondary lines first so that main lines cover them, and paints the
 * two-pixel axes last, over both.
 */
#include "render/grid.h"

#include "common/rounding.h"
#include "render/bezier_draw.h"

#include <QPainter>

namespace render {

GridLines ComputeGridLines(int width, int height, const GridSettings& grid, double zoom) {
    GridLines lines;
    lines.centreX = common::Div(width, 2);
    lines.centreY = common::Div(height, 2);
    const int s = std::max(1, grid.subdivisions);
    // With distance 100, zoom 0.5 and 4 subdivisions the step is 12.5 pixels, and every 4th line
    // out from the centre is a main line.
    const double step = grid.distance * zoom / s;
    // A zero, negative or NaN step returns only the centre, with empty line lists.
    if (!(step > 0) || width <= 0 || height <= 0) {
        return lines;
    }
    const auto place = [&](int centre, int size, int count, std::vector<int>& secondary,
                           std::vector<int>& main) {
        for (int i = 1; i <= count; ++i) {
            const bool isMain = i % s == 0;
            if (!isMain && !grid.secondary) {
                continue;
            }
            std::vector<int>& target = isMain ? main : secondary;
            for (const double position : {centre - step * i, centre + step * i}) {
                const int p = common::RoundHalfEven(position);
                if (p >= 0 && p < size) {
                    target.push_back(p);
                }
            }
            if (centre - step * i < 0 && centre + step * i >= size) {
                break; // every further line lies outside the image
            }
        }
    };
    // The count is twice the number of steps across the whole size, so it is enough from any
    // centre: width 800 at step 12.5 gives 128.
    place(lines.centreX, width, common::RoundHalfEven(width / step * 2), lines.secondaryX, lines.mainX);
    place(lines.centreY, height, common::RoundHalfEven(height / step * 2), lines.secondaryY, lines.mainY);
    return lines;
}

void DrawGrid(QImage& image, const GridSettings& grid, double zoom) {
    const GridLines lines = ComputeGridLines(image.width(), image.height(), grid, zoom);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto drawSet = [&](const std::vector<int>& xs, const std::vector<int>& ys, std::int32_t colour) {
        const QColor c = ToQColor(colour);
        for (int x : xs) {
            painter.fillRect(x, 0, 1, image.height(), c);
        }
        for (int y : ys) {
            painter.fillRect(0, y, image.width(), 1, c);
        }
    };
    drawSet(lines.secondaryX, lines.secondaryY, grid.secondaryColour);
    drawSet(lines.mainX, lines.mainY, grid.mainColour);
    const QColor axis = ToQColor(kAxisColour);
    // Each axis band covers centre - 1 and centre, so at width 800 it fills columns 399 and 400.
    painter.fillRect(lines.centreX - 1, 0, 2, image.height(), axis);
    painter.fillRect(0, lines.centreY - 1, image.width(), 2, axis);
}

} // namespace render
