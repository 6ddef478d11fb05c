#pragma once
// The small window shown while a search runs: "n / t" and a bar of 20 steps,
// above the other windows and without border icons. The search reports from
// its own thread; the window takes at most one report every half second.

#include "common/lang/lang_table.h"
#include "search/ui/assistant/progress_steps.h"

#include <QElapsedTimer>
#include <QWidget>

#include <mutex>

class QLabel;
class QProgressBar;

namespace squaero {

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    // Callable from any thread: records the position reached and the length
    // of the list; the window shows it when its half second has come.
    void report(std::size_t position, std::size_t total);
    // The caption "Recherche en cours......" (entry 3) in the chosen language.
    void setStrings(const common::LangStrings& strings);
    // Starts a new search: figures and bar back to 0, then shows the window.
    void start();

    QString figuresText() const;
    int barValue() const;

private:
    void showSteps(std::size_t position, std::size_t total, int bar);

    QLabel* figures_;
    QProgressBar* bar_;
    std::mutex mutex_;
    ProgressSteps steps_;
    QElapsedTimer clock_;
};

} // namespace squaero
