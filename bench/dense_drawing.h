#pragma once
// Drawings and pictures for the rendering benchmarks.

#include "drawing/drawing_document.h"

#include <QImage>

namespace bench {

// A drawing of `paths` closed and open curves of `anchors` anchors each over
// width x height drawing pixels, with `clicks` colour clicks spread over it,
// texts on some paths, zoom 1 about the centre of a 1920 x 1080 window.
drawing::DrawingDocument DenseDrawing(int paths, int anchors, int clicks, int width, int height);

// The 2,000-path drawing of the refresh benchmark (1800 x 1000 drawing
// pixels, ten anchors a path) centred in a width x height window at zoom
// 0.65, with its screen points: what a drawing window of that size shows.
drawing::DrawingDocument DenseWindowDrawing(int width, int height);

// A size x size white picture cut by a few thousand black strokes into one
// large irregular zone (and small pockets), with a white seed at (seedX, seedY).
QImage IrregularZone(int size, int* seedX, int* seedY);

} // namespace bench
