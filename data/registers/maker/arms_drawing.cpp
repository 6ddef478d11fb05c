/*
 * Turns an ArmsDescription into a sample drawing: outlines on layer 0 plus colour points that give
 * each zone its tincture. ArmsBuilder draws in a fixed order: field partition lines, ordinary,
 * charges, supporters. It records each straight line in segments_ and each charge in charges_.
 * Last, seedZones scans a grid over the shield and colours every point that lies clear of those
 * lines and charges with the tincture found by tinctureAt. tinctureAt does not read the drawing
 * back; fieldAt and onOrdinary recompute the same bands, offsets and depths that the drawing steps
 * used, so both sides must change together. RenderArms renders a finished drawing at factor 2.
 */
#include "arms_drawing.h"

#include "render/viewer_render.h"
#include "viewer/samples/heraldic_shapes.h"
#include "viewer/samples/sample_builder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace register_samples {
namespace {

using viewer::samples::PointF;
using viewer::samples::SampleBuilder;
using viewer::samples::Shield;

// Origin (100, 100), width 300 and height 360. Every length below is in these drawing units, so
// for example a cross's half width is 0.09 * 300 = 27.
const Shield kShield{{100, 100}, 300, 360, 0.62};
const PointF kCentre = kShield.at(0.5, 0.45);
// A fraction of the shield's height: the chief ends 0.3 * 360 = 108 units below the top. Both
// drawOrdinary and onOrdinary use this value.
constexpr double kChefDepth = 0.3;
// The bordure is 30 units wide. The inset polygon built from it decides which points lie on it.
constexpr double kBordure = 30;
// Bends and bars run along these directions (y downwards).
const PointF kBendDirection{1, 1.05};
const PointF kBarDirection{-1, 1.05};
// A chevron's arms go down by 1.25 for every step outwards.
constexpr double kChevronSlope = 1.0 / 0.8;

std::int32_t colourOf(Tincture t) {
    using namespace viewer::samples;
    // Indexed by the enum value, so the order must follow Tincture.
    constexpr std::int32_t colours[] = {kOr, kArgent, kGules, kAzure, kVert, kSable, kPurpure};
    return colours[static_cast<int>(t)];
}

PointF unit(PointF d) {
    const double n = std::hypot(d.x, d.y);
    // Every direction passed in is one of the fixed non-zero constants, so the length is never
    // zero.
    return {d.x / n, d.y / n};
}

PointF normalOf(PointF d) {
    const PointF u = unit(d);
    // Turns the unit direction a quarter turn. For example, {1, 0} gives {0, 1}, pointing down the
    // shield, so offsets across a horizontal band grow downwards.
    return {-u.y, u.x};
}

double dot(PointF a, PointF b) {
    return a.x * b.x + a.y * b.y;
}

PointF minus(PointF a, PointF b) {
    return {a.x - b.x, a.y - b.y};
}

// Even-odd ray test: each edge crossing a horizontal ray to the right of p flips the result. The
// first condition also guarantees a.y != b.y before the division.
bool insidePolygon(const std::vector<PointF>& polygon, PointF p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PointF a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

double distanceToSegment(PointF p, PointF a, PointF b) {
    const PointF ab = minus(b, a);
    const double len2 = dot(ab, ab);
    // The projection is clamped onto the segment. A zero-length segment measures to `a`.
    const double t = len2 > 0 ? std::clamp(dot(minus(p, a), ab) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * ab.x), p.y - (a.y + t * ab.y));
}

// Bands of equal width across the shield along a direction: their offsets
// from the centre line (along its normal) and half width.
struct Bands {
    PointF direction;
    std::vector<double> offsets;
    double half = 0;
};

// Also serves as a keep-out disc: seeds are refused within radius plus clearance of the centre.
struct Charge {
    PointF centre;
    double radius = 0;
};

// The drawing being built, with what it needs to know where each tincture lies.
class ArmsBuilder {
public:
    // arms_ is a reference, so the description must outlive the builder. The shield outline is
    // added first, and both polygons are cached for the point tests in tinctureAt.
    explicit ArmsBuilder(const ArmsDescription& arms) : arms_(arms) {
        shieldPolygon_ = kShield.polygon();
        innerPolygon_ = kShield.inset(kBordure).polygon();
        builder_.add(0, kShield.outline());
    }

    // The order matters. seedZones runs last because it needs every segment and charge recorded by
    // the steps before it.
    viewer::samples::SampleDrawing build(const std::string& blazon) {
        drawField();
        drawOrdinary();
        placeCharges();
        drawSupporters();
        seedZones();
        return builder_.finish("armes.vtg", blazon);
    }

private:
    // A straight line through `through` along `direction`, from edge to edge.
    void lineAcross(PointF through, PointF direction) {
        // Casting from the point in both directions along the line gives its two ends on the
        // shield edge.
        const PointF a = viewer::samples::EdgeHit(kShield, through, {-direction.x, -direction.y});
        const PointF b = viewer::samples::EdgeHit(kShield, through, direction);
        addPolyline({a, b});
    }

    void addPolyline(const std::vector<PointF>& points) {
        // Each piece of the polyline is recorded so seedZones keeps clear of it. Lines added
        // through builder_ directly are not recorded and are handled separately.
        builder_.add(0, viewer::samples::Polyline(points));
        for (std::size_t i = 1; i < points.size(); ++i) {
            segments_.push_back({points[i - 1], points[i]});
        }
    }

    // A point inside the shield on the line through the centre at `offset`
    // along the normal of `direction`.
    static PointF onBand(PointF direction, double offset) {
        const PointF n = normalOf(direction);
        return {kCentre.x + offset * n.x, kCentre.y + offset * n.y};
    }

    // The extent of the shield along the normal of a direction, from the centre.
    std::pair<double, double> spanAcross(PointF direction) const {
        // Projects every shield vertex onto the normal. lo and hi are the extreme offsets from the
        // centre, so stripes span the whole shield and not a band around the centre.
        const PointF n = normalOf(direction);
        double lo = 1e9, hi = -1e9;
        for (PointF p : shieldPolygon_) {
            const double d = dot(minus(p, kCentre), n);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        return {lo, hi};
    }

    void drawField() {
        switch (arms_.field) {
        case FieldKind::Plain:
            break;
        case FieldKind::Parti:
            lineAcross(kCentre, {0, 1});
            break;
        case FieldKind::Coupe:
            lineAcross(kCentre, {1, 0});
            break;
        case FieldKind::Ecartele:
            lineAcross(kCentre, {0, 1});
            lineAcross(kCentre, {1, 0});
            break;
        case FieldKind::Tranche:
            lineAcross(kCentre, kBendDirection);
            break;
        case FieldKind::Taille:
            lineAcross(kCentre, kBarDirection);
            break;
        case FieldKind::Pale:
        case FieldKind::Fasce:
        case FieldKind::Bande: {
            const PointF d = stripeDirection();
            const auto [lo, hi] = spanAcross(d);
            for (int k = 1; k < arms_.pieces; ++k) {
                // N pieces need N - 1 dividing lines at equal fractions of the span. For example,
                // fascé of 4 puts lines at 1/4, 1/2 and 3/4 of the span.
                lineAcross(onBand(d, lo + (hi - lo) * k / arms_.pieces), d);
            }
            break;
        }
        }
    }

    PointF stripeDirection() const {
        return arms_.field == FieldKind::Pale    ? PointF{0, 1}
               : arms_.field == FieldKind::Fasce ? PointF{1, 0}
                                                 : kBendDirection;
    }

    Tincture fieldAt(PointF p) const {
        // These tests must match drawField's lines through kCentre. Écartelé gives the first
        // tincture where left equals above: top-left and bottom-right.
        const bool left = p.x < kCentre.x, above = p.y < kCentre.y;
        switch (arms_.field) {
        case FieldKind::Plain:
            return arms_.first;
        case FieldKind::Parti:
            return left ? arms_.first : arms_.second;
        case FieldKind::Coupe:
            return above ? arms_.first : arms_.second;
        case FieldKind::Ecartele:
            return left == above ? arms_.first : arms_.second;
        case FieldKind::Tranche:
        case FieldKind::Taille: {
            const PointF d = arms_.field == FieldKind::Tranche ? kBendDirection : kBarDirection;
            return dot(minus(p, kCentre), normalOf(d)) < 0 ? arms_.first : arms_.second;
        }
        default: {
            const PointF d = stripeDirection();
            const auto [lo, hi] = spanAcross(d);
            const double at = dot(minus(p, kCentre), normalOf(d));
            // The offset is scaled to a piece index. The clamp puts points exactly at hi, or past
            // either end, into the first or last piece. For example, with 6 pieces a point at 0.5
            // of the span falls in piece 3.
            const int piece =
                std::clamp(static_cast<int>((at - lo) / (hi - lo) * arms_.pieces), 0, arms_.pieces - 1);
            // Fascé counts from the chief, palé and bandé from the dexter side.
            const bool firstPiece =
                arms_.field == FieldKind::Fasce ? (arms_.pieces - 1 - piece) % 2 == 0 : piece % 2 == 0;
            return firstPiece ? arms_.first : arms_.second;
        }
        }
    }

    // The bands of a fess, pale, bend or bar ordinary (one or several).
    Bands ordinaryBands(const Ordinary& o) const {
        Bands b;
        b.direction = o.kind == OrdinaryKind::Fasce   ? PointF{1, 0}
                      : o.kind == OrdinaryKind::Pal   ? PointF{0, 1}
                      : o.kind == OrdinaryKind::Bande ? kBendDirection
                                                      : kBarDirection;
        const bool horizontal = o.kind == OrdinaryKind::Fasce;
        const double size = horizontal ? kShield.height : kShield.width;
        if (o.count == 1) {
            // A single fess sits 0.03 * 360 = 10.8 units above the centre, since the normal points
            // down. Its half width is 0.12 of the height (43.2). A single pale's half width is
            // 0.12 * 300 = 36, and a bend's or bar's is 0.085 * 300 = 25.5.
            b.offsets = {horizontal ? -0.03 * size : 0.0};
            b.half = (o.kind == OrdinaryKind::Fasce || o.kind == OrdinaryKind::Pal ? 0.12 : 0.085) * size;
            return b;
        }
        const auto [lo, hi] = spanAcross(b.direction);
        // Several bands share the span minus 8% at each end (20% at the bottom for fesses), each
        // centred in its step. For example, with a span of 100 and two fesses: from 8 to 80, a
        // step of 36, centres at 26 and 62, and half widths of 9.
        const double from = lo + 0.08 * (hi - lo), to = hi - (horizontal ? 0.2 : 0.08) * (hi - lo);
        const double step = (to - from) / o.count;
        for (int i = 0; i < o.count; ++i) {
            b.offsets.push_back(from + step * (i + 0.5));
        }
        b.half = 0.25 * step;
        return b;
    }

    // Apex depths as fractions of the height. Several chevrons start at 0.10 and are spaced 0.56 /
    // count apart. For example, 3 chevrons give about 0.10, 0.29 and 0.47, each 0.093 thick, which
    // is half the spacing.
    std::vector<double> chevronApexes(const Ordinary& o) const {
        if (o.count == 1) {
            return {0.24};
        }
        std::vector<double> apexes;
        for (int i = 0; i < o.count; ++i) {
            apexes.push_back(0.10 + i * 0.56 / o.count);
        }
        return apexes;
    }
    double chevronThickness(const Ordinary& o) const { return o.count == 1 ? 0.12 : 0.5 * 0.56 / o.count; }

    // A cross of two bands of half width `half` through the centre, along
    // d1 and d2: from each corner of their crossing, one line along each band.
    void drawCrossing(PointF d1, PointF d2, double half) {
        const PointF n1 = normalOf(d1), n2 = normalOf(d2);
        const PointF u1 = unit(d1), u2 = unit(d2);
        for (int s1 : {-1, 1}) {
            for (int s2 : {-1, 1}) {
                // The corner where the band edges s1 and s2 meet: a = s1·half along n1, b = s2·half along n2.
                const double det = n1.x * n2.y - n1.y * n2.x;
                const double a = s1 * half, b = s2 * half;
                const PointF corner{kCentre.x + (a * n2.y - b * n1.y) / det,
                                    kCentre.y + (b * n1.x - a * n2.x) / det};
                // Each ray runs along its band, on the far side of the other band, so the four
                // corners draw four L shapes that together outline the cross.
                const PointF ray1 = dot(u1, n2) * s2 > 0 ? u1 : PointF{-u1.x, -u1.y};
                const PointF ray2 = dot(u2, n1) * s1 > 0 ? u2 : PointF{-u2.x, -u2.y};
                addPolyline({viewer::samples::EdgeHit(kShield, corner, ray1), corner,
                             viewer::samples::EdgeHit(kShield, corner, ray2)});
            }
        }
    }

    // These half widths (27 and 24 units) are shared by drawCrossing and onOrdinary.
    double crossHalf() const { return 0.09 * kShield.width; }
    double saltireHalf() const { return 0.08 * kShield.width; }

    void drawOrdinary() {
        if (!arms_.ordinary) {
            return;
        }
        const Ordinary& o = *arms_.ordinary;
        switch (o.kind) {
        case OrdinaryKind::Fasce:
        case OrdinaryKind::Pal:
        case OrdinaryKind::Bande:
        case OrdinaryKind::Barre: {
            const Bands b = ordinaryBands(o);
            for (double offset : b.offsets) {
                lineAcross(onBand(b.direction, offset - b.half), b.direction);
                lineAcross(onBand(b.direction, offset + b.half), b.direction);
            }
            break;
        }
        case OrdinaryKind::Chevron:
            for (double apex : chevronApexes(o)) {
                viewer::samples::AddChevron(builder_, kShield, apex, chevronThickness(o));
                // AddChevron's lines go straight to builder_ and are not in segments_. The upper
                // and lower edges are therefore recorded here, from the apex down both sides, at
                // the slope onOrdinary assumes.
                for (double y : {apex, apex + chevronThickness(o)}) {
                    const PointF top = kShield.at(0.5, y);
                    segments_.push_back({top, viewer::samples::EdgeHit(kShield, top, {-0.8, 1})});
                    segments_.push_back({top, viewer::samples::EdgeHit(kShield, top, {0.8, 1})});
                }
            }
            break;
        case OrdinaryKind::Croix:
            drawCrossing({1, 0}, {0, 1}, crossHalf());
            break;
        case OrdinaryKind::Sautoir:
            drawCrossing(kBendDirection, kBarDirection, saltireHalf());
            break;
        case OrdinaryKind::Chef:
            lineAcross(kShield.at(0.5, kChefDepth), {1, 0});
            break;
        case OrdinaryKind::Bordure:
            // This outline is not recorded in segments_. Seeds beside it are still dropped,
            // because onOrdinary changes tincture across it and they fail the steadiness test.
            builder_.add(0, kShield.inset(kBordure).outline());
            break;
        }
    }

    bool onOrdinary(PointF p) const {
        if (!arms_.ordinary) {
            return false;
        }
        const Ordinary& o = *arms_.ordinary;
        switch (o.kind) {
        case OrdinaryKind::Fasce:
        case OrdinaryKind::Pal:
        case OrdinaryKind::Bande:
        case OrdinaryKind::Barre: {
            const Bands b = ordinaryBands(o);
            const double at = dot(minus(p, kCentre), normalOf(b.direction));
            return std::any_of(b.offsets.begin(), b.offsets.end(),
                               [&](double offset) { return std::abs(at - offset) < b.half; });
        }
        case OrdinaryKind::Chevron: {
            // The band drops as it goes outwards. For example, 80 units from the centre a single
            // chevron covers y from 100 + 86.4 + 100 = 286.4 to 286.4 + 43.2 = 329.6.
            const double rise = kChevronSlope * std::abs(p.x - kCentre.x);
            for (double apex : chevronApexes(o)) {
                const double top = kShield.origin.y + apex * kShield.height + rise;
                if (p.y > top && p.y < top + chevronThickness(o) * kShield.height) {
                    return true;
                }
            }
            return false;
        }
        case OrdinaryKind::Croix:
            return std::abs(p.x - kCentre.x) < crossHalf() || std::abs(p.y - kCentre.y) < crossHalf();
        case OrdinaryKind::Sautoir:
            return std::abs(dot(minus(p, kCentre), normalOf(kBendDirection))) < saltireHalf() ||
                   std::abs(dot(minus(p, kCentre), normalOf(kBarDirection))) < saltireHalf();
        case OrdinaryKind::Chef:
            return p.y < kShield.origin.y + kChefDepth * kShield.height;
        case OrdinaryKind::Bordure:
            // Only points already inside the shield reach this test, so "outside the inner
            // polygon" means on the bordure.
            return !insidePolygon(innerPolygon_, p);
        }
        return false;
    }

    // The tincture under a point of the shield, charges left aside.
    std::optional<Tincture> tinctureAt(PointF p) const {
        if (!insidePolygon(shieldPolygon_, p)) {
            return std::nullopt;
        }
        // The ordinary lies over the field. Charges are not tested here because nearLineOrCharge
        // keeps seeds off them.
        if (onOrdinary(p)) {
            return arms_.ordinary->tincture;
        }
        return fieldAt(p);
    }

    // Rows of charges for a count: 3 as 2 and 1, 6 as 3, 2 and 1 …
    static std::vector<int> chargeRows(int count) {
        switch (count) {
        case 1:
            return {1};
        case 2:
            return {2};
        case 3:
            return {2, 1};
        case 4:
            return {2, 2};
        case 5:
            return {2, 1, 2};
        case 6:
            return {3, 2, 1};
        case 7:
            return {3, 3, 1};
        case 8:
            return {3, 2, 3};
        case 9:
            return {3, 3, 3};
        case 10:
            return {4, 3, 2, 1};
        case 11:
            return {4, 3, 4};
        default:
            return {4, 4, 4};
        }
    }

    std::vector<Charge> chargePlaces(const Charges& c) const {
        std::vector<Charge> places;
        const bool chevron = arms_.ordinary && arms_.ordinary->kind == OrdinaryKind::Chevron;
        // Three charges with a chevron are placed as two in chief and one in base, at a fixed
        // radius of 34 units.
        if (chevron && c.count == 3) {
            for (PointF f : {PointF{0.22, 0.15}, PointF{0.78, 0.15}, PointF{0.5, 0.76}}) {
                places.push_back({kShield.at(f.x, f.y), 34});
            }
            return places;
        }
        const bool chef = arms_.ordinary && arms_.ordinary->kind == OrdinaryKind::Chef;
        // A chief moves the rows down below it.
        const double top = chef ? 0.42 : 0.16, bottom = chef ? 0.80 : 0.76;
        const std::vector<int> rows = chargeRows(c.count);
        const double rowStep = rows.size() > 1 ? (bottom - top) / (rows.size() - 1) : 0;
        double radius = 62;
        std::vector<std::pair<PointF, int>> centres;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const double y = rows.size() > 1 ? top + r * rowStep : (top + bottom) / 2;
            // The shield narrows below its flanks.
            const double half = y <= 0.6 ? 0.36 : 0.36 * (1 - (y - 0.6) / 0.4 * 0.55);
            const double columnStep = 2 * half / rows[r];
            for (int i = 0; i < rows[r]; ++i) {
                centres.push_back({kShield.at(0.5 - half + (i + 0.5) * columnStep, y), rows[r]});
            }
            // All charges share the smallest radius, bounded by 45% of a column step and 42% of
            // the row step, and never above 62. For example, 3 charges give rows {2, 1}: the top
            // row's column step of 0.36 yields 0.45 * 0.36 * 300 = 48.6, which wins over 90.7 (row
            // step) and 75.8 (bottom row).
            radius = std::min(radius, 0.45 * columnStep * kShield.width);
            if (rows.size() > 1) {
                radius = std::min(radius, 0.42 * rowStep * kShield.height);
            }
        }
        for (const auto& [centre, n] : centres) {
            places.push_back({centre, radius});
        }
        return places;
    }

    static std::vector<PointF> lozenge(PointF c, double r) {
        // A closed outline, with the first point repeated, that is 0.65 times as wide as it is
        // tall.
        return {{c.x, c.y - r}, {c.x + 0.65 * r, c.y}, {c.x, c.y + r}, {c.x - 0.65 * r, c.y}, {c.x, c.y - r}};
    }

    void placeCharges() {
        if (!arms_.charges) {
            return;
        }
        const Charges& c = *arms_.charges;
        const std::int32_t colour = colourOf(c.tincture);
        for (const Charge& place : chargePlaces(c)) {
            const PointF p = place.centre;
            const double r = place.radius;
            // Recorded before drawing so seedZones keeps clear of every charge.
            charges_.push_back(place);
            switch (c.kind) {
            case ChargeKind::Etoile:
                builder_.add(0, viewer::samples::Mullet(p, r));
                builder_.colour(0, p, colour);
                break;
            case ChargeKind::Besant:
                builder_.add(0, viewer::samples::Circle(p, 0.8 * r));
                builder_.colour(0, p, colour);
                break;
            case ChargeKind::Croissant:
                builder_.add(0, viewer::samples::Crescent(p, 0.8 * r));
                // The crescent's colour point sits 0.8 * 0.87 * r below the centre instead of on
                // it.
                builder_.colour(0, {p.x, p.y + 0.8 * r * 0.87}, colour);
                break;
            case ChargeKind::Losange:
                builder_.add(0, viewer::samples::Polyline(lozenge(p, r)));
                builder_.colour(0, p, colour);
                break;
            case ChargeKind::Macle:
                builder_.add(0, viewer::samples::Polyline(lozenge(p, r)));
                builder_.add(0, viewer::samples::Polyline(lozenge(p, 0.5 * r)));
                // For a macle, the tincture point sits between the outer and inner lozenges. The
                // inner hole takes the tincture under it, so the field shows through.
                builder_.colour(0, {p.x, p.y - 0.75 * r}, colour);
                if (const auto under = tinctureAt(p)) {
                    builder_.colour(0, p, colourOf(*under));
                }
                break;
            case ChargeKind::Billette: {
                const double w = 0.38 * r, h = 0.7 * r;
                builder_.add(0, viewer::samples::Polyline({{p.x - w, p.y - h},
                                                           {p.x + w, p.y - h},
                                                           {p.x + w, p.y + h},
                                                           {p.x - w, p.y + h},
                                                           {p.x - w, p.y - h}}));
                builder_.colour(0, p, colour);
                break;
            }
            }
        }
    }

    // Two beasts rampant beside the shield, facing it.
    void drawSupporters() {
        if (!arms_.supporters) {
            return;
        }
        // The dexter beast in a box of 1 x 1, facing right.
        static const PointF kBeast[] = {
            {0.55, 0.02}, {0.72, 0.04}, {0.86, 0.11}, {0.80, 0.17}, {0.70, 0.19}, {0.96, 0.25}, {0.97, 0.31},
            {0.70, 0.32}, {0.68, 0.43}, {0.93, 0.48}, {0.91, 0.55}, {0.64, 0.56}, {0.62, 0.70}, {0.80, 0.89},
            {0.86, 0.98}, {0.52, 0.98}, {0.44, 0.84}, {0.22, 0.80}, {0.05, 0.56}, {0.13, 0.51}, {0.26, 0.70},
            {0.36, 0.68}, {0.30, 0.45}, {0.38, 0.25}, {0.45, 0.10}, {0.55, 0.02}};
        // Each beast fills a 130 x 330 box that starts 10 units above the shield and lies 10 units
        // clear of its side.
        const double width = 130, height = 330, top = kShield.origin.y - 10;
        for (int side : {-1, 1}) {
            std::vector<PointF> points;
            for (PointF f : kBeast) {
                const double x = side < 0 ? kShield.origin.x - 10 - width + f.x * width
                                          : kShield.origin.x + kShield.width + 10 + (1 - f.x) * width;
                points.push_back({x, top + f.y * height});
            }
            builder_.add(0, viewer::samples::Polyline(points));
            builder_.colour(
                0,
                points.front().x < kShield.origin.x
                    ? PointF{kShield.origin.x - 10 - width + 0.5 * width, top + 0.6 * height}
                    : PointF{kShield.origin.x + kShield.width + 10 + 0.5 * width, top + 0.6 * height},
                colourOf(*arms_.supporters));
        }
    }

    bool nearLineOrCharge(PointF p) const {
        // Seeds closer than 6 units to a recorded line or to a charge's disc are refused.
        constexpr double kClearance = 6;
        for (const auto& [a, b] : segments_) {
            if (distanceToSegment(p, a, b) < kClearance) {
                return true;
            }
        }
        for (const Charge& c : charges_) {
            if (std::hypot(p.x - c.centre.x, p.y - c.centre.y) < c.radius + kClearance) {
                return true;
            }
        }
        return false;
    }

    // Colour clicks over the field and the ordinary: a grid of points, each
    // kept when its neighbourhood lies in one tincture, clear of every line.
    void seedZones() {
        // A grid with a 9-unit step, starting half a step in. A point is kept only if its four
        // neighbours 6 units away have the same tincture. This drops points near unrecorded
        // boundaries (the shield outline, the bordure, the cross edges) as well as near the shield
        // edge, where a neighbour reads as no tincture.
        constexpr double kStep = 9, kReach = 6;
        for (double y = kShield.origin.y + kStep / 2; y < kShield.origin.y + kShield.height; y += kStep) {
            for (double x = kShield.origin.x + kStep / 2; x < kShield.origin.x + kShield.width; x += kStep) {
                const PointF p{x, y};
                const auto t = tinctureAt(p);
                if (!t || nearLineOrCharge(p)) {
                    continue;
                }
                bool steady = true;
                for (PointF d :
                     {PointF{kReach, 0}, PointF{-kReach, 0}, PointF{0, kReach}, PointF{0, -kReach}}) {
                    // A neighbour outside the shield gives nullopt, which never equals a set
                    // tincture.
                    steady = steady && tinctureAt({x + d.x, y + d.y}) == t;
                }
                if (steady) {
                    // Every steady point is coloured, so each zone receives many identical colour
                    // points.
                    builder_.colour(0, p, colourOf(*t));
                }
            }
        }
    }

    const ArmsDescription& arms_;
    SampleBuilder builder_;
    std::vector<PointF> shieldPolygon_;
    std::vector<PointF> innerPolygon_;
    std::vector<std::pair<PointF, PointF>> segments_;
    std::vector<Charge> charges_;
};

} // namespace

viewer::samples::SampleDrawing DrawArms(const ArmsDescription& arms, const std::string& blazon) {
    // A fresh builder is used for each call. The description is only referenced while it runs.
    return ArmsBuilder(arms).build(blazon);
}

QImage RenderArms(const viewer::samples::SampleDrawing& drawing) {
    const auto read = render::ReadViewerDrawing(drawing.text);
    if (!read) {
        return {};
    }
    // This renders at factor 2, where the library thumbnails render at 1. The result is an empty
    // image when reading or rendering fails.
    const render::RenderOutcome outcome = render::ViewerRender(*read, 2);
    return outcome ? outcome->image : QImage();
}

} // namespace register_samples
