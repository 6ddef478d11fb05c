/*
 * Searches a drawing catalogue for the words typed in a memo and pages the hits as thumbnails.
 * runSearch converts the memo and runs SearchDrawings on a QtConcurrent worker while a progress
 * window reports; searchEnded takes the watcher's result, a vector of indices into the catalogue's
 * drawings. showPage turns one page of those indices into thumbnail paths for the grid and sets
 * the previous and next buttons, while a clicked cell or the first result fills the name, blazon
 * and, on the page variant, comment fields. One shared cancel flag reaches both the search and the
 * image downloads.
 */
#include "search/ui/drawings/drawing_search_panel.h"

#include "common/widgets/enter_key.h"
#include "search/drawings/drawing_search.h"
#include "search/drawings/thumbnail_pages.h"
#include "search/ui/assistant/progress_window.h"
#include "search/ui/assistant/search_strings.h"
#include "search/ui/assistant/tagged_widget.h"
#include "search/ui/drawings/thumbnail_grid.h"

#include "common/widgets/lang_translate.h"
#include "registers/ui/image_fetcher.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace squaero {
namespace {

// Search-string entries for the panel's texts and the tags of its controls.
enum Entry {
    kEntrySearch = 110,
    kEntryClear = 111,
    kEntryPrevious = 112,
    kEntryNext = 113,
    kEntryPageSize = 114,
    kEntryCriteria = 118,
    kEntryWordList = 119,
    kEntryName = 120,
    kEntryBlazon = 121,
    kEntryComment = 122,
    kEntryIndexing = 256,
};

// Thumbnails fetched at once.
constexpr int kParallelDownloads = 8;

// A size above zero shows as its number, so 20 gives "20"; any other size shows the all-results
// entry.
QString pageSizeText(int size, const common::LangStrings& strings) {
    return size > 0 ? QString::number(size) : EntryQString(strings, search::kAllResultsEntry);
}

// Builds the read-only boxes that show a drawing's blazon and comment.
QPlainTextEdit* readOnlyText(const QString& name, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// A null catalogue is replaced by an empty one, so catalogue_ is never null and its later
// dereferences need no check.
DrawingSearchPanel::DrawingSearchPanel(std::shared_ptr<const search::DrawingCatalogue> catalogue,
                                       common::ServerSettings server, DrawingSearchVariant variant,
                                       QWidget* parent)
    : QWidget(parent),
      catalogue_(catalogue ? std::move(catalogue) : std::make_shared<const search::DrawingCatalogue>()),
      variant_(variant), cancel_(std::make_shared<std::atomic<bool>>(false)) {
    setObjectName(variant_ == DrawingSearchVariant::Panel ? QStringLiteral("DrawingSearchPanel")
                                                          : QStringLiteral("DrawingSearchPage"));
    // The download options, the fetcher and each search share cancel_, so setting it once reaches
    // all of them.
    common::DownloadOptions options;
    options.cancel = cancel_;
    const auto access = std::make_shared<const common::ServerAccess>(std::move(server), options);
    // The fetcher has to exist before the grid, which is built on it.
    fetcher_ =
        new registers::ImageFetcher(common::DataServerFetch(access), cancel_, kParallelDownloads, this);
    progress_ = new ProgressWindow(this);
    const auto& french = FrenchSearchStrings();
    // Kept so that runSearch can title the progress window and setStrings can replace the caption.
    progressCaption_ = EntryQString(french, kEntryIndexing);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("DrawingWords"));
    common::RunOnEnterKey(memo_, [this] { runSearch(); });
    search_ = Tagged(new QPushButton(EntryQString(french, kEntrySearch), this),
                     QStringLiteral("wcLancerRecherche"), kEntrySearch);
    clear_ = Tagged(new QPushButton(EntryQString(french, kEntryClear), this),
                    QStringLiteral("wcInitialiserSaisie"), kEntryClear);
    previous_ = Tagged(new QPushButton(EntryQString(french, kEntryPrevious), this),
                       QStringLiteral("wcDessinsPrecedents"), kEntryPrevious);
    next_ = Tagged(new QPushButton(EntryQString(french, kEntryNext), this),
                   QStringLiteral("wcDessinsSuivants"), kEntryNext);
    pageSize_ = new QComboBox(this);
    pageSize_->setObjectName(QStringLiteral("DrawingPageSize"));
    // The combo's items follow kThumbnailPageSizes one to one; pageSize and setStrings index that
    // array with a combo row.
    for (const int size : search::kThumbnailPageSizes) {
        pageSize_->addItem(pageSizeText(size, french));
    }
    pageSize_->setCurrentIndex(static_cast<int>(search::kDefaultThumbnailPageSize));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("DrawingName"));
    name_->setReadOnly(true);
    blazon_ = readOnlyText(QStringLiteral("DrawingBlazon"), this);
    grid_ = new ThumbnailGrid(*fetcher_, this);
    // Only buildPage creates comment_, words_ and wordModel_; showFields and setCatalogue test
    // comment_ and wordModel_ against nullptr for the panel variant.
    if (variant_ == DrawingSearchVariant::Panel) {
        buildPanel();
    } else {
        buildPage();
    }
    // Search waits for text in the memo, and paging waits for results.
    search_->setEnabled(false);
    previous_->setEnabled(false);
    next_->setEnabled(false);

    connect(memo_, &QPlainTextEdit::textChanged, this, &DrawingSearchPanel::updateSearchButton);
    connect(search_, &QPushButton::clicked, this, &DrawingSearchPanel::runSearch);
    connect(clear_, &QPushButton::clicked, this, &DrawingSearchPanel::clearInput);
    connect(previous_, &QPushButton::clicked, this, &DrawingSearchPanel::previousPage);
    connect(next_, &QPushButton::clicked, this, &DrawingSearchPanel::nextPage);
    // A new page size moves every page boundary, so shown results start again at their first page.
    connect(pageSize_, &QComboBox::currentIndexChanged, this, [this] {
        if (!results_.empty()) {
            showPage(0);
        }
    });
    connect(grid_, &ThumbnailGrid::cellClicked, this, [this](int cell) {
        // Cells are numbered within the shown page: with the page's first at 40, cell 3 shows
        // result 43.
        const auto shown = search::ThumbnailPageOf(results_.size(), pageSize(), page_);
        showResult(shown.first + static_cast<std::size_t>(cell));
    });
    connect(&watcher_, &QFutureWatcherBase::finished, this, &DrawingSearchPanel::searchEnded);
    // Going through setCatalogue fills the page variant's word list and starts with no results.
    setCatalogue(catalogue_);
}

DrawingSearchPanel::~DrawingSearchPanel() {
    // The flag stops the worker and the downloads, the disconnect keeps searchEnded from running
    // on a panel being destroyed, and the wait keeps the worker from outliving the progress window
    // it reports to.
    cancel_->store(true);
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void DrawingSearchPanel::buildPanel() {
    auto* left = new QVBoxLayout;
    left->addWidget(memo_, 1);
    left->addWidget(search_);
    left->addWidget(clear_);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(Tagged(new QLabel(EntryQString(FrenchSearchStrings(), kEntryPageSize), this),
                              QStringLiteral("wcAffichage"), kEntryPageSize));
    sizeRow->addWidget(pageSize_, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(sizeRow);
    right->addWidget(previous_);
    right->addWidget(next_);
    right->addWidget(name_);
    right->addWidget(blazon_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(left);
    layout->addWidget(grid_, 1);
    layout->addLayout(right);
    // Fixed widths leave all the spare width to the thumbnail grid, the one item with stretch.
    memo_->setFixedWidth(200);
    blazon_->setFixedWidth(240);
}

void DrawingSearchPanel::buildPage() {
    const auto& french = FrenchSearchStrings();
    const auto label = [&](int entry, const char* name) {
        return Tagged(new QLabel(EntryQString(french, entry), this), QString::fromLatin1(name), entry);
    };
    comment_ = readOnlyText(QStringLiteral("DrawingComment"), this);
    wordModel_ = new QStringListModel(this);
    words_ = new QListView(this);
    words_->setObjectName(QStringLiteral("DrawingWordList"));
    words_->setModel(wordModel_);
    words_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    words_->setUniformItemSizes(true);
    // A single click on a word appends it to the memo.
    connect(words_, &QListView::clicked, this, &DrawingSearchPanel::appendWord);

    auto* left = new QVBoxLayout;
    left->addWidget(label(kEntryCriteria, "wcSaisieCriteres"));
    left->addWidget(memo_);
    left->addWidget(search_);
    left->addWidget(clear_);
    left->addWidget(label(kEntryWordList, "wcListeMots"));
    left->addWidget(words_, 1);
    memo_->setFixedHeight(90);

    auto* pager = new QHBoxLayout;
    pager->addWidget(label(kEntryPageSize, "wcAffichage"));
    pager->addWidget(pageSize_);
    pager->addStretch(1);
    pager->addWidget(previous_);
    pager->addWidget(next_);
    auto* middle = new QVBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addLayout(pager);

    auto* right = new QVBoxLayout;
    right->addWidget(label(kEntryName, "wcNomFamille"));
    right->addWidget(name_);
    right->addWidget(label(kEntryBlazon, "wcBlason"));
    right->addWidget(blazon_, 2);
    right->addWidget(label(kEntryComment, "wcCommentaire"));
    right->addWidget(comment_, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(middle, 1);
    layout->addLayout(right);
    // Fixed widths give all the spare width to the middle column with the grid and pager.
    memo_->setFixedWidth(260);
    words_->setFixedWidth(260);
    name_->setFixedWidth(280);
    blazon_->setFixedWidth(280);
    comment_->setFixedWidth(280);
}

void DrawingSearchPanel::setCatalogue(std::shared_ptr<const search::DrawingCatalogue> catalogue) {
    // A null catalogue leaves the current one in place.
    if (!catalogue) {
        return;
    }
    catalogue_ = std::move(catalogue);
    // Results are drawing numbers of the catalogue they were found in.
    clearResults();
    // Only the page variant has a word model to refill; the words keep the catalogue's order.
    if (wordModel_ != nullptr) {
        QStringList words;
        words.reserve(static_cast<qsizetype>(catalogue_->wordList.size()));
        for (const std::string& w : catalogue_->wordList) {
            words.append(common::LangQString(w));
        }
        wordModel_->setStringList(words);
    }
}

// Relabels the progress caption and each page-size item in the given strings, keeping the sizes
// and the current choice.
void DrawingSearchPanel::setStrings(const common::LangStrings& strings) {
    progressCaption_ = EntryQString(strings, kEntryIndexing);
    for (int i = 0; i < pageSize_->count(); ++i) {
        pageSize_->setItemText(
            i, pageSizeText(search::kThumbnailPageSizes[static_cast<std::size_t>(i)], strings));
    }
}

int DrawingSearchPanel::pageSize() const {
    // currentIndex is -1 on an empty combo; clamping to 0 keeps the array index in range.
    const int index = std::max(0, pageSize_->currentIndex());
    return search::kThumbnailPageSizes[static_cast<std::size_t>(index)];
}

void DrawingSearchPanel::updateSearchButton() {
    // Any text, even spaces alone, enables the search.
    search_->setEnabled(!memo_->toPlainText().isEmpty());
}

void DrawingSearchPanel::appendWord(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    // setPlainText replaces the whole contents, so the cursor is put back at the end; it also
    // fires textChanged, which enables the search button.
    memo_->setPlainText(memo_->toPlainText() + QLatin1Char(' ') + index.data().toString());
    memo_->moveCursor(QTextCursor::End);
}

void DrawingSearchPanel::runSearch() {
    // A request made while a search runs is ignored.
    if (searching()) {
        return;
    }
    // Enter never puts a line break in the memo; a pasted one parts two
    // words as a space would.
    QString typed = memo_->toPlainText();
    typed.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::string text = ToCp1252(typed);
    // Old results, page and thumbnails are dropped before the run, so nothing stale shows while it
    // works.
    results_.clear();
    page_ = 0;
    grid_->clear();
    previous_->setEnabled(false);
    next_->setEnabled(false);
    progress_->start();
    progress_->setWindowTitle(progressCaption_);
    emit searchStarted();
    // The worker holds its own share of the catalogue and of the cancel flag, so a catalogue
    // installed meanwhile stays alive until the worker ends; an exception ends the search with no
    // results.
    watcher_.setFuture(QtConcurrent::run(
        [catalogue = catalogue_, text = std::move(text), progress = progress_, stop = cancel_] {
            try {
                return search::SearchDrawings(
                    *catalogue, text,
                    [progress](std::size_t walked, std::size_t total) { progress->report(walked, total); },
                    stop.get());
            } catch (const std::exception&) {
                return std::vector<std::size_t>();
            }
        }));
    // Recorded for searchEnded, which drops results found in a catalogue that is no longer
    // installed.
    searchedCatalogue_ = catalogue_.get();
}

void DrawingSearchPanel::searchEnded() {
    // A catalogue installed while the search ran makes its numbers meaningless.
    results_ = searchedCatalogue_ == catalogue_.get() ? watcher_.result() : std::vector<std::size_t>();
    progress_->hide();
    // With no hits the fields are emptied; otherwise the first page is shown and the first result
    // fills the fields.
    if (results_.empty()) {
        showFields(nullptr);
    } else {
        showPage(0);
        showResult(0);
    }
    emit searchFinished();
}

void DrawingSearchPanel::showPage(std::size_t page) {
    // An index past the catalogue's drawings yields an empty path, so the grid still gets one cell
    // per result on the page.
    const search::ThumbnailPage shown = search::ThumbnailPageOf(results_.size(), pageSize(), page);
    std::vector<std::string> paths;
    paths.reserve(shown.end - shown.first);
    for (std::size_t i = shown.first; i < shown.end; ++i) {
        const std::size_t n = results_[i];
        paths.push_back(n < catalogue_->drawings.size()
                            ? search::DrawingThumbnailPath(catalogue_->drawings[n])
                            : std::string());
    }
    // page_ is set before the grid is filled so that a cell click maps through the page now shown.
    page_ = page;
    grid_->showThumbnails(paths);
    previous_->setEnabled(shown.previousEnabled);
    next_->setEnabled(shown.nextEnabled);
}

void DrawingSearchPanel::previousPage() {
    // On the first page nothing happens.
    if (page_ > 0) {
        showPage(page_ - 1);
    }
}

void DrawingSearchPanel::nextPage() {
    // Advances only when ThumbnailPageOf reports a next page for the current page size.
    if (search::ThumbnailPageOf(results_.size(), pageSize(), page_).nextEnabled) {
        showPage(page_ + 1);
    }
}

void DrawingSearchPanel::rebuildFirstPage() {
    // Without results nothing is redrawn.
    if (!results_.empty()) {
        showPage(0);
    }
}

void DrawingSearchPanel::showResult(std::size_t position) {
    // A position outside the results or a number past the drawings leaves the fields as they are.
    if (position < results_.size() && results_[position] < catalogue_->drawings.size()) {
        showFields(&catalogue_->drawings[results_[position]]);
    }
}

void DrawingSearchPanel::showFields(const search::DrawingEntry* drawing) {
    // A null drawing empties every field; the comment box exists only on the page variant.
    name_->setText(drawing ? common::LangQString(drawing->name) : QString());
    blazon_->setPlainText(drawing ? common::LangQString(drawing->blazon) : QString());
    if (comment_ != nullptr) {
        comment_->setPlainText(drawing ? common::LangQString(drawing->comment) : QString());
    }
}

void DrawingSearchPanel::clearInput() {
    // Clearing the memo fires textChanged, which disables the search button, before the results
    // go.
    memo_->clear();
    clearResults();
}

void DrawingSearchPanel::clearResults() {
    // Puts the panel back to its state before any search: no results, page 0, an empty grid and
    // empty fields, and both paging buttons off.
    results_.clear();
    page_ = 0;
    grid_->clear();
    showFields(nullptr);
    previous_->setEnabled(false);
    next_->setEnabled(false);
}

} // namespace squaero
