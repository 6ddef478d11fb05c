// Times our surface flood fill on a picture file, for the side-by-side run
// with OpenCV: on the 32-bit picture and on a byte plane of it (its blue
// bytes), each the best of several runs, wall-clock and processor time.
//   flood_fill_tool FILE.bmp X Y
// prints "fill_4 WALL_MS CPU_MS PIXELS" and "fill_1 WALL_MS CPU_MS PIXELS".
#include "common/image/bitmap_load.h"
#include "common/image/flood_fill.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs `fill` on a fresh copy each time (the copy is not timed).
template <typename Prepare, typename Fill> void timeBest(const char* name, Prepare prepare, Fill fill) {
    double bestWall = 1e300;
    double bestCpu = 1e300;
    std::int64_t filled = 0;
    for (int run = 0; run < 7; ++run) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        filled = fill();
        bestCpu = std::min(bestCpu, threadCpuMs() - cpuStart);
        bestWall = std::min(
            bestWall,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%s %.3f %.3f %lld\n", name, bestWall, bestCpu, static_cast<long long>(filled));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: flood_fill_tool FILE.bmp X Y\n");
        return 2;
    }
    const auto picture = common::LoadAsBitmap24(argv[1]);
    if (!picture) {
        return 1;
    }
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    QImage copy;
    timeBest(
        "fill_4", [&] { copy = picture->copy(); },
        [&] { return common::FloodFillSurface(copy, x, y, qRgb(255, 0, 0)); });

    const int width = picture->width();
    const int height = picture->height();
    std::vector<std::uint8_t> bytes(std::size_t(width) * std::size_t(height));
    std::vector<std::uint8_t> plane;
    for (int row = 0; row < height; ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture->constScanLine(row));
        for (int column = 0; column < width; ++column) {
            bytes[std::size_t(row) * std::size_t(width) + std::size_t(column)] =
                std::uint8_t(qBlue(pixels[column]));
        }
    }
    timeBest(
        "fill_1", [&] { plane = bytes; },
        [&] {
            const common::PixelPlane<std::uint8_t> view{plane.data(), width, width, height};
            const std::uint8_t surface = plane[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            return common::FloodFillSurface(view, x, y, surface, std::uint8_t(surface ^ 0x80));
        });
    return 0;
}
