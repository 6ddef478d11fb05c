// Rendering benchmarks: the surface flood fill on a large irregular zone, the
// screen refresh of a large drawing, and the export rendering of a dense
// coloured drawing at factor 3.
#include "common/image/flood_fill.h"
#include "common/image/large_image.h"
#include "dense_drawing.h"
#include "render/export_pipeline.h"
#include "render/refresh.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

void BM_FloodFill4000(benchmark::State& state) {
    int x = 0, y = 0;
    const QImage zone = bench::IrregularZone(4000, &x, &y);
    // One picture reused for every run: the zone is copied back into it outside
    // the timed part, so neither the allocation nor the release of a 64 MB
    // copy is counted as filling time. It is allocated as the colouring's own
    // pictures are.
    QImage image = common::AllocateLargeImage(zone.width(), zone.height(), zone.format());
    std::int64_t filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.bits(), zone.constBits(), static_cast<std::size_t>(zone.sizeInBytes()));
        state.ResumeTiming();
        filled = common::FloodFillSurface(image, x, y, qRgb(255, 0, 0));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["filled_px"] = static_cast<double>(filled);
    state.counters["Mpx_per_s"] = benchmark::Counter(static_cast<double>(filled) * state.iterations() / 1e6,
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FloodFill4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's refresh of a drawing of `paths` paths of 10 anchors each
// (2,000 and 20,000 paths) in a 1920 x 1080 picture.
void BM_RefreshMode0(benchmark::State& state) {
    const int paths = static_cast<int>(state.range(0));
    drawing::DrawingDocument d = bench::DenseDrawing(paths, 10, 0, 1800, 1000);
    render::DisplayState display;
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        render::RenderRefresh(d, display, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["paths"] = paths;
    state.counters["anchors"] = paths * 10;
}
BENCHMARK(BM_RefreshMode0)
    ->ArgName("paths")
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ExportDense(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(0));
    drawing::DrawingDocument d = bench::DenseDrawing(300, 8, 30, 1200, 1400);
    for (auto _ : state) {
        auto out = render::ExportRender(d, factor);
        benchmark::DoNotOptimize(out);
        state.counters["supersampled_Mpx"] =
            out ? out->supersampled.width() * double(out->supersampled.height()) / 1e6 : 0;
    }
}
BENCHMARK(BM_ExportDense)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
