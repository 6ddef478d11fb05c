// Speed of the raster editor's selection steps on a 6000 x 4000 picture: the
// magic wand on one large region, growing a selection by N = 10, brightness
// and contrast over the whole picture, and cutting a folder of 50 pictures
// into 4 x 4 tiles.
#include "raster_pictures.h"

#include "raster/core/image_adjustments.h"
#include "raster/core/region_fill.h"
#include "raster/core/selection_edit.h"
#include "raster/core/tile_cutting.h"

#include "common/image/image_save.h"
#include "common/testing/temp_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_WandLargeRegion(benchmark::State& state) {
    const QImage image = bench::LargeZonePicture(true);
    raster::PixelMask selection(image.width(), image.height());
    for (auto _ : state) {
        selection.clear();
        raster::SelectRegion(image, {bench::kZoneX, bench::kZoneY}, {10, false}, selection);
        benchmark::DoNotOptimize(selection.row(0));
    }
}

// A selection of the size of the large zone's rings: a filled disc in the middle.
raster::PixelMask DiscSelection() {
    raster::PixelMask mask(bench::kRasterWidth, bench::kRasterHeight);
    const int cx = bench::kRasterWidth / 2;
    const int cy = bench::kRasterHeight / 2;
    const int r = 1500;
    for (int y = cy - r; y <= cy + r; ++y) {
        for (int x = cx - r; x <= cx + r; ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) {
                mask.set(x, y);
            }
        }
    }
    return mask;
}

void BM_GrowN10(benchmark::State& state) {
    const raster::PixelMask start = DiscSelection();
    for (auto _ : state) {
        state.PauseTiming();
        raster::PixelMask mask = start;
        state.ResumeTiming();
        raster::ChangeSelection(mask, raster::SelectionChange::Grow, 10);
        benchmark::DoNotOptimize(mask.row(0));
    }
}

void BM_BrightnessWhole(benchmark::State& state) {
    const QImage snapshot = bench::LargeZonePicture(true);
    QImage image = snapshot.copy();
    int level = 1;
    for (auto _ : state) {
        raster::ApplyBrightness(snapshot, image, level = -level, nullptr);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ContrastWhole(benchmark::State& state) {
    const QImage snapshot = bench::LargeZonePicture(true);
    QImage image = snapshot.copy();
    int level = 50;
    for (auto _ : state) {
        raster::ApplyContrast(snapshot, image, level = -level, nullptr);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// 50 pictures of 1000 x 800 cut along a 4 x 4 grid, as the folder walk does
// ("Découper et charger le dessin suivant"): read, fit, cut, write 16 tiles.
void BM_CutFolder50(benchmark::State& state) {
    const common::TempFolder scratch("raster-cut-bench");
    const auto& folder = scratch.path();
    const QImage picture = bench::LargeZonePicture(true).copy(0, 0, 1000, 800);
    for (int i = 0; i < 50; ++i) {
        common::SaveImage(folder / ("p" + std::to_string(100 + i) + ".bmp"), picture,
                          common::ImageFormat::Bmp, 100);
    }
    for (auto _ : state) {
        std::filesystem::remove_all(raster::TileFolder(folder));
        raster::FolderWalk walk;
        walk.choose(folder);
        int tiles = 0;
        while (auto file = walk.next()) {
            const QImage image(QString::fromStdString(file->string()));
            const raster::PreviewBox preview = raster::FitPreview(image.size(), {1200, 900});
            const auto sources =
                raster::LineModeTiles(raster::GridLines(4, preview.left, preview.width),
                                      raster::GridLines(4, preview.top, preview.height), preview);
            const auto plan =
                raster::PlanTiles(sources, raster::TileFolder(folder), file->filename().string(), 1, 4);
            tiles += raster::WriteTiles(image, plan);
        }
        if (tiles != 50 * 16) {
            state.SkipWithError("tiles missing");
        }
    }
}

} // namespace

BENCHMARK(BM_WandLargeRegion)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GrowN10)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BrightnessWhole)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ContrastWhole)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CutFolder50)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
