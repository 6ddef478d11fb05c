#pragma once
// Zone colouring of a layer: the layer's outlines drawn thick on bitmaps,
// the colour clicks replayed in order with surface flood fills and
// whole-bitmap passes, and the composed picture (the colour bitmap where the
// mask is opaque, nothing where it is transparent).

#include "common/image/pixel_budget.h"
#include "drawing/layer_settings.h"
#include "drawing/model.h"
#include "render/display_state.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace render {

inline constexpr int kMinimumMargin = 25;
inline constexpr int kOutlineWidth = 3;

// The mask holds one byte per pixel: outlines, transparent ("red") zones and
// opaque ("white") zones.
inline constexpr std::uint8_t kMaskOutline = 0;
inline constexpr std::uint8_t kMaskTransparent = 128;
inline constexpr std::uint8_t kMaskOpaque = 255;

// The greatest own line thickness of the layers, at least 25.
int ColouringMargin(const std::vector<drawing::Calq>& layers);

// Sizes and positions of a layer's colouring bitmaps.
struct ColouringGeometry {
    drawing::RectValues frame; // the layer frame: width, height, left, top (drawing pixels)
    int margin = kMinimumMargin;
    double zoom = 1;
    double scale = 1; // k

    // round((W + 2m) z) by round((H + 2m) z): the outline and blank bitmaps.
    QSize outlineSize() const;
    // round((W + 2m) z k) by round((H + 2m) z k): the colour and mask bitmaps.
    QSize colourSize() const;
    // Whether the colour and mask bitmaps stay within `budget` (checked
    // before colourSize, whose sides would not hold a huge frame).
    bool fits(const common::PixelBudget& budget) const;
    // Where a model point of the layer lands in the colour bitmap.
    drawing::PointI pixelOf(drawing::PointF p) const;
    // The seed of a click: (round((m + x) z k), round((m + y) z k)), or (2, 2)
    // in the margin for a click outside the frame.
    drawing::PointI seedOf(const drawing::UnClic& click) const;
};

// A colour click may paint a checkerboard instead of its plain colour: it
// is named "damier", params[1] holds the cell side (drawing pixels) and
// texts[0] the second colour in decimal (a text, since the file writes the
// parameters with few digits); its colour is the first. A reader that knows
// no pattern paints the zone in that first colour.
inline constexpr const char* kCheckerboardName = "damier";
bool IsCheckerboardClick(const drawing::UnClic& click);
std::int32_t CheckerboardSecondColour(const drawing::UnClic& click);

// A click that fell outside the layer frame.
bool ClickOutsideFrame(const drawing::UnClic& click);

struct LayerColouring {
    ColouringGeometry geometry;
    QImage outline; // colouring panel only: the paths in black at zoom z
    QImage blank;   // colouring panel only: filled with the brush colour
    QImage colour;  // RGB32: white, outlines in black, then the clicks' colours
    QImage mask;    // Grayscale8: kMaskOutline / kMaskTransparent / kMaskOpaque
    bool valid() const { return !colour.isNull() && !mask.isNull(); }
};

struct ColouringRequest {
    ColouringGeometry geometry;
    bool textsShown = false;   // settings [7]
    bool panelBitmaps = false; // also make the outline and blank bitmaps
    std::int32_t brushColour = 16777215;
    const PatternSource* patterns = nullptr;
    common::PixelBudget budget; // bitmaps beyond it are not made
};

// Builds the bitmaps and replays every click in order. Bitmaps beyond the
// request's pixel budget, or that cannot be allocated, leave the result invalid.
LayerColouring BuildLayerColouring(const drawing::Calq& layer, const drawing::CalqClics& clicks,
                                   const ColouringRequest& request);

// Replays one click on built bitmaps (`layer` redraws the outlines when a
// click asks for it).
void ReplayClick(LayerColouring& colouring, const drawing::UnClic& click, const drawing::Calq& layer,
                 const ColouringRequest& request);

// Copies the colour bitmap onto `target` at `at` wherever the mask is not
// transparent (outlines and opaque zones).
void ComposeColouring(const LayerColouring& colouring, QImage& target, QPoint at);

// The layer's picture on its own: ARGB32, transparent where the mask is.
QImage ColouringPicture(const LayerColouring& colouring);

} // namespace render
