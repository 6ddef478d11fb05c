#pragma once
// The grid of the drawing window: lines every c = D * z / S screen pixels on
// both sides of the image centre (W div 2, H div 2), the lines whose number
// is a multiple of S in the main colour, the others (when the secondary grid
// is on) in the secondary colour, and the two axes through the centre.

#include <QImage>

#include <cstdint>
#include <vector>

namespace render {

inline constexpr std::int32_t kAxisColour = 9276743;

struct GridSettings {
    bool shown = false;                      // "Grille"
    int distance = 100;                      // "Distance quadrillage principale", drawing pixels
    int subdivisions = 4;                    // "Nombre de subdivisions secondaires", 1 .. 10
    bool secondary = false;                  // "Quadrillage secondaire"
    std::int32_t mainColour = 12632256;      // preferences
    std::int32_t secondaryColour = 15790320; // preferences
};

// Line positions inside the image (0 <= position < size), in drawing order.
struct GridLines {
    int centreX = 0;
    int centreY = 0;
    std::vector<int> secondaryX, secondaryY; // vertical / horizontal secondary lines
    std::vector<int> mainX, mainY;
};

GridLines ComputeGridLines(int width, int height, const GridSettings& grid, double zoom);

void DrawGrid(QImage& image, const GridSettings& grid, double zoom);

} // namespace render
