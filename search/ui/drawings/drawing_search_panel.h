#pragma once
// The drawing search, in its two places: the panel of the lists page
// ("Recherche sur les dessins exemples de l'AGF") and the page "Recherche sur
// dessins", which also shows the drawing's comment and offers the catalogue's
// word list. Each keeps its own results, page size, page and fields.
//
// The search runs off the window thread behind the progress window; the host
// disables its toolbar between `searchStarted` and `searchFinished`. The
// thumbnails of a page are fetched off the window thread from the data
// server's register collection.

#include "search/drawings/drawing_catalogue.h"

#include "common/lang/lang_table.h"
#include "common/net/server_settings.h"

#include <QFutureWatcher>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;

namespace registers {
class ImageFetcher;
}

namespace squaero {

class ProgressWindow;
class ThumbnailGrid;

enum class DrawingSearchVariant {
    Panel, // the lists page's panel: words, name and blazon
    Page,  // the page: also the word list and the comment
};

class DrawingSearchPanel : public QWidget {
    Q_OBJECT
public:
    // `catalogue` may be empty until the start-up has loaded it (setCatalogue).
    DrawingSearchPanel(std::shared_ptr<const search::DrawingCatalogue> catalogue,
                       common::ServerSettings server, DrawingSearchVariant variant,
                       QWidget* parent = nullptr);
    ~DrawingSearchPanel() override; // waits for a search still running

    // The catalogue searched (and, on the page, whose words are listed).
    void setCatalogue(std::shared_ptr<const search::DrawingCatalogue> catalogue);
    // The chosen language: "Tous" of the page sizes and the progress caption;
    // the captions of the tagged controls follow the window's translation.
    void setStrings(const common::LangStrings& strings);

    DrawingSearchVariant variant() const { return variant_; }
    bool searching() const { return watcher_.isRunning(); }
    // The drawings found, in the order of the numbers' texts.
    const std::vector<std::size_t>& results() const { return results_; }
    std::size_t page() const { return page_; }
    // Results a page: 0 for "Tous".
    int pageSize() const;

    QPlainTextEdit* memo() const { return memo_; }
    QPushButton* searchButton() const { return search_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QComboBox* pageSizeBox() const { return pageSize_; }
    QLineEdit* nameField() const { return name_; }
    QPlainTextEdit* blazonField() const { return blazon_; }
    // The page's comment field and word list; null on the panel.
    QPlainTextEdit* commentField() const { return comment_; }
    QListView* wordList() const { return words_; }
    ThumbnailGrid* thumbnails() const { return grid_; }
    ProgressWindow* progressWindow() const { return progress_; }

public slots:
    // "Lancer la recherche" (and Enter in the memo).
    void runSearch();
    // "Initialiser la zone de saisie": memo, thumbnails, results and fields emptied.
    void clearInput();
    // "Dessins précédents" / "Dessins suivants".
    void previousPage();
    void nextPage();
    // After a resize of the window: page 0 again, in the columns of the new width.
    void rebuildFirstPage();
    // The fields of a drawing found, by its position in the results.
    void showResult(std::size_t position);

signals:
    void searchStarted();
    void searchFinished();

private:
    void buildPanel();
    void buildPage();
    void showPage(std::size_t page);
    void searchEnded();
    void showFields(const search::DrawingEntry* drawing);
    // No results: thumbnails, fields and paging emptied.
    void clearResults();
    void updateSearchButton();
    void appendWord(const QModelIndex& index);

    std::shared_ptr<const search::DrawingCatalogue> catalogue_;
    DrawingSearchVariant variant_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    registers::ImageFetcher* fetcher_;
    ProgressWindow* progress_;
    QFutureWatcher<std::vector<std::size_t>> watcher_;
    const search::DrawingCatalogue* searchedCatalogue_ = nullptr;
    QString progressCaption_;

    QPlainTextEdit* memo_;
    QPushButton* search_;
    QPushButton* clear_;
    QPushButton* previous_;
    QPushButton* next_;
    QComboBox* pageSize_;
    QLineEdit* name_;
    QPlainTextEdit* blazon_;
    QPlainTextEdit* comment_ = nullptr;
    QListView* words_ = nullptr;
    QStringListModel* wordModel_ = nullptr;
    ThumbnailGrid* grid_;

    std::vector<std::size_t> results_;
    std::size_t page_ = 0;
};

} // namespace squaero
