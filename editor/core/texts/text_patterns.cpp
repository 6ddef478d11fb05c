/*
 * Draws the pattern pictures from a fixed table of names, hatching kinds and colours. The table's
 * order gives the index used by PatternName and PatternPicture. Each picture starts white and gets
 * lines or dots in the pattern's colour, kSpacing pixels apart.
 */
#include "editor/core/texts/text_patterns.h"

#include <QPainter>

#include <array>

namespace editor::texts {
namespace {

enum class Hatching { Dots, Vertical, Horizontal, Dexter, Sinister, Cross };

struct Pattern {
    std::string_view name;
    Hatching hatching;
    QRgb colour;
};

constexpr std::array<Pattern, 6> kPatterns{{
    {"or (points)", Hatching::Dots, qRgb(200, 160, 0)},
    {"gueules (verticales)", Hatching::Vertical, qRgb(220, 0, 0)},
    {"azur (horizontales)", Hatching::Horizontal, qRgb(0, 60, 200)},
    {"sinople (bandes)", Hatching::Dexter, qRgb(0, 140, 0)},
    {"pourpre (barres)", Hatching::Sinister, qRgb(130, 0, 130)},
    {"sable (quadrillé)", Hatching::Cross, qRgb(0, 0, 0)},
}};

// Pixels between neighbouring lines or dots.
constexpr int kSpacing = 5;

} // namespace

int PatternCount() {
    return static_cast<int>(kPatterns.size());
}

std::string_view PatternName(int index) {
    return index >= 0 && index < PatternCount() ? kPatterns[static_cast<std::size_t>(index)].name
                                                : std::string_view();
}

QImage PatternPicture(int index) {
    if (index < 0 || index >= PatternCount()) {
        return {};
    }
    const Pattern& pattern = kPatterns[static_cast<std::size_t>(index)];
    // The picture is filled white before painting, so every pixel the hatching misses stays white.
    QImage picture(kPatternWidth, kPatternHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(pattern.colour));
    const int w = kPatternWidth;
    const int h = kPatternHeight;
    switch (pattern.hatching) {
    case Hatching::Dots:
        for (int y = 1; y < h; y += kSpacing) {
            // Dots fall every five pixels from row 1, and every other row is shifted by two: row y
            // = 1 starts at x = 1, row y = 6 at x = 3.
            for (int x = 1 + (y / kSpacing % 2) * 2; x < w; x += kSpacing) {
                painter.drawPoint(x, y);
            }
        }
        break;
    case Hatching::Vertical:
        // Lines fall at x = 0, 5, ..., 45, ten of them across the 50-pixel width.
        for (int x = 0; x < w; x += kSpacing) {
            painter.drawLine(x, 0, x, h - 1);
        }
        break;
    case Hatching::Horizontal:
        for (int y = 0; y < h; y += kSpacing) {
            painter.drawLine(0, y, w - 1, y);
        }
        break;
    case Hatching::Cross:
        for (int x = 0; x < w; x += kSpacing) {
            painter.drawLine(x, 0, x, h - 1);
        }
        for (int y = 0; y < h; y += kSpacing) {
            painter.drawLine(0, y, w - 1, y);
        }
        break;
    case Hatching::Dexter:
    case Hatching::Sinister:
        // Lines of slope one across the picture, from its top left (bend) or top right (bend sinister).
        for (int start = -h; start < w; start += kSpacing) {
            // Starting at -h lets lines that begin left of the picture still cross its lower part:
            // start = -30 runs from (-30, 0) to (0, 30).
            if (pattern.hatching == Hatching::Dexter) {
                painter.drawLine(start, 0, start + h, h);
            } else {
                // The sinister lines mirror the dexter ones about x = w - 1.
                painter.drawLine(w - 1 - start, 0, w - 1 - start - h, h);
            }
        }
        break;
    }
    return picture;
}

} // namespace editor::texts
