/*
 * Builds the library's sample drawings of heraldic charges and ordinaries. Each Charge entry pairs
 * library metadata with a lambda that adds closed outlines to a SampleBuilder and seeds the
 * coloured zones inside them. Shapes are written on a 100 x 100 grid that at() maps into the
 * editor's pixel square. smooth() and polygon() turn grid points into closed curved or straight
 * paths. mirrored() and polar() generate such point lists from half shapes or radius functions.
 * ChargeDrawings() runs every entry through its own builder and finishes it into a file named
 * after the key.
 */
#include "charges.h"

#include "viewer/samples/heraldic_shapes.h"
#include "viewer/samples/sample_builder.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace library_samples {
namespace {

using viewer::samples::PathBuilder;
using viewer::samples::PointF;
using viewer::samples::SampleBuilder;
using namespace viewer::samples; // the tinctures

// Charges are designed on a 100 x 100 grid, drawn in the middle of the
// editor's window (the square of 240 pixels around (250, 280)).
constexpr double kScale = 2.4;
// Maps grid to pixels with origin (130, 160) and 2.4 pixels per unit: (0, 0) goes to (130, 160),
// (50, 50) to the centre (250, 280), and (100, 100) to (370, 400). v grows downward, so small v is
// the top of a charge.
PointF at(double u, double v) {
    return {130 + kScale * u, 160 + kScale * v};
}

// Converts a whole point list with at(), keeping its order, so the callers below can work in grid
// units and get pixels.
std::vector<PointF> onGrid(const std::vector<PointF>& grid) {
    std::vector<PointF> points;
    for (const PointF& p : grid) {
        points.push_back(at(p.x, p.y));
    }
    return points;
}

// A closed smooth curve through the grid points (Catmull-Rom turned into
// cubic curves).
drawing::Segm smooth(const std::vector<PointF>& grid) {
    // Points are converted before the control points are computed, so the sixths below are in
    // pixels; this gives the same shape as on the grid because at() is linear.
    const std::vector<PointF> p = onGrid(grid);
    const std::size_t n = p.size();
    // The grid must not be empty: the path starts at its first point, and every later segment ends
    // on a grid point.
    PathBuilder path(p[0]);
    // Makes n curves, including the last one from p[n-1] back to p[0], so the join at the start is
    // as smooth as any other.
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping at i = 0: with n = 5,
        // i = 0 reads p[4] as before, and i = 4 reads p[3], p[4], p[0] and p[1].
        const PointF& before = p[(i + n - 1) % n];
        const PointF& from = p[i];
        const PointF& to = p[(i + 1) % n];
        const PointF& after = p[(i + 2) % n];
        // Catmull-Rom tangents: each control point moves a sixth of the chord between the
        // neighbours. For example, with before.x = 100 and to.x = 160, the first control lies 10
        // pixels right of from.x. Neighbouring curves then share a tangent at every grid point.
        path.curveTo({from.x + (to.x - before.x) / 6, from.y + (to.y - before.y) / 6},
                     {to.x - (after.x - from.x) / 6, to.y - (after.y - from.y) / 6}, to);
    }
    return path.close();
}

// A closed polygon through the grid points.
drawing::Segm polygon(const std::vector<PointF>& grid) {
    const std::vector<PointF> p = onGrid(grid);
    // Straight edges run through the points in order. The last point is not joined back by a
    // lineTo, so callers list each corner once and close() supplies the final edge.
    PathBuilder path(p[0]);
    for (std::size_t i = 1; i < p.size(); ++i) {
        path.lineTo(p[i]);
    }
    return path.close();
}

// The right half of a shape from its top on the axis u = 50 down to its
// bottom on the axis, completed by its mirror image.
std::vector<PointF> mirrored(const std::vector<PointF>& rightHalf) {
    // The first and last points are taken to lie on the axis u = 50, so they are kept once and not
    // mirrored.
    std::vector<PointF> whole = rightHalf;
    // Walks back from the second-to-last point to the second, reflecting u to 100 - u, so the
    // outline continues around the left side in order. For example, {{50,0},{60,10},{50,20}} gains
    // only {40,10}, giving four points. The eagle's 24 points become 46.
    for (std::size_t i = rightHalf.size() - 1; i-- > 1;) {
        whole.push_back({100 - rightHalf[i].x, rightHalf[i].y});
    }
    return whole;
}

// A closed curve around a centre whose radius follows `radius(angle)`.
std::vector<PointF> polar(PointF centre, int points, const std::function<double(double)>& radius) {
    std::vector<PointF> grid;
    for (int k = 0; k < points; ++k) {
        // The first point is at angle -pi/2, straight above the centre in grid terms since v grows
        // downward, and the angle then steps by 2 pi / points. The radius function sees these
        // exact angles, which the charges below rely on to pick their points.
        const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * k / points;
        grid.push_back({centre.x + radius(a) * std::cos(a), centre.y + radius(a) * std::sin(a)});
    }
    return grid;
}

drawing::Segm circle(PointF centre, double radius) {
    // The radius is in grid units and is scaled like the coordinates, so a radius of 40 becomes 96
    // pixels.
    return viewer::samples::Circle(at(centre.x, centre.y), kScale * radius);
}

// One charge: its shapes and the seeds of its zones (grid points).
struct Charge {
    std::vector<std::string> folders;
    std::string name;
    std::string key;
    std::string blazon;
    std::function<void(SampleBuilder&)> draw;
};

// A seed colours the zone that contains its point, so each seed is placed strictly inside one
// region between outlines, away from every edge.
void seed(SampleBuilder& b, PointF grid, std::int32_t tincture) {
    b.colour(0, at(grid.x, grid.y), tincture);
}

// Each folder list is an outer folder followed by a subfolder. Several charges share each list.
const std::vector<std::string> kAnimals{"Meubles", "Animaux"};
const std::vector<std::string> kPlants{"Meubles", "Végétaux"};
const std::vector<std::string> kStars{"Meubles", "Astres"};
const std::vector<std::string> kBuildings{"Meubles", "Édifices"};
const std::vector<std::string> kObjects{"Meubles", "Objets"};
const std::vector<std::string> kCrosses{"Pièces", "Croix"};
const std::vector<std::string> kFigures{"Pièces", "Figures"};

// The drawings come out in the order of this list.
std::vector<Charge> charges() {
    std::vector<Charge> list;
    list.push_back(
        {kAnimals, "Lion rampant", "meubles/lion-rampant", "Lion de gueules", [](SampleBuilder& b) {
             // The body is a single smooth outline of 34 points. The tail is added separately
             // because it sticks out from the back.
             b.add(0, smooth({{32, 5},  {40, 8},  {46, 16}, {50, 26}, {58, 36}, {64, 50}, {68, 62},
                              {70, 72}, {72, 84}, {76, 96}, {64, 96}, {60, 86}, {54, 78}, {50, 88},
                              {46, 98}, {36, 98}, {40, 86}, {42, 72}, {40, 60}, {34, 52}, {22, 50},
                              {12, 52}, {14, 46}, {26, 44}, {30, 40}, {20, 36}, {8, 34},  {10, 28},
                              {24, 30}, {28, 26}, {18, 24}, {14, 18}, {20, 12}, {26, 6}}));
             // The tail rises behind the back and ends in a tuft.
             b.add(0, viewer::samples::Polyline(onGrid({{69, 64}, {80, 60}, {86, 48}, {86, 36}})));
             // The tuft starts at the tail's last point (86, 36), so the open tail line meets the
             // closed tuft.
             b.add(0, smooth({{86, 36}, {80, 28}, {86, 20}, {94, 26}, {92, 34}}));
             seed(b, {50, 50}, kGules);
             // The tuft is its own closed zone, so it needs its own seed in addition to the
             // body's.
             seed(b, {87, 28}, kGules);
         }});
    list.push_back({kAnimals, "Aigle", "meubles/aigle", "Aigle de sable", [](SampleBuilder& b) {
                        b.add(0,
                              smooth(mirrored({{50, 6},  {56, 9},  {57, 16}, {54, 21}, {60, 24}, {72, 14},
                                               {84, 8},  {97, 12}, {92, 22}, {98, 28}, {88, 32}, {96, 40},
                                               {84, 44}, {90, 52}, {76, 52}, {64, 50}, {62, 62}, {70, 70},
                                               {74, 82}, {66, 80}, {60, 72}, {58, 80}, {62, 94}, {50, 90}})));
                        // One seed is enough because the mirrored outline is a single closed
                        // shape.
                        seed(b, {50, 40}, kSable);
                    }});
    list.push_back({kAnimals, "Merlette", "meubles/merlette", "Merlette de sable", [](SampleBuilder& b) {
                        b.add(0, smooth({{20, 40},
                                         {28, 32},
                                         {36, 34},
                                         {44, 42},
                                         {60, 44},
                                         {74, 40},
                                         {90, 30},
                                         {84, 46},
                                         {92, 50},
                                         {76, 56},
                                         {64, 66},
                                         {46, 68},
                                         {34, 60},
                                         {30, 48},
                                         {24, 46}}));
                        // The seed at (50, 55) falls inside the body, below the line from (44, 42)
                        // to (60, 44) and above (46, 68).
                        seed(b, {50, 55}, kSable);
                    }});
    list.push_back({kAnimals, "Dauphin", "meubles/dauphin", "Dauphin d'azur", [](SampleBuilder& b) {
                        b.add(0, smooth({{14, 40},
                                         {22, 24},
                                         {40, 14},
                                         {60, 16},
                                         {76, 28},
                                         {84, 46},
                                         {82, 62},
                                         {90, 74},
                                         {96, 88},
                                         {82, 82},
                                         {70, 86},
                                         {74, 70},
                                         {70, 54},
                                         {60, 38},
                                         {44, 34},
                                         {30, 42},
                                         {24, 52},
                                         {16, 50}}));
                        // The seed sits in the upper body near (60, 16), where the outline is
                        // widest. Nearer the middle, the shape curls and narrows.
                        seed(b, {56, 26}, kAzure);
                    }});
    list.push_back({kAnimals, "Poisson", "meubles/poisson", "Bar d'argent", [](SampleBuilder& b) {
                        b.add(0, smooth({{8, 50},
                                         {24, 36},
                                         {46, 30},
                                         {66, 36},
                                         {80, 46},
                                         {94, 34},
                                         {90, 50},
                                         {94, 66},
                                         {80, 54},
                                         {66, 64},
                                         {46, 70},
                                         {24, 64}}));
                        // The eye is a separate circle of radius 3 grid units (7.2 pixels). It
                        // gets its own sable seed, while the body around it takes argent.
                        b.add(0, circle({22, 47}, 3));
                        seed(b, {50, 50}, kArgent);
                        seed(b, {22, 47}, kSable);
                    }});
    list.push_back(
        {kPlants, "Fleur de lys", "meubles/fleur-de-lys", "Fleur de lys d'or", [](SampleBuilder& b) {
             // Five separate outlines follow: the central petal, the right and left petals, the
             // band, and the foot. Each has one seed in the loop below.
             b.add(0, smooth({{50, 4}, {60, 24}, {58, 44}, {54, 56}, {46, 56}, {42, 44}, {40, 24}}));
             b.add(0, smooth({{60, 58},
                              {66, 40},
                              {76, 30},
                              {90, 30},
                              {96, 40},
                              {92, 50},
                              {84, 44},
                              {76, 48},
                              {72, 58}}));
             b.add(0, smooth({{40, 58},
                              {34, 40},
                              {24, 30},
                              {10, 30},
                              {4, 40},
                              {8, 50},
                              {16, 44},
                              {24, 48},
                              {28, 58}}));
             // The band spans v 60 to 68, so its seed at (50, 64) lies in its middle.
             b.add(0, polygon({{26, 60}, {74, 60}, {74, 68}, {26, 68}}));
             b.add(0, smooth({{44, 70}, {56, 70}, {60, 84}, {66, 94}, {50, 88}, {34, 94}, {40, 84}}));
             // The seeds go, in order, into the central petal, the right petal, the left petal,
             // the band and the foot.
             for (PointF p : {PointF{50, 30}, {86, 38}, {14, 38}, {50, 64}, {50, 80}}) {
                 seed(b, p, kOr);
             }
         }});
    list.push_back(
        {kPlants, "Rose", "meubles/rose", "Rose de gueules", [](SampleBuilder& b) {
             // The radius 36 + 10 cos(5a) gives five lobes between 26 and 46. At the top (a =
             // -pi/2), cos(-5 pi/2) is 0, so the outline there has radius 36.
             b.add(0, smooth(polar({50, 50}, 40, [](double a) { return 36 + 10 * std::cos(5 * a); })));
             b.add(0, circle({50, 50}, 10));
             // (50, 20) is 30 units above the centre: inside the outline, whose radius there is
             // 36, and outside the heart circle of radius 10.
             seed(b, {50, 20}, kGules);
             seed(b, {50, 50}, kOr);
         }});
    list.push_back(
        {kPlants, "Trèfle", "meubles/trefle", "Trèfle de sinople", [](SampleBuilder& b) {
             // |cos(1.5 (a + pi/2))| peaks at 0, 2 pi/3 and 4 pi/3 from the top. This gives three
             // lobes of radius 36, one pointing up, with notches of radius 20 between them. The
             // power 0.7 lifts values below 1, widening the lobes.
             b.add(0, smooth(polar({50, 42}, 36, [](double a) {
                       return 20 + 16 * std::pow(std::abs(std::cos(1.5 * (a + std::numbers::pi / 2))), 0.7);
                   })));
             // At the bottom, the leaf's radius is 20, reaching v = 62, so a stem starting at v =
             // 60 overlaps it.
             b.add(0, polygon({{48, 60}, {52, 60}, {56, 94}, {50, 94}}));
             seed(b, {50, 42}, kVert);
             // At v = 80, the stem runs from about u = 49.2 to 54.4, so u = 51 is inside it.
             seed(b, {51, 80}, kVert);
         }});
    list.push_back({kPlants, "Arbre", "meubles/arbre", "Arbre de sinople", [](SampleBuilder& b) {
                        b.add(0, smooth({{50, 4},
                                         {64, 8},
                                         {72, 18},
                                         {86, 24},
                                         {90, 38},
                                         {84, 52},
                                         {70, 60},
                                         {50, 62},
                                         {30, 60},
                                         {16, 52},
                                         {10, 38},
                                         {14, 24},
                                         {28, 18},
                                         {36, 8}}));
                        b.add(0, polygon({{44, 64}, {56, 64}, {58, 90}, {70, 96}, {30, 96}, {42, 90}}));
                        seed(b, {50, 34}, kVert);
                        seed(b, {50, 84}, kSable);
                    }});
    list.push_back({kStars, "Étoile", "meubles/etoile", "Étoile d'or", [](SampleBuilder& b) {
                        // The star's centre and size go through at() and kScale like the grid
                        // shapes.
                        b.add(0, viewer::samples::Mullet(at(50, 52), kScale * 46));
                        seed(b, {50, 52}, kOr);
                    }});
    list.push_back({kStars, "Molette", "meubles/molette", "Molette d'éperon d'or", [](SampleBuilder& b) {
                        // Twelve points step by pi/6 from the top. Adding 4 pi keeps fmod's
                        // argument positive. The remainder is 0 (or just under pi/3 from rounding)
                        // at the odd points, which get radius 46. The even points, including the
                        // top, get 20. The result is six long points.
                        b.add(0, polygon(polar({50, 50}, 12, [](double a) {
                                  const double k = std::fmod(a + 4 * std::numbers::pi, std::numbers::pi / 3);
                                  return k < 1e-6 || std::abs(k - std::numbers::pi / 3) < 1e-6 ? 46.0 : 20.0;
                              })));
                        b.add(0, circle({50, 50}, 9));
                        // (50, 38) is 12 units above the centre: beyond the hole's radius of 9 and
                        // short of the inner point's radius of 20 at the top.
                        seed(b, {50, 38}, kOr); // between the hole and the inner points
                    }});
    list.push_back({kStars, "Croissant", "meubles/croissant", "Croissant d'argent", [](SampleBuilder& b) {
                        b.add(0, viewer::samples::Crescent(at(50, 50), kScale * 42));
                        // The single seed is 32 units below the centre.
                        seed(b, {50, 82}, kArgent);
                    }});
    list.push_back({kStars, "Soleil", "meubles/soleil", "Soleil d'or", [](SampleBuilder& b) {
                        // Each of the 32 points is pi/16 apart, so k recovers the point's index.
                        // lround guards against the quotient falling just below a whole number.
                        // Even indices, starting at the top, become 16 rays of radius 48; odd ones
                        // sit at 30.
                        b.add(0, polygon(polar({50, 50}, 32, [](double a) {
                                  const int k = static_cast<int>(
                                      std::lround((a + std::numbers::pi / 2) / (std::numbers::pi / 16)));
                                  return k % 2 == 0 ? 48.0 : 30.0;
                              })));
                        b.add(0, circle({50, 50}, 22));
                        seed(b, {50, 50}, kOr);
                        // The disc and the ray ring are separate zones, both or. (50, 6) is 44
                        // above the centre, inside the top ray, which reaches v = 2, and outside
                        // the disc of radius 22.
                        seed(b, {50, 6}, kOr);
                    }});
    list.push_back(
        {kBuildings, "Tour", "meubles/tour", "Tour d'argent maçonnée de sable", [](SampleBuilder& b) {
             // The wall runs from u 26 to 74. A wider top from u 20 to 80 carries four merlons
             // between v 10 and 18.
             b.add(0, polygon({{26, 96},
                               {26, 30},
                               {20, 30},
                               {20, 10},
                               {30, 10},
                               {30, 18},
                               {40, 18},
                               {40, 10},
                               {50, 10},
                               {50, 18},
                               {60, 18},
                               {60, 10},
                               {70, 10},
                               {70, 18},
                               {80, 18},
                               {80, 10},
                               {80, 30},
                               {74, 30},
                               {74, 96}}));
             // The door's ends lie on the base line v = 96. smooth still closes the outline, so
             // its bottom is curved rather than straight.
             b.add(0, smooth({{42, 96}, {42, 72}, {50, 64}, {58, 72}, {58, 96}}));
             b.add(0, polygon({{46, 38}, {54, 38}, {54, 52}, {46, 52}}));
             // The seeds colour the wall, the door and the window, in that order. The wall seed at
             // u = 34 is clear of both openings.
             seed(b, {34, 60}, kArgent);
             seed(b, {50, 84}, kSable);
             seed(b, {50, 45}, kSable);
         }});
    list.push_back(
        {kBuildings, "Château", "meubles/chateau", "Château d'or ouvert de sable", [](SampleBuilder& b) {
             // Two corner towers from u 6 to 30 and 70 to 94 rise to v = 14. The curtain wall
             // between them drops to v = 44 with two merlons.
             b.add(0, polygon({{6, 96},  {6, 20},  {12, 20}, {12, 14}, {18, 14}, {18, 20}, {24, 20},
                               {24, 14}, {30, 14}, {30, 44}, {40, 44}, {40, 38}, {46, 38}, {46, 44},
                               {54, 44}, {54, 38}, {60, 38}, {60, 44}, {70, 44}, {70, 14}, {76, 14},
                               {76, 20}, {82, 20}, {82, 14}, {88, 14}, {88, 20}, {94, 20}, {94, 96}}));
             b.add(0, smooth({{40, 96}, {40, 74}, {50, 64}, {60, 74}, {60, 96}}));
             // (18, 60) lies in the left tower, below its merlons. The lower curtain wall joins it
             // into the same zone.
             seed(b, {18, 60}, kOr);
             seed(b, {50, 84}, kSable);
         }});
    list.push_back(
        {kObjects, "Clé", "meubles/cle", "Clé d'azur", [](SampleBuilder& b) {
             // Two circles of radius 14 and 7 make the bow.
             b.add(0, circle({50, 18}, 14));
             b.add(0, circle({50, 18}, 7));
             // The shaft and, at its foot, the bit with its notch.
             b.add(0,
                   polygon({{47, 32}, {53, 32}, {53, 76}, {58, 76}, {58, 84}, {64, 84}, {64, 96}, {47, 96}}));
             // (50, 7) is 11 above the bow's centre, between radii 7 and 14, so it colours the
             // ring and leaves the hole unseeded.
             seed(b, {50, 7}, kAzure);
             seed(b, {50, 60}, kAzure);
         }});
    list.push_back({kObjects, "Épée", "meubles/epee", "Épée d'argent garnie d'or", [](SampleBuilder& b) {
                        // Four outlines follow: the blade, the crossguard, the grip and the
                        // pommel. There is a gap of 2 units between the blade and the guard and
                        // between the guard and the grip.
                        b.add(0, polygon({{50, 96}, {46, 86}, {46, 30}, {54, 30}, {54, 86}}));
                        b.add(0, polygon({{26, 22}, {74, 22}, {74, 28}, {26, 28}}));
                        b.add(0, polygon({{47, 20}, {53, 20}, {53, 10}, {47, 10}}));
                        // The pommel's radius of 4 around v = 6 makes its bottom touch the grip's
                        // top at v = 10.
                        b.add(0, circle({50, 6}, 4));
                        // One seed per outline. The blade is argent; the guard, grip and pommel
                        // are or.
                        seed(b, {50, 60}, kArgent);
                        seed(b, {30, 25}, kOr);
                        seed(b, {50, 15}, kOr);
                        seed(b, {50, 6}, kOr);
                    }});
    list.push_back({kObjects, "Cloche", "meubles/cloche", "Cloche d'or", [](SampleBuilder& b) {
                        b.add(0, smooth({{50, 8},
                                         {64, 14},
                                         {68, 34},
                                         {72, 60},
                                         {90, 80},
                                         {50, 84},
                                         {10, 80},
                                         {28, 60},
                                         {32, 34},
                                         {36, 14}}));
                        // The clapper's top at v = 84 meets the bell's lowest outline point (50,
                        // 84). Both take or seeds.
                        b.add(0, circle({50, 90}, 6));
                        seed(b, {50, 50}, kOr);
                        seed(b, {50, 90}, kOr);
                    }});
    list.push_back({kObjects, "Coquille", "meubles/coquille", "Coquille d'argent", [](SampleBuilder& b) {
                        b.add(0, smooth({{50, 92},
                                         {30, 80},
                                         {10, 56},
                                         {8, 34},
                                         {24, 14},
                                         {50, 8},
                                         {76, 14},
                                         {92, 34},
                                         {90, 56},
                                         {70, 80}}));
                        // One outline and one seed. The shell is drawn without inner ribs.
                        seed(b, {50, 40}, kArgent);
                    }});
    list.push_back({kObjects, "Cœur", "meubles/coeur", "Cœur de gueules", [](SampleBuilder& b) {
                        // The outline starts at the notch between the two lobes and ends just
                        // before returning to it, so the wrap-around in smooth closes the heart at
                        // the top.
                        b.add(0, smooth({{50, 26},
                                         {62, 12},
                                         {80, 10},
                                         {92, 26},
                                         {86, 48},
                                         {68, 70},
                                         {50, 92},
                                         {32, 70},
                                         {14, 48},
                                         {8, 26},
                                         {20, 10},
                                         {38, 12}}));
                        seed(b, {50, 50}, kGules);
                    }});
    list.push_back({kFigures, "Besant", "meubles/besant", "Besant d'or", [](SampleBuilder& b) {
                        b.add(0, circle({50, 50}, 40));
                        seed(b, {50, 50}, kOr);
                    }});
    list.push_back({kFigures, "Annelet", "meubles/annelet", "Annelet d'or", [](SampleBuilder& b) {
                        b.add(0, circle({50, 50}, 40));
                        // The second circle makes a hole. (50, 16) is 34 above the centre, between
                        // radii 28 and 40, so only the ring is coloured.
                        b.add(0, circle({50, 50}, 28));
                        seed(b, {50, 16}, kOr);
                    }});
    list.push_back({kFigures, "Losange", "meubles/losange", "Losange d'azur", [](SampleBuilder& b) {
                        // 64 units wide and 92 tall, compared with the narrower fusée below.
                        b.add(0, polygon({{50, 4}, {82, 50}, {50, 96}, {18, 50}}));
                        seed(b, {50, 50}, kAzure);
                    }});
    list.push_back({kFigures, "Macle", "meubles/macle", "Macle d'or", [](SampleBuilder& b) {
                        b.add(0, polygon({{50, 4}, {82, 50}, {50, 96}, {18, 50}}));
                        // The inner diamond is the void. The seed at v = 14 lies between the outer
                        // top at v = 4 and the inner top at v = 26.
                        b.add(0, polygon({{50, 26}, {66, 50}, {50, 74}, {34, 50}}));
                        seed(b, {50, 14}, kOr);
                    }});
    list.push_back({kFigures, "Fusée", "meubles/fusee", "Fusée de gueules", [](SampleBuilder& b) {
                        b.add(0, polygon({{50, 2}, {68, 50}, {50, 98}, {32, 50}}));
                        seed(b, {50, 50}, kGules);
                    }});
    list.push_back({kFigures, "Billette", "meubles/billette", "Billette d'argent", [](SampleBuilder& b) {
                        // A rectangle 36 units wide and 72 tall, centred on the grid.
                        b.add(0, polygon({{32, 14}, {68, 14}, {68, 86}, {32, 86}}));
                        seed(b, {50, 50}, kArgent);
                    }});
    list.push_back({kCrosses, "Croix", "pieces/croix", "Croix de gueules", [](SampleBuilder& b) {
                        // Arms 20 units wide, with ends at 4 and 96 on each axis.
                        b.add(0, polygon({{40, 4},
                                          {60, 4},
                                          {60, 40},
                                          {96, 40},
                                          {96, 60},
                                          {60, 60},
                                          {60, 96},
                                          {40, 96},
                                          {40, 60},
                                          {4, 60},
                                          {4, 40},
                                          {40, 40}}));
                        seed(b, {50, 50}, kGules);
                    }});
    list.push_back(
        {kCrosses, "Croix pattée", "pieces/croix-pattee", "Croix pattée de sable", [](SampleBuilder& b) {
             // Each arm narrows from 40 units at its end to 12 where it meets the centre square of
             // u and v 44 to 56.
             b.add(0, polygon({{30, 4},
                               {70, 4},
                               {56, 44},
                               {96, 30},
                               {96, 70},
                               {56, 56},
                               {70, 96},
                               {30, 96},
                               {44, 56},
                               {4, 70},
                               {4, 30},
                               {44, 44}}));
             seed(b, {50, 50}, kSable);
         }});
    list.push_back({kCrosses, "Croix de Malte", "pieces/croix-de-malte", "Croix de Malte d'argent",
                    [](SampleBuilder& b) {
                        // Four arms meeting at the centre, each notched at its end.
                        b.add(0, polygon({{50, 50}, {30, 4}, {50, 16}, {70, 4}}));
                        // Every arm shares the centre point (50, 50) and dips to a notch 12 units
                        // inside its end, as (50, 16) does for the top arm.
                        b.add(0, polygon({{50, 50}, {96, 30}, {84, 50}, {96, 70}}));
                        b.add(0, polygon({{50, 50}, {70, 96}, {50, 84}, {30, 96}}));
                        b.add(0, polygon({{50, 50}, {4, 70}, {16, 50}, {4, 30}}));
                        // The four arms are separate outlines, so each gets a seed 20 units out
                        // from the centre.
                        for (PointF p : {PointF{50, 30}, {70, 50}, {50, 70}, {30, 50}}) {
                            seed(b, p, kArgent);
                        }
                    }});
    list.push_back({kCrosses, "Sautoir", "pieces/sautoir", "Sautoir d'or", [](SampleBuilder& b) {
                        // Each band runs corner to corner, about 14 units wide across the band.
                        // The bands cross in a small square from 40 to 60 around the centre.
                        b.add(0, polygon({{4, 14},
                                          {14, 4},
                                          {50, 40},
                                          {86, 4},
                                          {96, 14},
                                          {60, 50},
                                          {96, 86},
                                          {86, 96},
                                          {50, 60},
                                          {14, 96},
                                          {4, 86},
                                          {40, 50}}));
                        seed(b, {50, 50}, kOr);
                    }});
    list.push_back({kFigures, "Écu", "ecus/ecu", "Écu", [](SampleBuilder& b) {
                        // Unlike the other entries, this shield's position is given straight to
                        // Shield, not through at(). Its tint is placed with shield.at rather than
                        // seed.
                        const viewer::samples::Shield shield{{130, 136}, 240, 288, 0.62};
                        b.add(0, shield.outline());
                        b.colour(0, shield.at(0.5, 0.5), kArgent);
                    }});
    return list;
}

} // namespace

// charges() is rebuilt on every call, and each entry gets a fresh SampleBuilder so no outlines or
// seeds carry over between drawings.
std::vector<LibraryDrawing> ChargeDrawings() {
    std::vector<LibraryDrawing> drawings;
    for (const Charge& charge : charges()) {
        SampleBuilder b;
        charge.draw(b);
        // The file name is the part of the key after its last slash: "meubles/lion-rampant" gives
        // "lion-rampant.vtg". A key with no slash makes rfind return npos, and npos + 1 wraps to
        // 0, so the whole key is used.
        const std::string file = charge.key.substr(charge.key.rfind('/') + 1) + ".vtg";
        // finish receives the builder's contents together with the file name and the blazon. The
        // drawings keep the order of the charges list.
        drawings.push_back({charge.folders, charge.name, charge.key, b.finish(file, charge.blazon)});
    }
    return drawings;
}

} // namespace library_samples
