// Paging the complete family list at page size 5000 in the window, on a large
// armorial database (the 1,000,000-family synthetic one): "Noms suivants"
// clicked until the names of the new page are painted and the first one is
// selected (the detail pane fills off the window thread and is waited for
// outside the timing). Then "Noms précédents" back, and both again with only
// the smallest armorial ticked in the list's copy, so that every page walks
// over the families of the others.
// Prints the median and the longest step of each; exits with 1 when a median
// passes the 50 ms target.
//
//   family_list_paging_bench SERVER_FOLDER [PAGES]

#include "search/db/armorial_db_loader.h"
#include "search/ui/lists/family_list_panel.h"

#include "common/number_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QSignalSpy>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using search::ui::FamilyListPanel;

namespace {

constexpr double kTargetMs = 50;

struct Figures {
    double median = 0;
    double longest = 0;
    std::size_t steps = 0;
};

Figures figuresOf(std::vector<double> times) {
    Figures f;
    f.steps = times.size();
    if (times.empty()) {
        return f;
    }
    std::sort(times.begin(), times.end());
    f.median = times[times.size() / 2];
    f.longest = times.back();
    return f;
}

// Clicks `button` up to `pages` times while it is enabled; each step is timed
// from the click until the window has painted the new page.
Figures page(FamilyListPanel& list, QToolButton* button, int pages) {
    std::vector<double> times;
    for (int i = 0; i < pages && button->isEnabled(); ++i) {
        QSignalSpy details(&list, &FamilyListPanel::detailsShown);
        QElapsedTimer timer;
        timer.start();
        button->click();
        QApplication::processEvents(); // layout and paint of the names shown
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (details.isEmpty()) {
            details.wait(10000);
        }
        QApplication::processEvents(); // the detail pane laid out and painted, outside the step
    }
    return figuresOf(std::move(times));
}

// The same walk without the window: the list model alone.
Figures pageModel(const search::ArmorialDb& db, int pages) {
    search::FamilyListModel model(db);
    model.setPageSize(5000);
    model.showComplete(0);
    std::vector<double> times;
    for (int i = 0; i < pages && model.canNext(); ++i) {
        QElapsedTimer timer;
        timer.start();
        model.nextPage();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return figuresOf(std::move(times));
}

bool report(const char* what, const Figures& f) {
    std::printf("%-46s steps %4zu  median %7.2f ms  longest %7.2f ms\n", what, f.steps, f.median, f.longest);
    return f.steps == 0 || f.median <= kTargetMs;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage : family_list_paging_bench DOSSIER_SERVEUR [PAGES]\n");
        return 2;
    }
    const int pages = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    QElapsedTimer loadTimer;
    loadTimer.start();
    const search::ArmorialLoad load = search::LoadArmorialDb(search::FileSystemFetch(argv[1]));
    if (!load.failures.empty()) {
        for (const auto& failure : load.failures) {
            std::fprintf(stderr, "%s\n", search::LoadFailureText(failure).c_str());
        }
        return 1;
    }
    const search::ArmorialDb& db = *load.db;
    std::printf("load %.2f s, %zu families, %zu armorials\n", loadTimer.nsecsElapsed() / 1e9,
                db.familyCount(), db.armorials.size());

    report("model alone, Noms suivants, every armorial", pageModel(db, pages));

    FamilyListPanel list(db, search::ListSide::Left);
    list.resize(1200, 800);
    list.show();
    list.setNameListWidth(300);
    list.setPageSize(5000);
    QApplication::processEvents();

    bool met = true;
    met &= report("Noms suivants, every armorial", page(list, list.nextButton(), pages));
    met &= report("Noms précédents, every armorial", page(list, list.previousButton(), pages));

    // Only the armorial citing the fewest families stays ticked.
    auto& rows = list.armorials();
    const auto smallest = std::min_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return common::ParseInt32(a.count).value_or(0) < common::ParseInt32(b.count).value_or(0);
    });
    for (auto& row : rows) {
        row.state.assign(1, &row == &*smallest ? 'A' : 'P');
    }
    list.refillFromFirstPage();
    std::printf("one armorial: %s families\n", smallest->count.c_str());
    met &= report("Noms suivants, one armorial", page(list, list.nextButton(), pages));
    met &= report("Noms précédents, one armorial", page(list, list.previousButton(), pages));
    std::printf("target: median at most %.0f ms per page of 5000 names: %s\n", kTargetMs,
                met ? "met" : "MISSED");
    return met ? 0 : 1;
}
