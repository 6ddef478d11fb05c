// The free transformation on the 2,000-path drawing of the refresh
// benchmark, every path in scope: one drag step of a corner handle (the
// paths set from their starting places) alone, and followed by the refresh
// of a 1200 x 800 window; and a quarter turn of the whole layer.
#include "dense_drawing.h"
#include "editor/core/transform/flips_turns.h"
#include "editor/core/transform/free_transform.h"
#include "render/refresh.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kWidth = 1200, kHeight = 800;

// The refresh benchmark's drawing (1800 x 1000 drawing pixels), centred in a
// 1200 x 800 window at the zoom that shows it whole.
drawing::DrawingDocument windowDrawing() {
    drawing::DrawingDocument d = bench::DenseDrawing(2000, 10, 0, 1800, 1000);
    const double dx = 960 - kWidth / 2.0, dy = 540 - kHeight / 2.0;
    for (drawing::Segm& path : d.doc.layers[0].paths) {
        for (drawing::PointF& p : path.modelPoints) {
            p = {p.x - dx, p.y - dy};
        }
    }
    d.view = {0.65, kWidth / 2.0, kHeight / 2.0};
    drawing::RefreshScreenPoints(d.doc, d.view);
    return d;
}

editor::TransformScope wholeLayer(const drawing::DrawingDocument& d) {
    return editor::ScopeOfLayers(d, {0});
}

// Arg 1: the step and the refresh; arg 0: the step alone. Shift is held on
// every other step so both the plain and the proportional rules run.
void BM_FreeTransformDragStep(benchmark::State& state) {
    const bool refresh = state.range(0) == 1;
    drawing::DrawingDocument d = windowDrawing();
    render::DisplayState display;
    editor::FreeTransform frame(d, wholeLayer(d));
    const drawing::PointI corner = frame.drawing().handles[7];
    frame.mouseMove(corner, {});
    frame.mouseDown(corner, {});
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        ++step;
        const editor::Modifiers keys = editor::Modifiers::fromKeys(step % 2 == 0, false, false);
        const bool redraw = frame.mouseMove({corner.x - step % 60, corner.y - step % 35}, keys);
        if (refresh && redraw) {
            render::RenderRefresh(d, display, image);
        }
        benchmark::DoNotOptimize(image.constBits());
        benchmark::DoNotOptimize(d.doc.layers[0].paths[0].modelPoints.data());
    }
    state.counters["paths"] = static_cast<double>(d.doc.layers[0].paths.size());
}
BENCHMARK(BM_FreeTransformDragStep)
    ->ArgName("refresh")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// A turn step of the frame (cos and sin, then every point).
void BM_FreeTransformTurnStep(benchmark::State& state) {
    drawing::DrawingDocument d = windowDrawing();
    editor::FreeTransform frame(d, wholeLayer(d));
    const drawing::PointI corner = frame.drawing().handles[0];
    const drawing::PointI spot{corner.x - 8, corner.y - 8};
    frame.mouseMove(spot, {});
    frame.mouseDown(spot, {});
    int step = 0;
    for (auto _ : state) {
        ++step;
        frame.mouseMove({spot.x + step % 50, spot.y - step % 30}, {});
        benchmark::DoNotOptimize(d.doc.layers[0].paths[0].modelPoints.data());
    }
}
BENCHMARK(BM_FreeTransformTurnStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

// "Pivotement droite 90°" of the whole layer, with its ending (screen
// points, the layer's frame, the clicks).
void BM_QuarterTurnLayer(benchmark::State& state) {
    drawing::DrawingDocument d = windowDrawing();
    const editor::TransformScope scope = wholeLayer(d);
    for (auto _ : state) {
        benchmark::DoNotOptimize(editor::QuarterTurn(d, scope, editor::TurnDirection::Right));
    }
}
BENCHMARK(BM_QuarterTurnLayer)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
