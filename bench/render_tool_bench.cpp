// Helper of the side-by-side script: writes the benchmark inputs and times
// our own side of each comparison.
//   render_tool_bench zone FILE.bmp      the flood-fill picture; prints "x y"
//   render_tool_bench fill FILE.bmp X Y  times our fill on it; prints "ms pixels"
//   render_tool_bench drawing FILE.vtg [outlines]
//                                        the dense drawing as the editor saves it
//                                        (without its colour clicks with "outlines")
//   render_tool_bench peak F             peak memory of the export rendering at factor F
#include "common/atomic_file.h"
#include "common/image/bitmap_load.h"
#include "common/image/bmp_file.h"
#include "common/image/flood_fill.h"
#include "dense_drawing.h"
#include "drawing/vtg_writer.h"
#include "render/export_pipeline.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_tool_bench zone|fill|drawing|peak ...\n");
        return 2;
    }
    const std::string command = argv[1];
    if (command == "zone") {
        int x = 0, y = 0;
        const QImage zone = bench::IrregularZone(4000, &x, &y);
        if (!common::WriteFileAtomically(argv[2], common::EncodeBmp24(zone))) {
            return 1;
        }
        std::printf("%d %d\n", x, y);
        return 0;
    }
    if (command == "fill" && argc == 5) {
        auto image = common::LoadAsBitmap24(argv[2]);
        if (!image) {
            return 1;
        }
        double best = 1e9;
        std::int64_t filled = 0;
        for (int run = 0; run < 5; ++run) {
            QImage copy = image->copy();
            const auto start = std::chrono::steady_clock::now();
            filled = common::FloodFillSurface(copy, std::atoi(argv[3]), std::atoi(argv[4]), qRgb(255, 0, 0));
            best = std::min(
                best,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::printf("%.3f %lld\n", best, static_cast<long long>(filled));
        return 0;
    }
    QGuiApplication app(argc, argv);
    if (command == "drawing") {
        drawing::DrawingDocument d = bench::DenseDrawing(300, 8, 30, 1200, 1400);
        if (argc > 3 && std::string(argv[3]) == "outlines") {
            d.clicks[0].clear();
        }
        drawing::SaveOptions options;
        options.colouringFrame = render::ColouringFrameHook(d);
        return drawing::WriteVtgFile(argv[2], d.saveText(options).text) ? 0 : 1;
    }
    if (command == "peak") {
        const int factor = std::atoi(argv[2]);
        drawing::DrawingDocument d = bench::DenseDrawing(300, 8, 30, 1200, 1400);
        const long before = peakKilobytes();
        const auto out = render::ExportRender(d, factor);
        if (!out) {
            return 1;
        }
        const double pixels = double(out->supersampled.width()) * out->supersampled.height();
        const double bytes = (peakKilobytes() - before) * 1024.0;
        std::printf("factor %d: supersampled %dx%d, peak growth %.1f MB, %.2f bytes per supersampled pixel\n",
                    factor, out->supersampled.width(), out->supersampled.height(), bytes / 1e6,
                    bytes / pixels);
        return 0;
    }
    std::fprintf(stderr, "unknown command\n");
    return 2;
}
