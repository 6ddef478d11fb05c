/*
 * Splits a range of rows into blocks whose number follows the pixel count and the thread count. A
 * single block runs on the calling thread; several blocks are handed to ParallelFor.
 */
#include "raster/core/row_blocks.h"

#include "common/parallel_for.h"

#include <QThread>

#include <algorithm>

namespace raster {

void ForEachRowBlock(int top, int bottom, int rowPixels, const std::function<void(int, int)>& work) {
    if (bottom < top) {
        return;
    }
    // One block per 2^20 pixels, capped by the row count and the ideal thread count. For example,
    // 1000 rows of 3000 pixels make 3,000,000 / 1,048,576 = 2 blocks: rows top..top+499 and
    // top+500..top+999.
    constexpr std::int64_t kPixelsPerThread = 1 << 20;
    const std::int64_t rows = std::int64_t(bottom) - top + 1;
    const std::int64_t pixels = rows * std::max(rowPixels, 1);
    const std::int64_t wanted = std::min<std::int64_t>(pixels / kPixelsPerThread, rows);
    const int blocks = int(std::clamp<std::int64_t>(wanted, 1, std::max(1, QThread::idealThreadCount())));
    if (blocks == 1) {
        work(top, bottom);
        return;
    }
    // blockStart(blocks) is top + rows = bottom + 1, so the last block ends exactly at bottom.
    const auto blockStart = [&](int b) { return top + int(rows * b / blocks); };
    common::ParallelFor(static_cast<std::size_t>(blocks),
                        [&](std::size_t b) { work(blockStart(int(b)), blockStart(int(b) + 1) - 1); });
}

} // namespace raster
