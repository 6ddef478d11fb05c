/*
 * Lays a text along a path on screen. SetUpText turns a style into screen units for a zoom and a
 * scale. LetterAdvance and MeasureText measure through a supplied width function, so any font
 * measure can be plugged in. ArcLocator maps an arc length on a chain of cubic Bézier segments to
 * a point and a tangent angle. PlaceLetters puts these together, positioning each letter from the
 * start offset and shifting it along the normal by the vertical offset. Rounding is half to even,
 * and Div truncates toward zero.
 */
#include "render/text_layout.h"

#include "common/rounding.h"

#include <cmath>
#include <numbers>

namespace render {

using common::Div;
using common::RoundHalfEven;

TextSetup SetUpText(const drawing::Pol& style, double zoom, double scale) {
    TextSetup s;
    s.pointSize = RoundHalfEven(style.fontSize * zoom * scale);
    // A positive border never rounds away: 0.2 at zoom 1 still gives 1.
    s.border =
        style.borderThickness > 0 ? std::max(1, RoundHalfEven(style.borderThickness * zoom * scale)) : 0;
    // The inclination is kept in tenths of a degree, the same unit as the escapement it is added
    // to.
    s.inclination = style.inclination * 10;
    s.approach = RoundHalfEven(style.approach * zoom * scale);
    // The + 1 makes a space value of 0 into factor 1, which LetterAdvance turns into a tenth of a
    // space width; a space value of 9 gives factor 10, a full space.
    s.spaceFactor = RoundHalfEven(style.spaceValue * zoom * scale + 1);
    s.width = RoundHalfEven(style.width * scale);
    return s;
}

int TextStartOffset(const drawing::Pol& style, int totalLength, int textWidth, double scale) {
    // The margin counts only when leftMarginOn is exactly 1, and it follows the scale but not the
    // zoom.
    const int g = style.leftMarginOn == 1 ? RoundHalfEven(style.leftMargin * scale) : 0;
    // Alignment -1 is left, 1 is right and any other value is centred. The offset goes negative
    // when the text is longer than the path, and PlaceLetters then drops the letters that fall
    // outside.
    switch (style.alignment) {
    case -1:
        return g;
    case 1:
        return g + totalLength - textWidth;
    default:
        return g + Div(totalLength - textWidth, 2);
    }
}

int TextVerticalOffset(int position, int fontHeight) {
    // Screen y grows downward, so every offset is negative and lifts the letters: -1 by the full
    // height, 1 by a third, anything else by two thirds. For example, Div(-62, 3) = -20.
    switch (position) {
    case -1:
        return -fontHeight;
    case 1:
        return Div(-fontHeight, 3);
    default:
        return Div(-2 * fontHeight, 3);
    }
}

int LetterAdvance(char letter, const drawing::Pol& style, const TextSetup& setup, const TextWidth& width) {
    if (letter == ' ' && style.spaceOn == 1) {
        // Factor 1 makes a 6-pixel space advance round(0.6) = 1.
        return RoundHalfEven(width(" ") * static_cast<double>(setup.spaceFactor) / 10);
    }
    const std::string piece(1, letter);
    if (setup.approach != 0) {
        // With an approach set, every letter advances by the difference between its width and the
        // width of "." plus the approach: a letter 10 wide, with "." 4 wide and an approach of 2,
        // gives 8. A space takes this path too when spaceOn is not 1.
        return std::abs(width(".") - width(piece)) + setup.approach;
    }
    return width(piece);
}

int MeasureText(const std::string& text, const drawing::Pol& style, const TextSetup& setup,
                const TextWidth& width) {
    int total = 0;
    for (char c : text) {
        total += LetterAdvance(c, style, setup, width);
    }
    return total;
}

namespace {

// Each segment's arc length is approximated by a polyline of 32 chords.
constexpr int kSamples = 32; // samples per segment for arc lengths

drawing::PointF bezier(const drawing::PointI* p, double t) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
            a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

// When cumulative is given, it ends up holding kSamples + 1 running lengths starting at 0, and
// `at` indexes it up to kSamples.
double sampledLength(const drawing::PointI* p, std::vector<double>* cumulative) {
    double length = 0;
    drawing::PointF previous = bezier(p, 0);
    if (cumulative) {
        cumulative->assign(1, 0.0);
    }
    for (int k = 1; k <= kSamples; ++k) {
        const drawing::PointF q = bezier(p, static_cast<double>(k) / kSamples);
        length += std::hypot(q.x - previous.x, q.y - previous.y);
        if (cumulative) {
            cumulative->push_back(length);
        }
        previous = q;
    }
    return length;
}

} // namespace

std::vector<std::int32_t> ArcLocator::SegmentLengths(const std::vector<drawing::PointI>& points, int from,
                                                     int to) {
    std::vector<std::int32_t> lengths;
    // Segment starts step by 3 because consecutive segments share an end point. With from 1, to 7
    // and nine points, i = 1 and i = 4 give two segments.
    for (int i = from; i + 3 <= to && i + 3 < static_cast<int>(points.size()); i += 3) {
        lengths.push_back(RoundHalfEven(sampledLength(&points[i], nullptr)));
    }
    return lengths;
}

ArcLocator::ArcLocator(const std::vector<drawing::PointI>& points, int from, int to,
                       const std::vector<std::int32_t>& lengths) {
    // An invalid range leaves no points, which means no segments, a total of 0, and `at` returning
    // a default place.
    if (from >= 0 && to < static_cast<int>(points.size()) && to > from) {
        points_.assign(points.begin() + from, points.begin() + to + 1);
    }
    // n points hold (n - 1) / 3 segments: 4 points make one and 7 points make two; leftover points
    // are ignored.
    const size_t segments = points_.size() >= 4 ? (points_.size() - 1) / 3 : 0;
    // Extra lengths are dropped and missing ones count as 0, so lengths_ has exactly one entry per
    // segment.
    lengths_.assign(lengths.begin(),
                    lengths.begin() + static_cast<std::ptrdiff_t>(std::min(segments, lengths.size())));
    lengths_.resize(segments, 0);
    for (std::int32_t l : lengths_) {
        total_ += l;
    }
}

ArcLocator::Place ArcLocator::at(double s) const {
    Place place;
    if (lengths_.empty()) {
        if (!points_.empty()) {
            place.x = points_.front().x;
            place.y = points_.front().y;
        }
        return place;
    }
    // The segment whose cumulative length first reaches s.
    size_t segment = 0;
    double before = 0;
    // The loop stops at the last segment, so an s past the total lands at that segment's end after
    // the clamp below. A zero-length segment is passed over whenever s is beyond its start.
    while (segment + 1 < lengths_.size() && before + lengths_[segment] < s) {
        before += lengths_[segment];
        ++segment;
    }
    const drawing::PointI* p = &points_[segment * 3];
    std::vector<double> cumulative;
    const double sampled = sampledLength(p, &cumulative);
    const double local = std::clamp(s - before, 0.0, static_cast<double>(lengths_[segment]));
    // The stored length and the sampled one may differ by rounding: scale.
    const double target = lengths_[segment] > 0 ? local * sampled / lengths_[segment] : 0;
    int k = 1;
    // The first sample whose running length reaches the target is found, and t is interpolated
    // linearly inside that chord.
    while (k < kSamples && cumulative[k] < target) {
        ++k;
    }
    const double span = cumulative[k] - cumulative[k - 1];
    const double fraction = span > 0 ? (target - cumulative[k - 1]) / span : 0;
    const double t = (k - 1 + std::clamp(fraction, 0.0, 1.0)) / kSamples;
    const drawing::PointF q = bezier(p, t);
    place.x = q.x;
    place.y = q.y;
    // Direction from the derivative; a degenerate one falls back on the chord.
    const double u = 1 - t;
    double dx = 3 * u * u * (p[1].x - p[0].x) + 6 * u * t * (p[2].x - p[1].x) + 3 * t * t * (p[3].x - p[2].x);
    double dy = 3 * u * u * (p[1].y - p[0].y) + 6 * u * t * (p[2].y - p[1].y) + 3 * t * t * (p[3].y - p[2].y);
    // With handles on the anchors, the derivative vanishes at t = 0 and t = 1, so the chord's
    // direction is used there.
    if (std::hypot(dx, dy) < 1e-9) {
        dx = p[3].x - p[0].x;
        dy = p[3].y - p[0].y;
    }
    // Negating dy turns screen coordinates into counterclockwise degrees: going right is 0 and
    // going down is -90.
    place.angle = std::atan2(-dy, dx) * 180 / std::numbers::pi;
    return place;
}

std::vector<PlacedLetter> PlaceLetters(const std::string& text, const drawing::Pol& style,
                                       const TextSetup& setup, const ArcLocator& curve, int textWidth,
                                       double scale, int fontHeight, const TextWidth& width) {
    std::vector<PlacedLetter> out;
    const int total = curve.total();
    const int m = TextStartOffset(style, total, textWidth, scale);
    const int d = TextVerticalOffset(style.position, fontHeight);
    // p sums the advances of the whole text, dropped letters included, so kept letters stay where
    // they would have been.
    int p = 0;
    for (char c : text) {
        const int w = LetterAdvance(c, style, setup, width);
        const int start = p + m;
        p += w;
        const int end = p + m;
        // A letter is kept only if its end lies in (0, total]. A letter that starts before 0 but
        // ends after it is placed at 0.
        if (end <= 0 || end > total) {
            continue;
        }
        const ArcLocator::Place ref = curve.at(std::max(start, 0));
        // The angle is the tangent at the letter's middle unless a fixed angle is set; a fixed
        // angle also turns the direction of the vertical offset.
        const double theta =
            style.fixedAngleOn == 1 ? static_cast<double>(style.fixedAngle) : curve.at(start + w / 2.0).angle;
        const double radians = theta * std::numbers::pi / 180;
        PlacedLetter letter;
        letter.letter = std::string(1, c);
        // The normal towards the lower side of the letters: the direction
        // (cos, -sin) on screen turned a quarter clockwise.
        letter.x = RoundHalfEven(ref.x + d * std::sin(radians));
        letter.y = RoundHalfEven(ref.y + d * std::cos(radians));
        letter.escapement = RoundHalfEven(theta * 10) + setup.inclination;
        out.push_back(letter);
    }
    return out;
}

} // namespace render
