// Viewer benchmarks: opening a sample drawing (reading the file, decoding,
// reading the layers) and rendering it at blur coefficient 3, as the viewer
// does for each drawing it shows; and the start-up of the window, from the
// application object to a shown window.
#include "drawing/vtg_reader.h"
#include "render/viewer_render.h"
#include "viewer/ui/viewer_window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

const std::filesystem::path kSamples = std::filesystem::path(SUITE_SOURCE_DIR) / "data" / "samples";

void BM_OpenAndRenderSample(benchmark::State& state, const char* name) {
    const auto path = kSamples / name;
    QSize size;
    for (auto _ : state) {
        const auto text = drawing::ReadVtgText(path);
        const auto drawing = text ? render::ReadViewerDrawing(*text) : std::nullopt;
        const auto rendered = drawing ? render::ViewerRender(*drawing, 3) : render::RenderOutcome{};
        if (!rendered) {
            state.SkipWithError("the sample does not render");
            return;
        }
        size = rendered->image.size();
        benchmark::DoNotOptimize(rendered->image.constBits());
    }
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}
BENCHMARK_CAPTURE(BM_OpenAndRenderSample, chevron, "chevron.vtg")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenAndRenderSample, bordure, "bordure.vtg")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenAndRenderSample, devise, "devise.vtg")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowShown(benchmark::State& state) {
    for (auto _ : state) {
        viewer::ViewerWindow window(QString::fromStdString(kSamples.string()));
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_WindowShown)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Start-up once, cold: the application object, the window, its first showing.
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    {
        viewer::ViewerWindow window(QString::fromStdString(kSamples.string()));
        window.show();
        QApplication::processEvents();
        std::printf("viewer start-up to a shown window: %.1f ms\n", clock.nsecsElapsed() / 1e6);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
