#pragma once
// The high-quality rendering behind image export and printing: all drawable
// layers with their colourings at f times the size, cropped to the non-white
// content, reduced by f with the halftone stretch; then the framed image,
// the output sizes and the preview fit.

#include "common/image/pixel_budget.h"
#include "drawing/drawing_document.h"
#include "render/display_state.h"
#include "render/render_outcome.h"

#include <QImage>
#include <QRect>
#include <QSize>

namespace render {

// Bounding box of the pixels that are not white; the whole picture when
// every pixel is white.
QRect ContentBox(const QImage& image);

// round(width / f) by round(height / f).
QSize ReducedSize(QSize size, int factor);

// The supersampled content box reduced by f with the halftone stretch.
QImage ReduceContent(const QImage& supersampled, QRect content, int factor);

// The content box of the white canvas S, cropped and reduced by f into R.
void ReduceCanvas(const QImage& canvas, int factor, RenderedDrawing& out);

// The editor's rendering (zoom 1, the drawing's extent plus the margin on
// every side, factor f in 1..6). Nothing when every layer is excluded. When
// the canvas or the colouring bitmaps at f would exceed `budget`, the largest
// factor that fits is used (R keeps about the same size, less smoothed);
// refused as too large when even factor 1 does not fit.
RenderOutcome ExportRender(const drawing::DrawingDocument& document, int factor,
                           const PatternSource* patterns = nullptr, const common::PixelBudget& budget = {});

// The drawing's extent: the bounding box of the model points of the layers
// that are drawn, rounded to whole drawing pixels.
drawing::RectValues DrawingExtent(const drawing::DrawingDocument& document);

// The frame every layer is coloured over: the bounding box of all the
// drawing's model points. It is also what the save records as each coloured
// layer's settings [9].
drawing::RectValues ColouringFrameOf(const drawing::DrawingDocument& document);
// The hook the save uses to record it.
std::function<drawing::RectValues(const drawing::Calq&, int)>
ColouringFrameHook(const drawing::DrawingDocument& document);

// F: R inside a frame of `width` pixels of `colour` on every side.
QImage FramedImage(const QImage& rendered, int width, std::int32_t colour);

// Output size for a percentage: trunc(p x width / 100) by trunc(p x height / 100).
QSize OutputSize(double percent, QSize rendered);

// A picture fitted in an area: scale 1 when it fits, else the largest whole
// multiple of 5 % that fits; centred.
struct FitInArea {
    double scale = 1;
    int left = 0;
    int top = 0;
    int width = 0; // round(picture width x scale)
    int height = 0;
    bool operator==(const FitInArea&) const = default;
};
FitInArea FitPreview(QSize area, QSize picture);

// The preview of the drawing window: the area hatched in grey with F drawn
// centred at the fitted scale through the halftone stretch.
QImage PreviewImage(QSize area, const QImage& framed);

} // namespace render
