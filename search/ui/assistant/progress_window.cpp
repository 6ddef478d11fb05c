/*
 * Shows a small on-top, application-modal window with a "position / total" line and a bar of
 * kProgressSteps steps while a search runs. start() resets the counting state and shows the
 * window. report() then passes each position to ProgressSteps under `mutex_`, which drops reports
 * that arrive less than half a second apart. Only reports that are taken are queued to showSteps
 * through Qt's event loop, so the widgets are touched only on the window's own thread. This lets
 * report be called from a thread other than the window's.
 */
#include "search/ui/assistant/progress_window.h"

#include "search/ui/assistant/search_strings.h"

#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QVBoxLayout>

namespace squaero {
namespace {

// Entry number in the language table for the window title.
constexpr int kEntrySearching = 3;

} // namespace

ProgressWindow::ProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowModality(Qt::ApplicationModal);
    // Called before the label and bar exist, which works because setStrings sets only the title.
    setStrings(FrenchSearchStrings());
    figures_ = new QLabel(this);
    figures_->setAlignment(Qt::AlignCenter);
    bar_ = new QProgressBar(this);
    // The range 0 to kProgressSteps matches ProgressSteps::bar, which rises by one per report
    // taken and returns to 0 after reaching 20.
    bar_->setRange(0, kProgressSteps);
    bar_->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(figures_);
    layout->addWidget(bar_);
    setFixedSize(260, 80);
    showSteps(0, 0, 0);
    clock_.start();
}

void ProgressWindow::setStrings(const common::LangStrings& strings) {
    setWindowTitle(EntryQString(strings, kEntrySearching));
}

void ProgressWindow::start() {
    {
        std::lock_guard lock(mutex_);
        // A fresh ProgressSteps has shownAtMs -1, so the first report after start is always taken.
        steps_ = ProgressSteps{};
    }
    showSteps(0, 0, 0);
    show();
}

void ProgressWindow::report(std::size_t position, std::size_t total) {
    int bar = 0;
    {
        std::lock_guard lock(mutex_);
        // The time is read from `clock_`, started in the constructor, while the lock is held, so
        // two threads reporting at once cannot both pass the half-second test.
        if (!steps_.report(position, total, clock_.elapsed())) {
            return;
        }
        bar = steps_.bar;
    }
    // Captures the values by copy and queues the call, so showSteps runs later on the window's
    // thread, after this call has returned.
    QMetaObject::invokeMethod(
        this, [this, position, total, bar] { showSteps(position, total, bar); }, Qt::QueuedConnection);
}

void ProgressWindow::showSteps(std::size_t position, std::size_t total, int bar) {
    figures_->setText(QStringLiteral("%1 / %2").arg(position).arg(total));
    bar_->setValue(bar);
}

QString ProgressWindow::figuresText() const {
    return figures_->text();
}

int ProgressWindow::barValue() const {
    return bar_->value();
}

} // namespace squaero
