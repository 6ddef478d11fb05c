// S_QUAERO's "Valider la recherche" for a common blazon word on the
// 1,000,000-family synthetic database read through file://: the program's
// window and pages as main() builds them, the word typed in the assistant's
// blazon page, then each run timed from the click on "Valider la recherche"
// until the left list shows the first page of the results (the search off
// the window thread, the lists filled, the page painted). Target: at most
// 100 ms.
//
//   squaero_search_bench SERVER_FOLDER [WORD] [RUNS]
// Prints the median and the longest run and the number of families found;
// exits with 1 when the median passes the target or nothing was found.

#include "bench/squaero_bench_server.h"
#include "search/ui/assistant/assistant_page.h"
#include "search/ui/assistant/search_runner.h"
#include "search/ui/assistant/word_page.h"
#include "search/ui/lists/family_list_panel.h"
#include "search/ui/lists/family_lists_page.h"
#include "search/ui/lists/results_page.h"
#include "search/ui/shell/squaero_pages.h"
#include "search/ui/shell/squaero_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using search::ui::SquaeroPages;
using search::ui::SquaeroWindow;

namespace {

constexpr double kTargetMs = 100;

// Waits for `signal` of `sender` (or 60 s).
template <typename Sender, typename Signal> void WaitFor(Sender* sender, Signal signal) {
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    PrepareOffscreenApplication();
    QApplication app(argc, argv);
    if (!ServerFolderGiven(argc, "squaero_search_bench DOSSIER_SERVEUR [MOT] [PASSES]")) {
        return 2;
    }
    const QString word = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("azur");
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;

    QTemporaryDir base;
    if (!PointDataServerAt(base.path(), argv[1])) {
        return 1;
    }
    SquaeroWindow window(base.path().toStdString());
    SquaeroPages pages(window);
    if (window.startUp()) {
        return 1;
    }
    WaitFor(&window, &SquaeroWindow::startedUp);
    if (!window.started() || pages.assistant() == nullptr || !window.loadFailures().empty()) {
        std::fprintf(stderr, "la base n'a pas pu être chargée depuis %s\n", argv[1]);
        return 1;
    }
    // A message box would stop the run: answered at once, and counted.
    int messages = 0;
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++messages;
            box->accept();
        }
    });
    answer.start();

    squaero::AssistantPage* assistant = pages.assistant();
    window.run(search::ui::Command::Assistant);
    assistant->criterionBox(squaero::Criterion::Blazon)->setChecked(true);
    assistant->wordPage(squaero::Criterion::Blazon)->memo()->setPlainText(word);
    QApplication::processEvents();

    search::ui::FamilyListPanel* left = pages.lists()->list(search::ListSide::Left);
    std::vector<double> times;
    std::size_t found = 0;
    for (int i = 0; i < runs; ++i) {
        window.run(search::ui::Command::Assistant);
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        assistant->validateButton()->click();
        WaitFor(pages.runner(), &squaero::SearchRunner::finished);
        QApplication::processEvents(); // the left list's first page laid out and painted
        times.push_back(clock.nsecsElapsed() / 1e6);
        found = pages.lists()->results().size();
        if (left->nameList()->model()->rowCount() == 0) {
            std::fprintf(stderr, "la liste gauche est vide\n");
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("Valider la recherche \"%s\": %zu families of %zu, runs %d, median %.1f ms, longest %.1f ms "
                "(target %.0f ms), messages %d\n",
                word.toLocal8Bit().constData(), found, window.database()->familyCount(), runs, median,
                times.back(), kTargetMs, messages);
    return found > 0 && median <= kTargetMs ? 0 : 1;
}
