// The register browser's index on a synthetic collection of 200,000 names
// (10 regions, 90 registers, communities and classes): loading the seven
// encoded files (target: at most 1 s and 200 MB peak), and choosing
// "Toutes les régions" with 200,000 names in the names list (target: at most
// 50 ms). Prints the figures; exits with 1 when a target is missed.
//
//   register_index_bench [NAMES]

#include "common/swap_alphabet.h"
#include "registers/index/classes_view.h"
#include "registers/index/communities_view.h"
#include "registers/index/names_view.h"
#include "registers/index/register_index_loader.h"
#include "registers/index/register_urls.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed time as fractional milliseconds on the monotonic clock.
double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A running peak that never decreases; the code treats ru_maxrss as kilobytes, dividing by 1024
// for the MB figures.
long peakRssKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Each line is encoded with SwapAlphabet and ended by CRLF, matching the encoded variant the
// loader is asked for.
void addLine(std::string& text, const std::string& line) {
    text += common::SwapAlphabet(line, common::SwapDirection::Encode);
    text += "\r\n";
}

// The seven encoded files of a collection of `names` drawings.
std::map<std::string, std::string> syntheticCollection(int names) {
    using registers::IndexFile;
    // Keys each file by its encoded-variant path; the fetch lambda in main looks up these same
    // keys.
    const auto path = [](IndexFile f) {
        return registers::IndexFilePath(f, registers::IndexVariant::Encoded);
    };
    std::map<std::string, std::string> files;
    constexpr int kRegions = 10, kRegisters = 90;
    const std::string sep(1, registers::kFieldSeparator);
    for (int r = 1; r <= kRegions; ++r) {
        addLine(files[path(IndexFile::Regions)],
                "R" + registers::LastDigits(r, 2) + "R\xE9gion " + std::to_string(r));
    }
    // Register g belongs to region (g - 1) % 10 + 1, so g = 23 goes to region 3 and each region
    // owns 9 of the 90 registers.
    for (int g = 1; g <= kRegisters; ++g) {
        addLine(files[path(IndexFile::Registers)],
                "R" + registers::LastDigits((g - 1) % kRegions + 1, 2) + "G" + registers::LastDigits(g, 2) +
                    "Registre de la g\xE9n\xE9ralit\xE9 " + std::to_string(g));
    }
    std::string& n3 = files[path(IndexFile::Names)];
    std::string& o2 = files[path(IndexFile::CommunityPlates)];
    std::string& l2 = files[path(IndexFile::ClassPlates)];
    // About 60 bytes per name line are reserved up front so the multi-megabyte names text is not
    // regrown while appending.
    n3.reserve(static_cast<std::size_t>(names) * 60);
    for (int i = 0; i < names; ++i) {
        // Name i falls in register i % 90 + 1, spreading names evenly; every third name carries a
        // complement after the separator, the others an empty field.
        const int g = i % kRegisters + 1;
        addLine(n3, "R" + registers::LastDigits((g - 1) % kRegions + 1, 2) + "G" +
                        registers::LastDigits(g, 2) + registers::LastDigits(i, 10) + "Famille de Saint-" +
                        std::to_string(i * 7919 % 100000) + sep +
                        (i % 3 == 0 ? "seigneur de Kerv\xE9nou" : ""));
        // One community line and one class line per name: flag 1 on every 50th and every 40th name
        // respectively, then the 1-based name number.
        addLine(o2, (i % 50 == 0 ? "1" : "0") + sep + std::to_string(i + 1));
        addLine(l2, (i % 40 == 0 ? "1" : "0") + sep + std::to_string(i + 1));
    }
    // 2,000 community and class lines whose fields repeat with different periods (60, 17, 30, 170,
    // 7, 5, 3, 11), giving each column its own number of distinct values.
    for (int c = 0; c < 2000; ++c) {
        addLine(files[path(IndexFile::Communities)], "Communaut\xE9 " + std::to_string(c % 60) + sep +
                                                         "Rubrique " + std::to_string(c % 17) + sep +
                                                         "Ville " + std::to_string(c));
        addLine(files[path(IndexFile::Classes)],
                "Classe " + std::to_string(c % 30) + sep + "Sous-classe " + std::to_string(c % 170) + sep +
                    "Champ " + std::to_string(c % 7) + sep + "Tri " + std::to_string(c % 5) + sep + "Tri " +
                    std::to_string(c % 3) + sep + "Tri " + std::to_string(c % 11));
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    const int names = argc > 1 ? std::atoi(argv[1]) : 200000;
    const auto files = syntheticCollection(names);
    std::size_t bytes = 0;
    for (const auto& [path, text] : files) {
        bytes += text.size();
    }
    // Read after the files are built, so the printout separates the collection's own memory from
    // the loader's growth; the later peaks include both.
    const long rssBefore = peakRssKilobytes();

    auto start = Clock::now();
    int steps = 0;
    // The fetch lambda answers from the map and returns nullopt for any path not built; the
    // progress callback counts its calls into steps.
    const registers::IndexLoad load = registers::LoadRegisterIndex(
        [&files](const std::string& path) -> common::Fetched {
            const auto it = files.find(path);
            return it == files.end() ? common::Fetched(std::nullopt) : common::Fetched(it->second);
        },
        registers::IndexVariant::Encoded, [&steps](registers::IndexFile) { ++steps; });
    const double loadMs = millisecondsSince(start);
    const long rssAfterLoad = peakRssKilobytes();

    start = Clock::now();
    registers::NamesView view(load.index);
    registers::ClassesView classes(load.index);
    registers::CommunitiesView communities(load.index);
    const double viewsMs = millisecondsSince(start);

    // Region 3 is chosen first so that the timed switch to 0 (all regions) starts from a filtered
    // list.
    view.chooseRegion(3);
    start = Clock::now();
    view.chooseRegion(0);
    const double allRegionsMs = millisecondsSince(start);

    // What a list widget filled eagerly would cost: every name's text.
    start = Clock::now();
    std::vector<std::string> labels;
    labels.reserve(view.nameCount());
    for (std::size_t i = 0; i < view.nameCount(); ++i) {
        const registers::Drawing& d = view.nameAt(i);
        // The complement is joined with ", " only when it is not empty.
        labels.push_back(d.complement.empty() ? d.name : d.name + ", " + d.complement);
    }
    const double labelsMs = millisecondsSince(start);

    start = Clock::now();
    // Region 5 then register 4, timed for comparison with the all-regions switch.
    view.chooseRegion(5);
    view.chooseRegister(4);
    const double oneRegisterMs = millisecondsSince(start);

    const long peak = peakRssKilobytes();
    std::printf("register index: %d names, %zu bytes of index files, %d steps, %zu issues\n",
                static_cast<int>(load.index.drawings.size()), bytes, steps, load.issues.size());
    std::printf("  load:                      %8.1f ms (target <= 1000 ms)\n", loadMs);
    std::printf(
        "  peak RSS after load:       %8.1f MB (files in memory before load: %.1f MB; target <= 200 MB)\n",
        rssAfterLoad / 1024.0, rssBefore / 1024.0);
    std::printf("  three views at start:      %8.1f ms\n", viewsMs);
    std::printf("  \"Toutes les regions\":      %8.2f ms, %zu names (target <= 50 ms)\n", allRegionsMs,
                static_cast<std::size_t>(names));
    std::printf("  texts of all those names:  %8.2f ms\n", labelsMs);
    std::printf("  one region, one register:  %8.2f ms, %zu names\n", oneRegisterMs, view.nameCount());
    std::printf("  peak RSS:                  %8.1f MB\n", peak / 1024.0);
    // Only load time, overall peak RSS (200 * 1024 KB) and the all-regions switch decide the exit
    // code; the other figures are reported only.
    const bool ok = loadMs <= 1000 && peak <= 200 * 1024 && allRegionsMs <= 50;
    return ok ? 0 : 1;
}
