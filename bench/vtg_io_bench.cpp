// Reading and writing a large drawing: the text parse with its decoding, and
// the save with its encoding, in bytes per second of the file.

#include "common/swap_alphabet.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "large_drawing.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

namespace {

// Page faults of the process so far: a read whose memory comes fresh from the
// system pays one for each page it fills, one that reuses freed memory none.
long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

drawing::SaveOptions saveOptions() {
    drawing::SaveOptions o;
    o.decimalSeparator = ',';
    return o;
}

void BM_WriteVtg(benchmark::State& state) {
    const drawing::DrawingDocument d = bench::LargeDrawing();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = drawing::EncodeVtgFile(d.saveText(saveOptions()).text);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WriteVtg)->Unit(benchmark::kMillisecond);

// Reads the large drawing's file again and again: its decoding and the parse
// of its text. With `freshMemory`, what each read freed is given back to the
// system before the next one (untimed), so that every read fills pages fresh
// from the system, as the first drawing a program opens does; without it, a
// read may reuse the pages the previous one freed, as the allocator decides.
void readVtg(benchmark::State& state, bool freshMemory) {
    const drawing::DrawingDocument d = bench::LargeDrawing();
    std::string file = drawing::EncodeVtgFile(d.saveText(saveOptions()).text);
    file.resize(file.size() - 2);
    drawing::ReadOptions options;
    options.placement = {400, 300};
    options.view = {1, 400, 300};
    const long faultsBefore = minorFaults();
    for (auto _ : state) {
        {
            const std::string text = common::SwapAlphabet(file, common::SwapDirection::Decode);
            const drawing::ReadResult r = drawing::ReadDocumentText(text, options);
            benchmark::DoNotOptimize(r.doc.layers.data());
        }
        if (freshMemory) {
            state.PauseTiming();
            malloc_trim(0);
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(file.size()) * state.iterations());
    state.counters["page_faults"] =
        static_cast<double>(minorFaults() - faultsBefore) / static_cast<double>(state.iterations());
}

void BM_ReadVtg(benchmark::State& state) {
    readVtg(state, false);
}
BENCHMARK(BM_ReadVtg)->Unit(benchmark::kMillisecond);

void BM_ReadVtgFreshMemory(benchmark::State& state) {
    readVtg(state, true);
}
BENCHMARK(BM_ReadVtgFreshMemory)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
