// The colouring page: one colour click added on a layer of 300 paths at zoom
// 1 (the layer's picture rebuilt, the window refreshed and the colouring
// laid over it), and the chooser's 256 x 256 field redrawn for a new red.
#include "dense_drawing.h"
#include "editor/core/colour/colour_field.h"
#include "editor/core/colour/colouring_scene.h"
#include "render/refresh.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kWidth = 1200, kHeight = 800;

// Arg 1: the click with the rebuild, the refresh and the overlay; arg 0:
// the click and the rebuild of the layer's picture alone.
void BM_ColouringClick(benchmark::State& state) {
    const bool refresh = state.range(0) == 1;
    drawing::DrawingDocument d = bench::DenseDrawing(300, 10, 0, 1000, 700);
    d.view = {1, kWidth / 2.0, kHeight / 2.0};
    drawing::RefreshScreenPoints(d.doc, d.view);
    render::DisplayState display;
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    editor::ColouringScene scene;
    scene.enter(d);
    const editor::ColouringOptions options;
    int n = 0;
    for (auto _ : state) {
        // A different zone each time, a few clicks deep at most.
        if (d.clicks[0].size() > 8) {
            d.clicks[0].clear();
        }
        const drawing::PointF offset{double(37 * n % 900), double(53 * n % 600)};
        ++n;
        d.clicks[0].push_back(editor::MakeColouringClick(editor::ColouringMode::Colour, options,
                                                         0x0000FF + 97 * n, offset, false));
        scene.rebuildLayer(d, 0);
        if (refresh) {
            render::RenderRefresh(d, display, picture);
            scene.compose(d, options, picture);
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_ColouringClick)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColourFieldRed(benchmark::State& state) {
    QImage field;
    int red = 0;
    for (auto _ : state) {
        editor::DrawColourField(field, red);
        red = (red + 1) & 0xFF;
        benchmark::DoNotOptimize(field.constBits());
    }
}
BENCHMARK(BM_ColourFieldRed)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
