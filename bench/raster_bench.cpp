// Speed of the raster editor's heavy steps on a 24-megapixel picture: the
// paint pot on one large zone at T = 0 and T = 10, saving one history state,
// and opening a JPEG of that size.
#include "raster_pictures.h"

#include "raster/core/history_files.h"
#include "raster/core/region_fill.h"

#include "common/image/bitmap_load.h"
#include "common/image/jpeg_file.h"
#include "common/testing/temp_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

void paintPot(benchmark::State& state, bool grain, int tolerance) {
    QImage image = bench::LargeZonePicture(grain);
    int turn = 0;
    std::int64_t painted = 0;
    for (auto _ : state) {
        const QRgb colour = (turn++ % 2) ? qRgb(0, 0, 255) : qRgb(255, 0, 0);
        painted = raster::PaintPotFill(image, {bench::kZoneX, bench::kZoneY}, {tolerance, false}, colour);
        benchmark::DoNotOptimize(painted);
    }
    state.counters["pixels"] = double(painted);
}

void BM_PaintPotT0(benchmark::State& state) {
    paintPot(state, false, 0);
}
void BM_PaintPotT10(benchmark::State& state) {
    paintPot(state, true, 10);
}

// A folder of this run's own, removed when the benchmarks end.
const std::filesystem::path& scratchFolder() {
    static const common::TempFolder folder("raster-bench");
    return folder.path();
}

void BM_SaveHistoryState(benchmark::State& state) {
    const QImage image = bench::LargeZonePicture(true);
    raster::HistoryFiles history(scratchFolder(), "bench~1_");
    for (auto _ : state) {
        if (!history.saveState(image)) {
            state.SkipWithError("history write failed");
        }
        // Stay on one file: undo to the first state so that the next save rewrites state 2.
        if (history.current() > 1) {
            history = raster::HistoryFiles(history.folder(), history.stem());
        }
    }
    history.removeAll();
}

void BM_OpenJpeg24Mpx(benchmark::State& state) {
    const auto path = scratchFolder() / "open24.jpg";
    {
        const auto bytes = common::EncodeJpeg(bench::LargeZonePicture(true), 85);
        std::ofstream(path, std::ios::binary).write(bytes->data(), std::streamsize(bytes->size()));
    }
    for (auto _ : state) {
        auto image = common::LoadAsBitmap24(path);
        if (!image) {
            state.SkipWithError("the JPEG could not be read");
        }
        benchmark::DoNotOptimize(image);
    }
    std::filesystem::remove(path);
}

} // namespace

BENCHMARK(BM_PaintPotT0)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PaintPotT10)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SaveHistoryState)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OpenJpeg24Mpx)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_MAIN();
