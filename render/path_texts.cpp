/*
 * Turns a path's text style into a Qt font, lays the text out along the path's screen points,
 * paints each placed letter, and keeps a path's segment lengths in step with its screen points.
 * DrawPathText builds the font with FontFor, hands a QFontMetrics width function to MeasureText
 * and PlaceLetters, and paints every letter through PaintLetter in either the style's colours or a
 * mask colour. Strings of the model are CP1252 and are converted before reaching Qt.
 */
#include "render/path_texts.h"

#include "common/cp1252.h"
#include "common/rounding.h"
#include "render/bezier_draw.h"

#include <algorithm>
#include <cstdint>

#include <QFontMetrics>
#include <QPainterPath>

namespace render {

namespace {

QString unicode(const std::string& cp1252) {
    return QString::fromStdString(common::Cp1252ToUtf8(cp1252));
}

} // namespace

// The style code's decimal digits switch effects: tens bold, hundreds italic, thousands underline,
// ten-thousands strike-out, so 1110 is bold, italic and underlined. A point size of 12 gives 16
// pixels.
QFont FontFor(const drawing::Pol& style, const TextSetup& setup) {
    QFont font(unicode(style.fontName));
    // Points at the 96 dpi of the screen bitmaps, whatever the device.
    font.setPixelSize(std::max(1, common::RoundHalfEven(setup.pointSize * 96.0 / 72.0)));
    const int code = style.styleCode;
    const bool bold = (code / 10) % 10 != 0;
    int weight = std::clamp(style.weight, 1, 1000);
    if (bold && weight < 700) {
        weight = 700;
    }
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic((code / 100) % 10 != 0);
    font.setUnderline((code / 1000) % 10 != 0);
    font.setStrikeOut((code / 10000) % 10 != 0);
    font.setStyleStrategy(QFont::NoAntialias);
    // The stretch is the wanted width over the unstretched average width, in percent: width 10
    // against a natural 8 gives 125.
    if (setup.width > 0) {
        const int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0) {
            font.setStretch(std::clamp(setup.width * 100 / natural, 1, 4000));
        }
    }
    return font;
}

// The text is set with its baseline at the ascent so the cell's top-left sits at the origin before
// turning. The escapement is in tenths of a degree: 900 turns the letter by -90 degrees,
// counter-clockwise on screen.
void PaintLetter(QPainter& painter, const PlacedLetter& letter, const LetterPaint& paint) {
    const QFontMetrics metrics(paint.font);
    QPainterPath shape;
    shape.addText(0, metrics.ascent(), paint.font, unicode(letter.letter));
    QTransform turn;
    turn.translate(letter.x, letter.y);
    turn.rotate(-letter.escapement / 10.0); // counter-clockwise on screen
    const QPainterPath placed = turn.map(shape);
    painter.save();
    if (!paint.pattern.isNull()) {
        QBrush brush(paint.pattern);
        // The pattern brush gets the letter's own transform so the pattern turns with it.
        brush.setTransform(turn);
        painter.fillPath(placed, brush);
    } else {
        painter.fillPath(placed, paint.colour);
    }
    if (paint.borderWidth > 0) {
        painter.strokePath(placed, OutlinePen(paint.borderColour, paint.borderWidth));
    }
    painter.restore();
}

// Gives 0 without drawing for empty text, fewer than 6 points or a point size not above 0. In the
// mask pass the border keeps the style's width in the mask colour, so the mask covers the same
// pixels as the visible letters.
int DrawPathText(QPainter& painter, const drawing::Segm& path, const std::vector<drawing::PointI>& points,
                 const std::vector<std::int32_t>& lengths, const TextDrawing& how) {
    const int n = static_cast<int>(points.size());
    if (path.text.empty() || n < 6) {
        return 0;
    }
    const drawing::Pol& style = path.style;
    const TextSetup setup = SetUpText(style, how.zoom, how.scale);
    if (setup.pointSize <= 0) {
        return 0;
    }
    LetterPaint paint;
    paint.font = FontFor(style, setup);
    const QFontMetrics metrics(paint.font);
    const TextWidth width = [&](const std::string& piece) {
        return metrics.horizontalAdvance(unicode(piece));
    };
    // The text runs along entries 1 to n - 2, whose lengths are given by `lengths`.
    const ArcLocator curve(points, 1, n - 2, lengths);
    const int textWidth = MeasureText(path.text, style, setup, width);
    const std::vector<PlacedLetter> letters =
        PlaceLetters(path.text, style, setup, curve, textWidth, how.scale, metrics.height(), width);
    if (how.pass == TextPass::Visible) {
        paint.colour = ToQColor(style.fontColour);
        if (style.patternIndex >= 0 && how.patterns && *how.patterns) {
            paint.pattern = (*how.patterns)(style.patternIndex);
        }
        paint.borderColour = ToQColor(style.borderColour);
        paint.borderWidth = setup.border;
    } else {
        paint.colour = style.transparent == 1 ? how.maskTransparent : how.maskOpaque;
        paint.borderColour = paint.colour;
        paint.borderWidth = setup.border;
    }
    int tallest = 0;
    for (const PlacedLetter& letter : letters) {
        PaintLetter(painter, letter, paint);
        tallest = std::max(tallest, metrics.boundingRect(unicode(letter.letter)).height());
    }
    return tallest;
}

// Paths with fewer than 6 points keep their previous lengths. `m` becomes the number of segments,
// and a total beyond the int32 range is stored as the nearest limit.
void LayOutPathLengths(drawing::Segm& path) {
    const int n = static_cast<int>(path.screenPoints.size());
    if (n < 6) {
        return;
    }
    path.segmentLengths = ArcLocator::SegmentLengths(path.screenPoints, 1, n - 2);
    path.m = static_cast<std::int32_t>(path.segmentLengths.size());
    // Summed wide: the lengths of a hostile drawing's segments can each be
    // near the int range.
    std::int64_t total = 0;
    for (std::int32_t l : path.segmentLengths) {
        total += l;
    }
    path.totalLength = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

// Empty text also counts as blank.
bool TextIsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace render
