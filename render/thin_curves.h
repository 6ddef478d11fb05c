#pragma once
// One-pixel curves written straight into a 32-bit picture, where most of the
// window's curves are drawn: each cubic segment is flattened into chords
// between its rounded curve points, one chord per 4 pixels of its control
// polygon, and each chord is Bresenham's line, ends included.

#include "drawing/model.h"
#include "render/direct_raster.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

// Draws the chain points[0 .. 3 * segments] (anchor, outgoing handle, next
// incoming handle, next anchor ...) one pixel wide in `colour`.
void DrawThinChain(const DirectRaster& raster, const drawing::PointI* points, int segments, QRgb colour);

// Chains queued in drawing order and drawn together by flush(); a chain of
// another colour flushes the chains before it. A batch of one colour puts
// the same pixels in the picture whatever the order of its chains, so a
// large batch is first drawn into a mask of bits that stays in the cache,
// then painted in one pass; and it is cut into two bands of rows drawn on
// two threads, every pixel belonging to one band.
class ThinCurveBatch {
public:
    explicit ThinCurveBatch(const DirectRaster& raster) : raster_(raster) {}
    ~ThinCurveBatch() { flush(); }
    ThinCurveBatch(const ThinCurveBatch&) = delete;
    ThinCurveBatch& operator=(const ThinCurveBatch&) = delete;

    // Queues points[from .. to] (`to - from` a multiple of 3). The points
    // must stay in place until the batch is flushed.
    void add(const std::vector<drawing::PointI>& points, int from, int to, QRgb colour);
    void flush();

private:
    struct Chain {
        const drawing::PointI* points;
        int segments;
    };
    // The first row of the second thread's band; 0 for one thread.
    int splitRow() const;

    DirectRaster raster_;
    QRgb colour_ = 0;
    std::vector<Chain> chains_;
    std::size_t segments_ = 0;
    std::vector<std::uint64_t> mask_;
};

} // namespace render
