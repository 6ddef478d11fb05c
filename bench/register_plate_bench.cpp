// The register browser's window work:
// - a names plate of 60 thumbnails (10 lines of 6) built from the HTTP sample
//   server until the last thumbnail is placed (target: at most 1 s), with the
//   window answering throughout: a 5-ms timer ticks in the event loop during
//   the build and the longest gap between its ticks is reported;
// - "Toutes les régions" chosen in the names lists with 200,000 names (the
//   name list fills through its model).
// Prints the figures; exits with 1 when the plate target is missed.
//
//   register_plate_bench [RUNS] [PARALLEL DOWNLOADS]

#include "registers/ui/choice_panels.h"
#include "registers/ui/image_fetcher.h"
#include "registers/ui/plate_view.h"

#include "registers/index/register_index_loader.h"
#include "registers/index/register_urls.h"

#include "common/net/server_settings.h"
#include "common/net/tests/sample_server_process.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace registers;

namespace {

// One build's outcome: elapsed milliseconds, longest gap between ticks in milliseconds, and the
// number of non-null cells.
struct PlateRun {
    double milliseconds = 0;
    double longestGap = 0;
    int placed = 0;
};

// Builds a 6-column, 10-line plate in a 900 x 600 view and runs a local event loop until the plate
// emits built or 20 s pass.
PlateRun BuildPlate(ImageFetcher& fetcher, const std::vector<PlateItem>& items) {
    PlateView plate(fetcher);
    plate.resize(900, 600);
    PlateRun run;
    QElapsedTimer clock;
    QEventLoop loop;
    QTimer ticker;
    ticker.setInterval(5);
    qint64 lastTick = 0;
    // Each 5-ms tick records the gap since the previous tick, the first measured from clock start
    // since lastTick is 0; a long gap means the build held up the event loop.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        run.longestGap = std::max(run.longestGap, (now - lastTick) / 1e6);
        lastTick = now;
    });
    QObject::connect(&plate, &PlateView::built, &loop, &QEventLoop::quit);
    // Safety timeout: if built never fires, the loop ends after 20 s and placed falls short of 60.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    clock.start();
    ticker.start();
    plate.build(items, 6, 10);
    // When the build has already ended on return, built has already fired, so the loop is skipped
    // rather than waiting for the timeout.
    if (plate.building()) {
        loop.exec();
    }
    run.milliseconds = clock.nsecsElapsed() / 1e6;
    const qint64 now = clock.nsecsElapsed();
    // Closes the last interval, so a stall after the final tick still counts.
    run.longestGap = std::max(run.longestGap, (now - lastTick) / 1e6);
    for (const QLabel* cell : plate.cells()) {
        run.placed += cell != nullptr ? 1 : 0;
    }
    return run;
}

// A synthetic index of `names` drawings over 10 regions of 9 registers.
RegisterIndex SyntheticIndex(std::size_t names) {
    // Region codes run R01 to R10 and register codes A01 to A90, register number r * 9 + g + 1;
    // drawing i goes to register i % 90, its key that register's code followed by LastDigits(i,
    // 10).
    RegisterIndex index;
    for (int r = 0; r < 10; ++r) {
        const std::string region = "R" + LastDigits(static_cast<unsigned>(r + 1), 2);
        index.regions.push_back({region, "Region " + std::to_string(r + 1)});
        for (int g = 0; g < 9; ++g) {
            const int number = r * 9 + g + 1;
            index.registers.push_back({region, "A" + LastDigits(static_cast<unsigned>(number), 2),
                                       "Registre " + std::to_string(number)});
        }
    }
    index.drawings.reserve(names);
    for (std::size_t i = 0; i < names; ++i) {
        const Register& reg = index.registers[i % index.registers.size()];
        index.drawings.push_back(
            {reg.regionCode, reg.code + LastDigits(i, 10), "Famille " + std::to_string(i), ""});
    }
    return index;
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed so the widgets run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Runs and parallel downloads are clamped to at least 1; defaults are 5 and 8.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int parallel = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;

    const std::string password = "banc-essai";
    SampleServerProcess server(common::BundledServerFolder().string(), "lecteur", password);
    if (!server.started()) {
        std::fprintf(stderr, "the sample server did not start\n");
        // Exit code 2 marks setup failures, distinct from 1 for a missed target.
        return 2;
    }
    common::ServerSettings settings;
    settings.site = server.url("");
    settings.donnees = server.url("");
    settings.utilisateur = "lecteur";
    settings.motdepasse = password;
    auto access = std::make_shared<const common::ServerAccess>(settings);
    // The real encoded index comes from the sample server; its first 60 drawings make the plate,
    // captioned 0 to 59.
    const IndexLoad load = LoadRegisterIndex(common::DataServerFetch(access), IndexVariant::Encoded);
    if (load.index.drawings.size() < 60) {
        std::fprintf(stderr, "the sample collection has %zu drawings, fewer than 60\n",
                     load.index.drawings.size());
        return 2;
    }
    std::vector<PlateItem> items;
    for (std::size_t i = 0; i < 60; ++i) {
        items.push_back({load.index.drawings[i].key, QString::number(i)});
    }

    bool ok = true;
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        // A new fetcher is built for each run, with its atomic flag starting false.
        ImageFetcher fetcher(common::DataServerFetch(access), std::make_shared<std::atomic<bool>>(false),
                             parallel);
        const PlateRun run = BuildPlate(fetcher, items);
        times.push_back(run.milliseconds);
        std::printf("plate of 60 thumbnails over HTTP: %.1f ms, %d placed, longest event-loop gap %.1f ms\n",
                    run.milliseconds, run.placed, run.longestGap);
        // Every run must place all 60 thumbnails within 1000 ms; the median below is printed only.
        ok = ok && run.placed == 60 && run.milliseconds <= 1000;
    }
    std::sort(times.begin(), times.end());
    // For an even count this takes the upper middle: with 4 runs, index 2.
    std::printf("plate median %.1f ms (target <= 1000 ms)\n", times[times.size() / 2]);

    const RegisterIndex big = SyntheticIndex(200'000);
    NamesPanel panel("NOMS", false);
    panel.setIndex(&big, kNamesPerPage);
    panel.show();
    // Region 1 first, so the timed call to 0 actually changes the filter; its time is printed but
    // does not affect the exit code.
    panel.chooseRegion(1);
    QElapsedTimer clock;
    clock.start();
    panel.chooseRegion(0);
    const double allRegions = clock.nsecsElapsed() / 1e6;
    std::printf("\"Toutes les r\xC3\xA9gions\" in the names lists: %d names in %.1f ms (target <= 50 ms)\n",
                panel.nameList()->count(), allRegions);
    return ok ? 0 : 1;
}
