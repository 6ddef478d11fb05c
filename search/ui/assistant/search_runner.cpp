/*
 * Runs one search at a time on a worker thread through QtConcurrent and watches it with a
 * QFutureWatcher. Back on the window thread it hides the progress window, builds the assistant
 * outcome with the summary kept by start(), shows the outcome's messages, and emits resultsFound
 * or nothingFound, then finished. start() sets busy_ and emits started before it launches the
 * worker, and searchEnded clears busy_ only at its end, so any start() in between returns false.
 * The worker reaches the database, the criteria and codes it owns, and the progress window's
 * report(). The destructor waits for the worker.
 */
#include "search/ui/assistant/search_runner.h"

#include "common/widgets/lang_translate.h"
#include "search/query/validation.h"
#include "search/ui/assistant/progress_window.h"
#include "search/ui/assistant/search_strings.h"

#include <QMessageBox>
#include <QtConcurrent/QtConcurrentRun>

namespace squaero {
namespace {

// Entry 0 of the strings is the title of every message box.
constexpr int kEntryProgram = 0;

// A message is a warning only when its first part carries one of the three refusal entries; a
// message with no parts is shown as information.
bool isWarning(const search::SearchMessage& message) {
    if (message.parts.empty()) {
        return false;
    }
    const int entry = message.parts.front().entry;
    return entry == search::kMessageNoPlace || entry == search::kMessageSameWord ||
           entry == search::kMessageNoArmorial;
}

} // namespace

// QMessageBox::warning and ::information are modal and return only when the box is closed, so the
// boxes appear one after another in the order of the vector.
void ShowSearchMessages(QWidget* parent, const std::vector<search::SearchMessage>& messages,
                        const common::LangStrings& strings) {
    for (const auto& message : messages) {
        const QString title = EntryQString(strings, kEntryProgram);
        const QString text = common::LangQString(search::MessageText(message, strings));
        if (isWarning(message)) {
            QMessageBox::warning(parent, title, text);
        } else {
            QMessageBox::information(parent, title, text);
        }
    }
}

// The progress window is a child of `window`, so Qt deletes it with the window. The watcher lives
// in this thread, so finished and searchEnded run on the window thread. The strings start as the
// French column.
SearchRunner::SearchRunner(const search::ArmorialDb& db, QWidget* window,
                           std::shared_ptr<const search::ArmorialDb> owner)
    : QObject(window), db_(db), dbOwner_(std::move(owner)), window_(window),
      progress_(new ProgressWindow(window)), strings_(FrenchSearchStrings()) {
    connect(&watcher_, &QFutureWatcher<search::SearchOutcome>::finished, this, &SearchRunner::searchEnded);
}

// Blocks until the worker's lambda has returned, so no search keeps calling report() or reading
// the database after the runner is gone.
SearchRunner::~SearchRunner() {
    watcher_.waitForFinished();
}

// The progress window takes the same strings, so its caption follows the chosen language.
void SearchRunner::setStrings(const common::LangStrings& strings) {
    strings_ = strings;
    progress_->setStrings(strings);
}

bool SearchRunner::start(search::SearchCriteria criteria, std::vector<std::string> activeCodes,
                         std::string summary) {
    // While a search runs, nothing is started and the caller gets false; busy_ is set before
    // started() is emitted, so a slot of started that calls start() is refused as well.
    if (busy_) {
        return false;
    }
    busy_ = true;
    summary_ = std::move(summary);
    emit started();
    progress_->start();
    // Copied into locals so the lambda captures the progress pointer and the database reference
    // rather than `this`; the copy of dbOwner_ keeps the database alive when an owner was given,
    // and criteria and codes are moved in so the worker owns them.
    ProgressWindow* progress = progress_;
    const search::ArmorialDb& db = db_;
    watcher_.setFuture(QtConcurrent::run(
        [&db, owner = dbOwner_, progress, criteria = std::move(criteria), codes = std::move(activeCodes)]() {
            try {
                return search::RunSearch(db, criteria, codes,
                                         [progress](std::size_t position, std::size_t total) {
                                             progress->report(position, total);
                                         });
            } catch (const std::exception&) {
                // Any std::exception from the search ends it with a default-built outcome instead
                // of escaping the worker thread.
                return search::SearchOutcome{}; // out of memory in a step: nothing found
            }
        }));
    return true;
}

void SearchRunner::searchEnded() {
    // Hidden first so the progress window, which stays above other windows, does not cover the
    // message boxes that follow.
    progress_->hide();
    // Reset so that no field of the previous search survives; the summary comes from the one
    // start() stored.
    outcome_ = search::AssistantOutcome{};
    outcome_.summary = summary_;
    outcome_.search = watcher_.result();
    const auto messages = search::AssistantMessages(outcome_);
    const auto& search = outcome_.search;
    // With families found, the lists are filled first and the messages come after them; otherwise
    // the messages come first. A Refused search emits neither resultsFound nor nothingFound, as
    // the refusal test checks.
    if (search.status == search::SearchOutcome::Status::Found && !search.results.empty()) {
        emit resultsFound(outcome_.summary, search.results);
        ShowSearchMessages(window_, messages, strings_); // the wildcard overflow, after the lists
    } else {
        ShowSearchMessages(window_, messages, strings_);
        if (search.status != search::SearchOutcome::Status::Refused) {
            emit nothingFound();
        }
    }
    // Cleared before finished() so that a slot of finished can start the next search.
    busy_ = false;
    emit finished();
}

} // namespace squaero
