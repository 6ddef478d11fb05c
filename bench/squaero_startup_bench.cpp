// S_QUAERO's start-up: from the creation of the main window until it shows
// itself with the caption "S_QUAERO" (database, register index and pages
// loaded, the pages built on the database as the program builds them), on a data server read through file://
// (the 1,000,000-family synthetic database made by bench/run.sh). The window thread must stay free meanwhile:
// a 5-ms timer ticks in the event loop and the longest gap between its ticks is reported. Target: at most 4
// s.
//
//   squaero_startup_bench SERVER_FOLDER [RUNS]
// Prints "startup <median s> families <count> longest gap <ms> peak <MiB>";
// exits with 1 when the target is missed or the database did not load.

#include "bench/squaero_bench_server.h"
#include "search/ui/shell/squaero_pages.h"
#include "search/ui/shell/squaero_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr double kTargetSeconds = 4.0;

struct Run {
    double seconds = 0;
    std::size_t families = 0;
    qint64 longestGapMs = 0;
    bool loaded = false;
};

Run StartOnce(const std::filesystem::path& server) {
    QTemporaryDir base;
    if (!PointDataServerAt(base.path(), server)) {
        return {};
    }

    Run run;
    QElapsedTimer gap;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { run.longestGapMs = std::max(run.longestGapMs, gap.restart()); });

    QElapsedTimer clock;
    clock.start();
    search::ui::SquaeroWindow window(base.path().toStdString());
    search::ui::SquaeroPages pages(window);
    QEventLoop loop;
    QObject::connect(&window, &search::ui::SquaeroWindow::startedUp, &loop, &QEventLoop::quit);
    if (window.startUp()) {
        return {};
    }
    gap.start();
    ticker.start();
    loop.exec();
    run.seconds = clock.nsecsElapsed() / 1e9;
    ticker.stop();
    run.families = window.database() != nullptr ? window.database()->familyCount() : 0;
    run.loaded = window.loadFailures().empty() && run.families > 0;
    return run;
}

} // namespace

int main(int argc, char** argv) {
    PrepareOffscreenApplication();
    QApplication app(argc, argv);
    if (!ServerFolderGiven(argc, "squaero_startup_bench DOSSIER_SERVEUR [PASSES]")) {
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::vector<double> seconds;
    Run last;
    for (int i = 0; i < runs; ++i) {
        last = StartOnce(argv[1]);
        if (!last.loaded) {
            std::fprintf(stderr, "la base n'a pas pu être chargée depuis %s\n", argv[1]);
            return 1;
        }
        seconds.push_back(last.seconds);
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("startup %.2f s (target %.1f s) families %zu longest gap %lld ms peak %.0f MiB\n", median,
                kTargetSeconds, last.families, static_cast<long long>(last.longestGapMs),
                usage.ru_maxrss / 1024.0);
    return median <= kTargetSeconds ? 0 : 1;
}
