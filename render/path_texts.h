#pragma once
// Texts along paths with real fonts: the font set up from a text style, the
// measuring function of the layout, and the letter painter that draws each
// placed letter turned, with its border and its plain or pattern filling.

#include "drawing/model.h"
#include "render/display_state.h"
#include "render/text_layout.h"

#include <QFont>
#include <QPainter>

#include <vector>

namespace render {

QFont FontFor(const drawing::Pol& style, const TextSetup& setup);

struct LetterPaint {
    QFont font;
    QColor colour;
    QImage pattern; // filling instead of the plain colour when not null
    QColor borderColour;
    int borderWidth = 0;
};

// Draws one placed letter: its cell's top-left at (x, y), turned by the
// escapement about that corner.
void PaintLetter(QPainter& painter, const PlacedLetter& letter, const LetterPaint& paint);

enum class TextPass {
    Visible, // font colour, border and pattern of the style
    Mask,    // plain `maskColour`: the letters' opaque or transparent shapes for zone colouring
};

struct TextDrawing {
    TextPass pass = TextPass::Visible;
    QColor maskOpaque;
    QColor maskTransparent;
    double zoom = 1;
    double scale = 1;
    const PatternSource* patterns = nullptr;
};

// Lays out and draws the text of a path on the chain of `points` (entries 1
// .. N-2) whose segment lengths are `lengths`. Returns the greatest height of
// the letters drawn (0 when none).
int DrawPathText(QPainter& painter, const drawing::Segm& path, const std::vector<drawing::PointI>& points,
                 const std::vector<std::int32_t>& lengths, const TextDrawing& how);

// The text layout step of the screen: refreshes the path's segment lengths
// and total length from its screen points.
void LayOutPathLengths(drawing::Segm& path);

// A layer's texts whose letters are all spaces count as blank.
bool TextIsBlank(const std::string& text);

} // namespace render
