#pragma once
// Runs a search of the assistant or of the simple search box away from the
// window thread, with the progress window up, then shows the outcome's
// messages and hands the families found to the lists and results pages.
// One runner serves both, so only one search runs at a time.

#include "common/lang/lang_table.h"
#include "search/engine/search.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace squaero {

class ProgressWindow;

// Shows the messages of a search in order, each in its own box over `parent`:
// warnings for the refusals (entries 138, 144, 145), information otherwise.
void ShowSearchMessages(QWidget* parent, const std::vector<search::SearchMessage>& messages,
                        const common::LangStrings& strings);

class SearchRunner : public QObject {
    Q_OBJECT
public:
    // `window` is the parent of the progress window and of the message boxes.
    // `owner`, when given, holds the database, so that a search still
    // running when the window goes keeps it alive until it ends.
    SearchRunner(const search::ArmorialDb& db, QWidget* window,
                 std::shared_ptr<const search::ArmorialDb> owner = {});
    ~SearchRunner() override; // waits for a search still running

    void setStrings(const common::LangStrings& strings);
    const common::LangStrings& strings() const { return strings_; }

    bool busy() const { return busy_; }
    // Starts the search of `criteria` over the active place codes; the summary
    // goes with the families found. False (nothing started) while one runs.
    bool start(search::SearchCriteria criteria, std::vector<std::string> activeCodes, std::string summary);

    ProgressWindow* progressWindow() const { return progress_; }
    // The outcome of the last search that ended.
    const search::AssistantOutcome& lastOutcome() const { return outcome_; }

signals:
    // The search begins: the window disables its commands until finished().
    void started();
    // Families were found (in database order), with the summary of the search.
    void resultsFound(const std::string& summary, const search::FamilySet& families);
    // Nothing was found: the left list shows "Aucune famille" and the complete list.
    void nothingFound();
    // The search and its messages are over (after resultsFound or nothingFound).
    void finished();

private:
    void searchEnded();

    const search::ArmorialDb& db_;
    std::shared_ptr<const search::ArmorialDb> dbOwner_;
    QWidget* window_;
    ProgressWindow* progress_;
    QFutureWatcher<search::SearchOutcome> watcher_;
    common::LangStrings strings_;
    std::string summary_;
    search::AssistantOutcome outcome_;
    bool busy_ = false;
};

} // namespace squaero
