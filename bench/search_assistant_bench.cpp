// The search assistant on the 1,000,000-family synthetic database: one
// keystroke in a word page's type-ahead field until the word list has moved
// and been repainted (target: at most 10 ms), on the blazon words, the motto
// words, the family-name words and the comment words.
//
//   search_assistant_bench --server=DIR [benchmark options]
//
// DIR holds integral/squaero/bases/ (bench/run.sh makes it with sqr-synth
// and sqr-build); SQR_BENCH_SERVER may give it instead.

#include "search/db/armorial_db_loader.h"
#include "search/ui/assistant/assistant_page.h"
#include "search/ui/assistant/search_runner.h"
#include "search/ui/assistant/word_page.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using squaero::Criterion;

std::string serverFolder;

// The assistant shown in a window, over the database loaded once.
struct Assistant {
    std::unique_ptr<search::ArmorialDb> db;
    std::unique_ptr<QWidget> window;
    squaero::SearchRunner* runner = nullptr;
    squaero::AssistantPage* page = nullptr;
};

Assistant& assistant() {
    static Assistant a = [] {
        Assistant made;
        auto load = search::LoadArmorialDb(search::FileSystemFetch(serverFolder));
        for (const auto& failure : load.failures) {
            std::cerr << search::LoadFailureText(failure) << '\n';
        }
        made.db = std::move(load.db);
        made.window = std::make_unique<QWidget>();
        made.runner = new squaero::SearchRunner(*made.db, made.window.get());
        made.page = new squaero::AssistantPage(*made.db, *made.runner, made.window.get());
        auto* layout = new QVBoxLayout(made.window.get());
        layout->addWidget(made.page);
        made.window->resize(1280, 900);
        made.window->show();
        QApplication::processEvents();
        return made;
    }();
    return a;
}

// The first letters of words spread over the list: typing them moves the list
// from one end of it to the other.
std::vector<QString> typedWords(const QAbstractItemModel& model) {
    std::vector<QString> words;
    const int rows = model.rowCount();
    for (int k = 1; k <= 7 && rows > 0; ++k) {
        QString word;
        for (const QChar c : model.index(rows * k / 8, 0).data().toString()) {
            if (c.isLetter()) {
                word += c;
            }
            if (word.size() == 4) {
                break;
            }
        }
        if (!word.isEmpty()) {
            words.push_back(word);
        }
    }
    return words;
}

void typeKey(QWidget* field, QChar c) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &release);
}

void BM_TypeAheadKeystroke(benchmark::State& state, Criterion criterion) {
    Assistant& a = assistant();
    a.page->openPage(criterion);
    squaero::WordPage* page = a.page->wordPage(criterion);
    const std::vector<QString> words = typedWords(*page->list()->model());
    if (words.empty()) {
        state.SkipWithError("liste de mots vide");
        return;
    }
    QApplication::processEvents();
    std::size_t word = 0;
    qsizetype letter = 0;
    std::int64_t moves = 0;
    for (auto _ : state) {
        if (letter == words[word].size()) {
            state.PauseTiming();
            page->field()->clear();
            word = (word + 1) % words.size();
            letter = 0;
            state.ResumeTiming();
        }
        const int before = page->currentRow();
        typeKey(page->field(), words[word][letter++]);
        QApplication::processEvents(); // the list repainted where it moved
        moves += page->currentRow() != before ? 1 : 0;
    }
    state.counters["mots"] = static_cast<double>(page->list()->model()->rowCount());
    state.counters["deplacements"] = static_cast<double>(moves);
}

BENCHMARK_CAPTURE(BM_TypeAheadKeystroke, blason, Criterion::Blazon)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypeAheadKeystroke, devise, Criterion::Mottos)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypeAheadKeystroke, nom, Criterion::Names)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypeAheadKeystroke, commentaire, Criterion::Comments)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (const char* folder = std::getenv("SQR_BENCH_SERVER")) {
        serverFolder = folder;
    }
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--server=", 9) == 0) {
            serverFolder = argv[i] + 9;
        } else {
            args.push_back(argv[i]);
        }
    }
    if (serverFolder.empty()) {
        std::cerr << "usage : search_assistant_bench --server=DOSSIER_SERVEUR\n";
        return 2;
    }
    int count = static_cast<int>(args.size());
    QApplication app(count, args.data());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
