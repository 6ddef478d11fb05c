// The editor's file work on a large drawing: the recovery write of a modified
// drawing every two minutes (the current text, made on the window thread,
// then the atomic write of both files on the keeper's worker), and the file
// panel's thumbnail of such a drawing, made off the window thread.

#include "common/testing/temp_folder.h"
#include "editor/core/files/recovery_files.h"
#include "editor/core/files/window_text.h"
#include "large_drawing.h"
#include "render/thumbnail.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

void BM_RecoveryText(benchmark::State& state) {
    const drawing::DrawingDocument d = bench::LargeDrawing();
    for (auto _ : state) {
        const std::string text = editor::CurrentDrawingText(d);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_RecoveryText)->Unit(benchmark::kMillisecond);

void BM_RecoveryWrite(benchmark::State& state) {
    const drawing::DrawingDocument d = bench::LargeDrawing();
    const common::TempFolder folder("recovery-bench");
    const editor::RecoveryFiles files = editor::RecoveryFilesFor(folder.path(), editor::CurrentProcess(), 1);
    const std::string text = editor::CurrentDrawingText(d);
    for (auto _ : state) {
        if (!editor::WriteRecovery(files, text, folder / "Armes.vtg")) {
            state.SkipWithError("recovery write failed");
        }
    }
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond);

void BM_DrawingThumbnail(benchmark::State& state) {
    const std::string text = editor::CurrentDrawingText(bench::LargeDrawing());
    for (auto _ : state) {
        const std::optional<QImage> picture = render::DrawingThumbnailFromText(text, 160);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_DrawingThumbnail)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
