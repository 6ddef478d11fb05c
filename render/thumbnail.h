#pragma once
// Drawing thumbnails of the file panel: the drawing fitted in an e x e
// bitmap with a margin of 5 pixels, proportions kept, centred the other way
// with one extra pixel, traces in a 1-pixel black pen on the first layer's
// background colour.

#include "drawing/layer_settings.h"
#include "drawing/model.h"

#include <QImage>

#include <optional>
#include <string_view>

namespace render {

inline constexpr int kThumbnailMargin = 5;

struct ThumbnailFit {
    double scale = 1;
    double offsetX = 0; // a model point (x, y) lands at ((x - left) * scale + offsetX, ...)
    double offsetY = 0;
};

// The fit of an extent (width, height, left, top) in an edge of `edge` pixels.
ThumbnailFit FitThumbnail(int edge, const drawing::RectValues& extent);

// The thumbnail of a drawing; a null picture when it has no layer.
QImage DrawingThumbnail(const drawing::FicCQS& doc, int edge);

// The thumbnail of a decoded drawing text; nothing when the text cannot be
// read (the panel then shows its picture for damaged files).
std::optional<QImage> DrawingThumbnailFromText(std::string_view text, int edge);

} // namespace render
