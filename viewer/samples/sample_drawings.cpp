/*
 * Draws each sample coat of arms with a SampleBuilder: the shield outline, ordinaries as lines run
 * from inner points to the edge with EdgeHit, charges, and a colour seed in each zone to fill;
 * finish then gives the saved text. SampleDrawings builds the five samples in a fixed order, and
 * WriteSampleDrawings writes them into a folder, stopping at the first failed write.
 */
#include "sample_drawings.h"

#include "common/cp1252.h"
#include "drawing/drawing_document.h"
#include "drawing/vtg_writer.h"
#include "heraldic_shapes.h"
#include "render/export_pipeline.h"
#include "render/path_texts.h"
#include "sample_builder.h"

#include <QFontMetrics>

#include <cmath>
#include <numbers>

namespace viewer::samples {

namespace {

// Origin (100, 100), 300 x 360: its centre (250, 280) matches the point the builder's window is
// centred on.
const Shield kShield{{100, 100}, 300, 360, 0.62};

SampleDrawing chevron() {
    // D'azur au chevron d'or accompagné de trois étoiles d'or.
    SampleBuilder b;
    b.add(0, kShield.outline());
    AddChevron(b, kShield, 0.24, 0.12);
    const PointF stars[] = {kShield.at(0.22, 0.17), kShield.at(0.78, 0.17), kShield.at(0.5, 0.76)};
    for (PointF c : stars) {
        b.add(0, Mullet(c, 36));
        b.colour(0, c, kOr);
    }
    b.colour(0, kShield.at(0.5, 0.05), kAzure); // above the chevron
    b.colour(0, kShield.at(0.5, 0.90), kAzure); // below it
    // This seed at 0.30 of the height (y 208) lies between the chevron's two lines at the centre,
    // which are at y 186.4 and 229.6.
    b.colour(0, kShield.at(0.5, 0.30), kOr);    // the chevron
    return b.finish("chevron.vtg", "D'azur au chevron d'or accompagné de trois étoiles du même");
}

SampleDrawing cross() {
    // De gueules à la croix d'argent, cantonnée de quatre besants d'or.
    SampleBuilder b;
    b.add(0, kShield.outline());
    // half is 22.5, so each arm is 45 wide, and the arms cross at (250, 244).
    const double half = 0.075 * kShield.width;
    const PointF centre = kShield.at(0.5, 0.40);
    for (int sx : {-1, 1}) {
        for (int sy : {-1, 1}) {
            const PointF corner{centre.x + sx * half, centre.y + sy * half};
            // Each corner of the central square gives one bent line: straight up or down to the
            // edge, and sideways to the edge. For sx = sy = -1 the corner is (227.5, 221.5).
            b.add(0, Polyline({EdgeHit(kShield, corner, {0, double(sy)}), corner,
                               EdgeHit(kShield, corner, {double(sx), 0})}));
            const PointF quarter{centre.x + sx * 0.25 * kShield.width,
                                 centre.y + sy * (sy < 0 ? 0.24 : 0.22) * kShield.height};
            b.add(0, Circle(quarter, 24));
            // The field seed sits 30 towards the horizontal arm, past the besant's radius of 24.
            // Above the arm, the quarter is 86.4 from the centre and the seed is 56.4 from it,
            // still beyond the arm's 22.5.
            b.colour(0, {quarter.x, quarter.y - 30 * sy}, kGules);
            b.colour(0, quarter, kOr);
        }
    }
    b.colour(0, centre, kArgent);
    return b.finish("croix.vtg", "De gueules à la croix d'argent cantonnée de quatre besants d'or");
}

SampleDrawing bend() {
    // De sinople à la bande d'or chargée de trois coquilles... here three
    // roundels of gules, and a crescent of argent in chief.
    SampleBuilder b;
    b.add(0, kShield.outline());
    const PointF direction{1, 1.05};
    const double across = 0.085 * kShield.width;
    const PointF middle = kShield.at(0.5, 0.42);
    const double norm = std::hypot(direction.x, direction.y);
    // This is the unit normal to the bend. Offsetting middle by 25.5 along it each way, then
    // running a line both ways to the edge, gives the bend's two parallel borders, 51 apart.
    const PointF normal{-direction.y / norm, direction.x / norm};
    for (int side : {-1, 1}) {
        const PointF p{middle.x + side * across * normal.x, middle.y + side * across * normal.y};
        b.add(0,
              Polyline({EdgeHit(kShield, p, {-direction.x, -direction.y}), EdgeHit(kShield, p, direction)}));
    }
    // Roundels sit on the bend's axis, 95 apart around middle (250, 251.2); their radius of 19
    // keeps them inside the 25.5 half-width.
    for (double t : {-95.0, 0.0, 95.0}) {
        const PointF c{middle.x + t * direction.x / norm, middle.y + t * direction.y / norm};
        b.add(0, Circle(c, 19));
        b.colour(0, c, kGules);
    }
    // A point 40 along the axis falls between the middle roundel (out to 19) and the next one
    // (from 76), so this seed lands on the bend's gold.
    b.colour(0, {middle.x + 40 * direction.x / norm, middle.y + 40 * direction.y / norm}, kOr);
    const PointF crescent = kShield.at(0.72, 0.22);
    b.add(0, Crescent(crescent, 38));
    b.colour(0, {crescent.x, crescent.y + 33}, kArgent);
    b.colour(0, kShield.at(0.9, 0.05), kVert); // above the bend
    b.colour(0, kShield.at(0.1, 0.6), kVert);  // below it
    return b.finish("bande.vtg", "De sinople à la bande d'or chargée de trois tourteaux de gueules, "
                                 "un croissant d'argent au canton dextre");
}

SampleDrawing bordure() {
    // D'azur à la bordure de gueules, au lion... a mullet of or and a crescent.
    SampleBuilder b;
    b.add(0, kShield.outline());
    // The inner outline is 30 in from every side, so the seed 10.8 below the chief lies in the
    // bordure and the seed at the centre lies in the field.
    const Shield inner = kShield.inset(30);
    b.add(0, inner.outline());
    b.colour(0, kShield.at(0.3, 0.03), kGules);
    b.colour(0, kShield.at(0.5, 0.5), kPurpure);
    const PointF mullet = kShield.at(0.5, 0.36);
    b.add(0, Mullet(mullet, 70));
    b.colour(0, mullet, kOr);
    const PointF crescent = kShield.at(0.5, 0.72);
    b.add(0, Crescent(crescent, 34));
    b.colour(0, {crescent.x, crescent.y + 29}, kArgent);
    // Eight roundels of or on the bordure.
    const PointF roundels[] = {kShield.at(0.05, 0.05), kShield.at(0.5, 0.04),  kShield.at(0.95, 0.05),
                               kShield.at(0.05, 0.33), kShield.at(0.95, 0.33), kShield.at(0.05, 0.6),
                               kShield.at(0.95, 0.6),  kShield.at(0.5, 0.955)};
    // The side roundels are centred 15 in from the flanks with radius 9, so they span 6 to 24
    // inside the 30-wide bordure.
    for (PointF c : roundels) {
        b.add(0, Circle(c, 9));
        b.colour(0, c, kOr);
    }
    return b.finish("bordure.vtg", "De pourpre à l'étoile d'or, au croissant d'argent en pointe, "
                                   "à la bordure de gueules besantée d'or");
}

SampleDrawing motto() {
    // Parti d'argent et de sable, the ribbon below with the motto.
    SampleBuilder b;
    b.add(0, kShield.outline());
    const PointF top = kShield.at(0.5, 0), base = kShield.at(0.5, 1);
    // A vertical line through the middle of the shield parts it into two halves, each seeded at a
    // quarter of the width.
    b.add(0, Polyline({top, base}));
    b.colour(0, kShield.at(0.25, 0.4), kArgent);
    b.colour(0, kShield.at(0.75, 0.4), kSable);
    // A chevron counterchanged would need more zones: a mullet on each half.
    const PointF left = kShield.at(0.25, 0.35), right = kShield.at(0.75, 0.35);
    b.add(0, Mullet(left, 40));
    b.add(0, Mullet(right, 40));
    b.colour(0, left, kSable);
    b.colour(0, right, kArgent);

    // The ribbon: a band along a wide arc under the shield, swallow-tailed.
    const double radius = 480, half = 30;
    // With base.y at 460, the arc centre is at y 40, so the arc's lowest point, at angle pi/2, is
    // 60 below the base. a0 and a1 lie 0.40 either side of it and are the left and right ends,
    // about 187 from the middle line at radius 480.
    const PointF centre{base.x, base.y + 60 - radius};
    const double a0 = std::numbers::pi / 2 + 0.40, a1 = std::numbers::pi / 2 - 0.40;
    const auto on = [&](double r, double a) {
        return PointF{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
    };
    PathBuilder ribbon(on(radius - half, a0));
    // The left end runs from the inner edge to a point 4 inside the middle radius and 0.05 beyond
    // the end's angle, then back to the outer edge.
    ribbon.lineTo(on(radius - 4, a0 + 0.05)).lineTo(on(radius + half, a0));
    {
        // Outer edge, left to right (decreasing angle), as one cubic.
        const double step = a1 - a0, h = 4.0 / 3.0 * std::tan(step / 4) * (radius + half);
        const PointF from = on(radius + half, a0), to = on(radius + half, a1);
        ribbon.curveTo({from.x - h * std::sin(a0), from.y + h * std::cos(a0)},
                       {to.x + h * std::sin(a1), to.y - h * std::cos(a1)}, to);
    }
    ribbon.lineTo(on(radius - 4, a1 - 0.05)).lineTo(on(radius - half, a1));
    {
        // The inner edge runs back with step +0.8 and h about 121.6, ending on the path's start at
        // a0.
        const double step = a0 - a1, h = 4.0 / 3.0 * std::tan(step / 4) * (radius - half);
        const PointF from = on(radius - half, a1), to = on(radius - half, a0);
        ribbon.curveTo({from.x - h * std::sin(a1), from.y + h * std::cos(a1)},
                       {to.x + h * std::sin(a0), to.y - h * std::cos(a0)}, to);
    }
    b.add(0, ribbon.close());
    // This seed is at radius 502 under the middle, 8 inside the outer edge.
    b.colour(0, on(radius + half - 8, std::numbers::pi / 2), kArgent);

    // The motto: a text along the ribbon's middle line, in a layer that
    // shows texts and hides its paths.
    const int layer = b.addLayer("Devise");
    b.settings(layer)[drawing::kTextsShown] = "1";
    b.settings(layer)[drawing::kPathsShown] = "0";
    const double ta0 = a0 - 0.03, ta1 = a1 + 0.03;
    const double step = ta1 - ta0, h = 4.0 / 3.0 * std::tan(step / 4) * radius;
    const PointF from = on(radius, ta0), to = on(radius, ta1);
    drawing::Segm line = PathBuilder(from)
                             .curveTo({from.x - h * std::sin(ta0), from.y + h * std::cos(ta0)},
                                      {to.x + h * std::sin(ta1), to.y - h * std::cos(ta1)}, to)
                             .open();
    line.name = "Devise";
    line.text = cp1252("FIDÈLE ET CONSTANT");
    line.style.fontName = "DejaVu Serif";
    line.style.fontSize = 18;
    line.style.styleCode = 10;
    line.style.weight = 700;
    line.style.fontColour = kSable;
    line.style.alignment = 0;
    line.style.position = 0;
    const render::TextSetup setup = render::SetUpText(line.style, 1, 1);
    // SetUpText and FontFor give the font for this style, and that font's line height is stored in
    // the style before saving.
    line.style.measuredHeight = QFontMetrics(render::FontFor(line.style, setup)).height();
    b.add(layer, std::move(line));
    return b.finish("devise.vtg", "Parti d'argent et de sable à deux étoiles de l'un en l'autre");
}

} // namespace

std::vector<SampleDrawing> SampleDrawings() {
    // The order is that of the returned vector; tests rely on samples[0] being the chevron and
    // samples[1] the cross.
    return {chevron(), cross(), bend(), bordure(), motto()};
}

bool WriteSampleDrawings(const std::filesystem::path& folder, std::string* error) {
    for (const SampleDrawing& sample : SampleDrawings()) {
        // Files written before a failure stay in the folder, and error is passed through to
        // WriteVtgFile.
        if (!drawing::WriteVtgFile(folder / sample.fileName, sample.text, error)) {
            return false;
        }
    }
    return true;
}

} // namespace viewer::samples
