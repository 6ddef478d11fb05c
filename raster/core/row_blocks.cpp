#include "raster/core/row_blocks.h"

#include <QThread>

#include <algorithm>
#include <thread>
#include <vector>

namespace raster {

void ForEachRowBlock(int top, int bottom, int rowPixels, const std::function<void(int, int)>& work) {
    if (bottom < top) {
        return;
    }
    constexpr std::int64_t kPixelsPerThread = 1 << 20;
    const std::int64_t rows = std::int64_t(bottom) - top + 1;
    const std::int64_t pixels = rows * std::max(rowPixels, 1);
    const std::int64_t wanted = std::min<std::int64_t>(pixels / kPixelsPerThread, rows);
    const int blocks = int(std::clamp<std::int64_t>(wanted, 1, std::max(1, QThread::idealThreadCount())));
    if (blocks == 1) {
        work(top, bottom);
        return;
    }
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(blocks - 1));
    const auto blockStart = [&](int b) { return top + int(rows * b / blocks); };
    for (int b = 1; b < blocks; ++b) {
        threads.emplace_back(work, blockStart(b), blockStart(b + 1) - 1);
    }
    work(top, blockStart(1) - 1);
    for (std::thread& thread : threads) {
        thread.join();
    }
}

} // namespace raster
