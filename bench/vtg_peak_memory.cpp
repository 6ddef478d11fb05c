// Peak memory of reading a large drawing file, as a multiple of its size.
//   vtg_peak_memory generate FILE   writes the large drawing
//   vtg_peak_memory read FILE       reads it and prints the peak growth
// Run the two in separate processes so the reading starts from a clean heap.

#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "large_drawing.h"
#include "process_memory.h"

#include <cstdio>
#include <filesystem>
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: vtg_peak_memory generate|read FILE\n");
        return 2;
    }
    const std::string mode = argv[1];
    const std::filesystem::path file = argv[2];
    if (mode == "generate") {
        drawing::SaveOptions o;
        o.decimalSeparator = ',';
        return drawing::WriteVtgFile(file, bench::LargeDrawing().saveText(o).text) ? 0 : 1;
    }
    const long before = bench::ResidentKilobytes();
    drawing::ReadOptions options;
    options.placement = {400, 300};
    options.view = {1, 400, 300};
    const auto text = drawing::ReadVtgText(file);
    if (!text) {
        return 1;
    }
    const drawing::ReadResult r = drawing::ReadDocumentText(*text, options);
    const double fileMb = std::filesystem::file_size(file) / 1e6;
    const double peakMb = (peakKilobytes() - before) * 1024 / 1e6;
    std::printf("file %.1f MB, layers %zu, peak growth %.1f MB, ratio %.2f\n", fileMb, r.doc.layers.size(),
                peakMb, peakMb / fileMb);
    return 0;
}
