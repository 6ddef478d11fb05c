// Automatic weld of a layer of 4,000 open paths that close into 1,000
// outlines: each outline is a square of four sides of three anchors, the
// corners a fraction of a pixel apart, the sides in shuffled order and
// direction; precision 2. The plan and the welds are timed together, as
// the command makes them after its question.
#include "editor/core/paths/auto_weld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int kOutlines = 1000;
constexpr double kPrecision = 2;
const drawing::ViewTransform kView{1, 600, 400};

drawing::Segm side(drawing::PointF a, drawing::PointF b) {
    drawing::Segm path;
    const drawing::PointF middle{(a.x + b.x) / 2 + 1, (a.y + b.y) / 2 - 1};
    for (const drawing::PointF p : {a, middle, b}) {
        path.modelPoints.insert(path.modelPoints.end(), {p, p, p});
    }
    path.m = 2;
    path.segmentLengths = {10, 10};
    path.totalLength = 20;
    drawing::RefreshScreenPoints(path, kView);
    return path;
}

drawing::Tracet outlinesLayer() {
    std::mt19937 random(4000);
    std::uniform_real_distribution<double> jitter(-0.4, 0.4);
    drawing::Tracet paths;
    for (int o = 0; o < kOutlines; ++o) {
        const double x = 30.0 * (o % 40), y = 30.0 * (o / 40), s = 20;
        const drawing::PointF corners[4] = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
        for (int k = 0; k < 4; ++k) {
            const drawing::PointF a = corners[k], b = corners[(k + 1) % 4];
            paths.push_back(side({a.x + jitter(random), a.y + jitter(random)},
                                 {b.x + jitter(random), b.y + jitter(random)}));
            if (random() % 2) {
                std::reverse(paths.back().modelPoints.begin(), paths.back().modelPoints.end());
                drawing::RefreshScreenPoints(paths.back(), kView);
            }
        }
    }
    std::shuffle(paths.begin(), paths.end(), random);
    return paths;
}

void BM_AutoWeld4000PathsInto1000Outlines(benchmark::State& state) {
    const drawing::Tracet layer = outlinesLayer();
    for (auto _ : state) {
        state.PauseTiming();
        drawing::Tracet paths = layer;
        state.ResumeTiming();
        const editor::paths::AutoWeldPlan plan = editor::paths::PlanAutoWeld(paths, kPrecision);
        editor::paths::ApplyAutoWeld(paths, plan, kView);
        benchmark::DoNotOptimize(paths.data());
        state.PauseTiming();
        const bool allClosed =
            std::all_of(paths.begin(), paths.end(), [](const auto& p) { return p.closed == 1; });
        if (paths.size() != kOutlines || !allClosed || plan.welds != 3 * kOutlines ||
            plan.closures != kOutlines) {
            std::fprintf(stderr, "unexpected result: %zu paths, %d welds, %d closures\n", paths.size(),
                         plan.welds, plan.closures);
            std::abort();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoWeld4000PathsInto1000Outlines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
