#pragma once
// Laying a semé out in its frame: the motif layer repeated on a grid of
// columns and rows, straight or staggered, in screen pixels of the window.
//
//   columns m = round((L z / 2 + W) / (L z)), rows r = round((H z / 2 + Hf) / (H z)),
//   rounding to nearest with ties to even; tile (j, i) at
//   X = L z i + left (+ L z / 2 on odd rows of a staggered semé), Y = H z j + top;
//   on an odd row of a staggered semé a tile whose shifted left edge
//   L z i + L z / 2 lies beyond W is skipped.
// The result holds n r m + 1 path slots (n motif paths per tile, rows, then
// columns, then the motif's paths in order); a skipped tile's slots and the
// last one stay empty paths, which files never store.

#include "drawing/layer_settings.h"
#include "drawing/model.h"
#include "drawing/view_transform.h"
#include "editor/core/semes/seme_library.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The frame's place and size, from its corners in screen pixels.
struct SemeFrame {
    int left = 0;
    int top = 0;
    int width = 0;  // W
    int height = 0; // Hf
};
// left = round(x1), top = round(y1), W = round(x3 - x1), Hf = round(y6 - y1).
SemeFrame SemeFrameOf(drawing::PointF corner1, drawing::PointF corner3, drawing::PointF corner6);

struct SemeGrid {
    int columns = 0; // m
    int rows = 0;    // r
};
SemeGrid SemeGridOf(double stepX, double stepY, const SemeFrame& frame);

// Whether tile (row, column) of a staggered semé is dropped.
bool SemeTileSkipped(bool staggered, int row, int column, double stepX, int frameWidth);

// The steps a layout accepts: whole numbers from 1 (the rows' minimum).
// A step of 0 (the remembered steps before any was set) lays nothing out.
inline constexpr int kLeastSemeStep = 1;
inline constexpr int kMostSemeStep = 999;
// A layout beyond this many path slots and clicks is refused: steps of 1
// over a large frame would ask for millions of paths.
inline constexpr std::size_t kMostSemePaths = 200000;
// And beyond this many points in all (about 100 MB): a motif of long paths
// repeated many times.
inline constexpr std::size_t kMostSemePoints = std::size_t{4} << 20;

struct SemeLayout {
    drawing::Calq layer;       // the motif layer's header and strings, the tiles' paths
    drawing::CalqClics clicks; // the filtered clicks
    std::string clicksText;    // their text (s3), the fixed empty text without any
    int tiles = 0;             // tiles laid (skipped ones not counted)
    // The bounding box of the layer's model points, edges rounded (ties to
    // even), as LayerExtent gives it; all zero without any point. Found from
    // the motif's box and the tiles' places, without a walk over every point.
    drawing::RectValues extent;
};

// Lays `seme` out in `frame` through the window's `view` (its zoom z).
// Nothing when the motif does not read as a layer, a step is below 1 or the
// layout would pass kMostSemePaths or kMostSemePoints.
std::optional<SemeLayout> LayOutSeme(const Seme& seme, const SemeFrame& frame,
                                     const drawing::ViewTransform& view, char decimalSeparator);

// The motif, its paths' screen points through `view`: what LayOutSeme
// repeats. Nothing when the motif is not "<" layer ">".
std::optional<drawing::Calq> ReadSemeMotif(std::string_view motif, const drawing::ViewTransform& view);

// The same layout from a motif already read (a live frame drag reads it once).
std::optional<SemeLayout> LayOutMotif(const drawing::Calq& motif, const Seme& seme, const SemeFrame& frame,
                                      const drawing::ViewTransform& view, char decimalSeparator);
// The same into `out`, whose paths (a previous layout) are reused where they
// are: a step of a frame drag then allocates next to nothing. False (and
// `out` unspecified) when LayOutMotif gives nothing.
bool LayOutMotifInto(const drawing::Calq& motif, const Seme& seme, const SemeFrame& frame,
                     const drawing::ViewTransform& view, char decimalSeparator, SemeLayout& out);

// Where each tile that is laid goes: (round(X), round(Y)), rows then
// columns, skipped tiles left out.
std::vector<drawing::PointI> SemeTileOrigins(const Seme& seme, const SemeFrame& frame, double zoom);

// The tiles' clicks before filtering: the motif's clicks, those inside moved
// by the motif's point frame (-left4, -top4); then for every tile a copy of
// each, an inside click shifted by (X - left, Y - top); a skipped tile adds
// one empty click (all fields zero) per motif click.
drawing::CalqClics TileClicks(const drawing::CalqClics& motifClicks, const drawing::RectValues& motifFrame,
                              const Seme& seme, const SemeFrame& frame, double zoom);

// Keeps the first click; of the rest, at most one outside click (x or y is
// -1) of scope 0 and one of scope 2, counting the first; drops every click
// of the rest at (0, 0) of scope 0 and kind 0.
drawing::CalqClics FilterSemeClicks(const drawing::CalqClics& clicks);

} // namespace editor
