// The editor's image export on the dense drawing at f = 3: the rendering,
// the framed picture and the preview of a drawing window (what the command
// computes before the preview is shown), then the picture written at 50 %.

#include "dense_drawing.h"
#include "editor/core/export/export_writer.h"
#include "render/export_pipeline.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

void BM_ExportToPreview(benchmark::State& state) {
    const drawing::DrawingDocument d = bench::DenseDrawing(300, 8, 30, 1200, 1400);
    for (auto _ : state) {
        const auto out = render::ExportRender(d, 3);
        if (!out) {
            state.SkipWithError("nothing rendered");
            break;
        }
        const QImage framed = render::FramedImage(out->image, 10, 0);
        const QImage preview = render::PreviewImage(QSize(1600, 900), framed);
        benchmark::DoNotOptimize(preview.constBits());
    }
}
BENCHMARK(BM_ExportToPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportPictureHalf(benchmark::State& state) {
    const drawing::DrawingDocument d = bench::DenseDrawing(300, 8, 30, 1200, 1400);
    const auto out = render::ExportRender(d, 3);
    const QImage framed = render::FramedImage(out->image, 10, 0);
    const editor::PixelSize half{out->image.width() / 2, out->image.height() / 2};
    for (auto _ : state) {
        const QImage picture = editor::ExportPicture(framed, half, 10);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_ExportPictureHalf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
