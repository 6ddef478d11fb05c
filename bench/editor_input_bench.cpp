// Drawing window input on the 2,000-path drawing of the refresh benchmark:
// the hover hit-test under a moving pointer (anywhere, and off every point
// where the curves are sampled), and one step of dragging an anchor (the
// move, then the refresh of a 1200 x 800 window with the tool's markers).
#include "dense_drawing.h"
#include "editor/core/input/hit_test.h"
#include "editor/core/input/point_tools.h"
#include "editor/core/input/tool_codes.h"
#include "render/refresh.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 1200, kHeight = 800;

drawing::DrawingDocument windowDrawing() {
    return bench::DenseWindowDrawing(kWidth, kHeight);
}

std::vector<drawing::PointI> pointerPositions() {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1);
    std::vector<drawing::PointI> positions(512);
    for (auto& p : positions) {
        p = {x(random), y(random)};
    }
    return positions;
}

// Random pointers over the window; with `offPoints`, only those on no point
// or handle, where the curves are sampled too (the slowest hover).
std::vector<drawing::PointI> hoverPositions(const drawing::Tracet& paths, bool offPoints) {
    std::vector<drawing::PointI> kept;
    for (const drawing::PointI p : pointerPositions()) {
        if (!offPoints || !editor::HitTest(paths, p).onPoint()) {
            kept.push_back(p);
        }
    }
    return kept;
}

void BM_HoverHitTest(benchmark::State& state) {
    const drawing::DrawingDocument d = windowDrawing();
    const auto positions = hoverPositions(d.doc.layers[0].paths, state.range(0) == 1);
    size_t i = 0;
    int curves = 0, points = 0;
    for (auto _ : state) {
        const editor::HitResult hit =
            editor::HitTest(d.doc.layers[0].paths, positions[i++ % positions.size()]);
        curves += hit.onCurve();
        points += hit.onPoint();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["on_curve_pct"] = 100.0 * curves / static_cast<double>(state.iterations());
    state.counters["on_point_pct"] = 100.0 * points / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HoverHitTest)->ArgName("off_points")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole hover of the state machine: hit-test, hover table, highlight.
void BM_HoverPathSelection(benchmark::State& state) {
    drawing::DrawingDocument d = windowDrawing();
    render::DisplayState display;
    editor::PointTools tools(d, display);
    tools.setBaseTool(editor::tool::kSelectPaths);
    const auto positions = pointerPositions();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tools.mouseMove(positions[i++ % positions.size()], {}));
    }
}
BENCHMARK(BM_HoverPathSelection)->Unit(benchmark::kMicrosecond);

// Arg 1: the move and the refresh; arg 0: the move alone.
void BM_DragOneAnchor(benchmark::State& state) {
    const bool refresh = state.range(0) == 1;
    drawing::DrawingDocument d = windowDrawing();
    render::DisplayState display;
    editor::PointTools tools(d, display);
    tools.setBaseTool(editor::tool::kAsymmetricInflexion);
    const drawing::PointI start = d.doc.layers[0].paths[7].screenPoints[4];
    tools.mouseMove(start, {});
    tools.mouseDown(start, {});
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        ++step;
        const editor::InputOutcome out = tools.mouseMove({start.x + step % 40, start.y + step % 25}, {});
        if (refresh && out.redraw) {
            render::RenderRefresh(d, display, image);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["marker_mode"] = display.markerMode;
}
BENCHMARK(BM_DragOneAnchor)->ArgName("refresh")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
