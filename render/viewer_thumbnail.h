#pragma once
// A preview of a drawing for file managers: the viewer's rendering, with its
// colourings, fitted in an edge x edge square. The rendering is supersampled
// only when the picture would otherwise be shown larger than it is drawn; a
// larger picture is reduced by the halftone stretch, which smooths it as
// well and costs far less than rendering it several times larger.

#include "render/viewer_render.h"

#include <QSize>

namespace render {

// The largest preview edge asked for (the xx-large size of the desktop's
// thumbnail cache).
inline constexpr int kMostPreviewEdge = 1024;

// A preview is made often and in passing: a drawing whose canvas would pass
// 16 million pixels (4000 x 4000) gets none, so that a hostile or huge file
// costs a file manager at most some 64 MB and a short moment.
inline constexpr common::PixelBudget kPreviewBudget{16'000'000};

// `picture` fitted in edge x edge, proportions kept, never enlarged; every
// side at least 1.
QSize FitPreview(QSize picture, int edge);

// The preview of `drawing` at most edge x edge; refused as ViewerRender
// refuses (nothing to draw, too large).
RenderOutcome ViewerPreview(const ViewerDrawing& drawing, int edge,
                            const common::PixelBudget& budget = kPreviewBudget);

} // namespace render
