// The undo history on the large drawing (50 layers of 400 paths, 22.5 MB of
// text): recording a step after one point moved, restoring a state, and the
// memory that 200 such steps add to the process (printed before the
// benchmarks run, measured on a fresh heap).

#include "editor/core/history/undo_history.h"
#include "large_drawing.h"
#include "process_memory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

common::LangOpNames names() {
    return {{"1", "36"}, {"initialisation", "déplacement de points"}};
}

// Moves one anchor of a path that changes with `step`, as a drag would.
void moveOnePoint(drawing::DrawingDocument& d, int step) {
    drawing::Calq& layer = d.doc.layers[static_cast<size_t>(step * 7) % d.doc.layers.size()];
    drawing::Segm& path = layer.paths[static_cast<size_t>(step * 13) % layer.paths.size()];
    path.modelPoints[4].x += 1.5;
    path.modelPoints[4].y -= 0.75;
    path.screenPoints[4] = d.view.toScreen(path.modelPoints[4]);
}

double heapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / 1e6;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Processor time of the process, all threads together; a loaded machine
// inflates it less than the elapsed time.
double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// 200 steps of one moved point: what they add to the process, and the time
// of the first step, of the first restore (the drawing's points then lose
// their digits beyond the written ones, so every path is compared and
// written again) and of a second one.
void reportGrowth() {
    drawing::DrawingDocument d = bench::LargeDrawing();
    editor::UndoHistory history(names());
    auto start = std::chrono::steady_clock::now();
    history.Register(1, d, {});
    const double firstStep = millisecondsSince(start);
    const long rssBefore = bench::ResidentKilobytes();
    const double heapBefore = heapMegabytes();
    start = std::chrono::steady_clock::now();
    for (int step = 1; step <= 200; ++step) {
        moveOnePoint(d, step);
        history.Register(36, d, {{step}, {{step, 4}}});
    }
    const double stepsTime = millisecondsSince(start);
    const long rssAfter = bench::ResidentKilobytes();
    const double heapAfter = heapMegabytes();

    // State 100 differs from the drawing in every layer (and every read point
    // loses the digits beyond the written ones, so every path is written
    // again); state 190 differs from state 100 in every layer too, but the
    // points already hold only the written digits; state 180 differs from
    // state 190 in ten layers.
    start = std::chrono::steady_clock::now();
    double cpu = processorMilliseconds();
    history.Restore(100, d);
    const double firstRestore = millisecondsSince(start);
    const double firstRestoreCpu = processorMilliseconds() - cpu;
    start = std::chrono::steady_clock::now();
    cpu = processorMilliseconds();
    history.Restore(190, d);
    const double secondRestore = millisecondsSince(start);
    const double secondRestoreCpu = processorMilliseconds() - cpu;
    start = std::chrono::steady_clock::now();
    cpu = processorMilliseconds();
    history.Restore(180, d);
    const double tenLayers = millisecondsSince(start);
    const double tenLayersCpu = processorMilliseconds() - cpu;

    std::printf("first step (whole drawing written): %.1f ms, state text %.1f MB\n", firstStep,
                static_cast<double>(history.StateText(0).size()) / 1e6);
    std::printf("200 steps of one moved point: %.2f ms per step, VmRSS +%.1f MB, heap in use +%.1f MB\n",
                stepsTime / 200, static_cast<double>(rssAfter - rssBefore) / 1024, heapAfter - heapBefore);
    std::printf("restore state 100 (every layer read): %.1f ms (%.1f ms processor, all threads)\n",
                firstRestore, firstRestoreCpu);
    std::printf("restore state 190 (every layer read again): %.1f ms (%.1f ms processor, all threads)\n",
                secondRestore, secondRestoreCpu);
    std::printf("restore state 180 (ten layers read): %.1f ms (%.1f ms processor, all threads)\n", tenLayers,
                tenLayersCpu);
}

void BM_RegisterAfterMovingOnePoint(benchmark::State& state) {
    drawing::DrawingDocument d = bench::LargeDrawing();
    editor::UndoHistory history(names());
    history.Register(1, d, {});
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        moveOnePoint(d, ++step);
        state.ResumeTiming();
        history.Register(36, d, {});
    }
}
BENCHMARK(BM_RegisterAfterMovingOnePoint)->Unit(benchmark::kMillisecond);

// Undo and redo of one step, each restoring the whole drawing.
void BM_RestoreState(benchmark::State& state) {
    drawing::DrawingDocument d = bench::LargeDrawing();
    editor::UndoHistory history(names());
    history.Register(1, d, {});
    for (int step = 1; step <= 20; ++step) {
        moveOnePoint(d, step);
        history.Register(36, d, {});
    }
    history.Restore(20, d);
    int target = 10;
    for (auto _ : state) {
        history.Restore(target, d);
        target = target == 10 ? 20 : 10;
    }
}
BENCHMARK(BM_RestoreState)->Unit(benchmark::kMillisecond);

void BM_StateText(benchmark::State& state) {
    const drawing::DrawingDocument d = bench::LargeDrawing();
    editor::UndoHistory history(names());
    history.Register(1, d, {});
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.StateText(0).data());
    }
}
BENCHMARK(BM_StateText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    reportGrowth();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
