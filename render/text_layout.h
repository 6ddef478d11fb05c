#pragma once
// Laying out a path's text along its curve: the numbers of the font set-up,
// the start offset, the vertical offset, the letter advances and the
// placement of each letter on the Bézier chain. Pure arithmetic over a
// measuring function, so it is tested without fonts.

#include "drawing/model.h"

#include <functional>
#include <string>
#include <vector>

namespace render {

// Width in pixels of a piece of text (Windows-1252) in the set-up font.
using TextWidth = std::function<int(const std::string& text)>;

struct TextSetup {
    int pointSize = 0;   // round(field 2 x z x k)
    int border = 0;      // field 6 scaled by z and k
    int inclination = 0; // tenths of a degree
    int approach = 0;    // round(field 11 x z x k)
    int spaceFactor = 1; // round(field 15 x z x k + 1)
    int width = 0;       // round(field 17 x k), 0 natural
};

TextSetup SetUpText(const drawing::Pol& style, double zoom, double scale);

// Start offset m along the curve for the alignment of field 18.
int TextStartOffset(const drawing::Pol& style, int totalLength, int textWidth, double scale);

// Offset d of the letters from the curve for the position of field 19, with
// h the font height (integer division truncating toward zero).
int TextVerticalOffset(int position, int fontHeight);

// Advance of one letter.
int LetterAdvance(char letter, const drawing::Pol& style, const TextSetup& setup, const TextWidth& width);

// Sum of the advances of the text: its measured width.
int MeasureText(const std::string& text, const drawing::Pol& style, const TextSetup& setup,
                const TextWidth& width);

// Arc lengths along a chain of cubic segments given by integer points
// (anchor, handle, handle, anchor ...), located through the segment lengths.
class ArcLocator {
public:
    ArcLocator(const std::vector<drawing::PointI>& points, int from, int to,
               const std::vector<std::int32_t>& lengths);

    // Rounded lengths of each segment, sampled along the curve.
    static std::vector<std::int32_t> SegmentLengths(const std::vector<drawing::PointI>& points, int from,
                                                    int to);

    struct Place {
        double x = 0, y = 0;
        double angle = 0; // direction of the curve, degrees counter-clockwise on screen
    };
    // The point at arc length s (clamped to the curve).
    Place at(double s) const;
    int total() const { return total_; }

private:
    std::vector<drawing::PointI> points_;
    std::vector<std::int32_t> lengths_;
    int total_ = 0;
};

struct PlacedLetter {
    std::string letter;
    int x = 0, y = 0;   // top-left of the letter cell in target pixels
    int escapement = 0; // tenths of a degree, counter-clockwise
};

// Places the letters of `text` on the curve: each spans [p + m, p + m + w];
// only letters ending after 0 and not beyond the end of the curve are
// placed. `fontHeight` is h for the vertical offset.
std::vector<PlacedLetter> PlaceLetters(const std::string& text, const drawing::Pol& style,
                                       const TextSetup& setup, const ArcLocator& curve, int textWidth,
                                       double scale, int fontHeight, const TextWidth& width);

} // namespace render
