/*
 * Builds a label, a memo and a button in a column. Enter in the memo or a click on the button
 * calls runSearch. runSearch turns the memo text into Windows-1252, makes simple criteria from it,
 * and hands them to the shared runner with no place codes, the same text serving as summary. The
 * button is disabled between the runner's started and finished signals. Because the runner is
 * shared, that also happens while a search of the assistant runs.
 */
#include "search/ui/assistant/simple_search_box.h"

#include "common/widgets/enter_key.h"
#include "common/widgets/lang_translate.h"
#include "search/query/criteria.h"
#include "search/ui/assistant/search_runner.h"
#include "search/ui/assistant/search_strings.h"
#include "search/ui/assistant/tagged_widget.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace squaero {
namespace {

// Entry numbers in the search program's table: the label's text and the button's caption, also
// stored as the widgets' tags.
enum Entry {
    kEntryTypeWords = 41,
    kEntrySimpleSearch = 42,
};

} // namespace

SimpleSearchBox::SimpleSearchBox(const search::ArmorialDb& db, SearchRunner& runner, QWidget* parent)
    : QWidget(parent), db_(db), runner_(runner) {
    setObjectName(QStringLiteral("SimpleSearchBox"));
    const auto& french = FrenchSearchStrings();
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("SimpleSearchMemo"));
    common::RunOnEnterKey(memo_, [this] { runSearch(); });
    // Tagged gives the button its "wc" name and its entry, so the window's translation pass can
    // replace the French caption.
    search_ = Tagged(new QPushButton(EntryQString(french, kEntrySimpleSearch), this),
                     QStringLiteral("wcSimpleSearch"), kEntrySimpleSearch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tagged(new QLabel(EntryQString(french, kEntryTypeWords), this),
                             QStringLiteral("wcSimpleSearchLabel"), kEntryTypeWords));
    layout->addWidget(memo_, 1);
    layout->addWidget(search_);
    connect(search_, &QPushButton::clicked, this, &SimpleSearchBox::runSearch);
    // Connected to the shared runner, so the button is disabled for any search, including one
    // launched from the assistant.
    connect(&runner_, &SearchRunner::started, this, [this] { search_->setEnabled(false); });
    connect(&runner_, &SearchRunner::finished, this, [this] { search_->setEnabled(true); });
}

void SimpleSearchBox::setSummary(const std::string& cp1252) {
    memo_->setPlainText(common::LangQString(cp1252));
}

void SimpleSearchBox::runSearch() {
    // Characters outside Windows-1252 become '?' before the criteria are built.
    const std::string text = ToCp1252(memo_->toPlainText());
    search::SearchCriteria criteria = search::SearchCriteria::Simple(db_, text);
    // The place codes are left empty and the raw text doubles as summary; the return value is not
    // checked, so a press during a running search does nothing.
    runner_.start(std::move(criteria), {}, text);
}

} // namespace squaero
