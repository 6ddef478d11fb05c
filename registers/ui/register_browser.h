#pragma once
// The register browser: the names, classes and communities views with the
// page of the current choice, and the plates display with its own three
// views, its plate of thumbnails and the detail strip. KORVANDEL makes it its
// main window's right side; S_QUAERO carries it on its pages.
//
// The index is loaded off the window thread; its steps are reported through
// `loadProgress` so that the host's loading window moves.

#include "registers/index/register_index.h"
#include "registers/index/register_index_loader.h"

#include "common/net/server_settings.h"

#include <QFutureWatcher>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace common {
class PageDisplay;
}

namespace registers {

class ClassesPanel;
class ClipboardGuard;
class CommunitiesPanel;
class ImageFetcher;
class NamesPanel;
using common::PageDisplay;
class PlateView;

enum class BrowserView { Names, Classes, Communities };

struct RegisterBrowserSettings {
    IndexVariant variant = IndexVariant::Encoded;
    common::ServerSettings server;
    // Thumbnails fetched at once.
    int parallelDownloads = 8;
};

class RegisterBrowser : public QWidget {
    Q_OBJECT
public:
    RegisterBrowser(RegisterBrowserSettings settings, QWidget* parent = nullptr);
    ~RegisterBrowser() override;

    // Starts loading the index off the window thread; `indexLoaded` follows.
    void loadIndex();
    bool loading() const { return loadWatcher_ != nullptr; }
    // Takes a loaded index: every list is refilled, the names view starts on
    // "Toutes les régions" and its first page is shown.
    void setIndex(IndexLoad load);
    const RegisterIndex& index() const { return *index_; }

    // The view buttons of the two displays.
    void showView(BrowserView view);
    BrowserView currentView() const { return view_; }
    // "Affichage planche" and "Retour".
    void showPlates();
    void showPages();
    bool platesActive() const { return platesActive_; }
    void showPlateView(BrowserView view);
    BrowserView currentPlateView() const { return plateView_; }

    // The line count of the names plates (6, 8 or 10).
    void setLineCount(int lines);
    int lineCount() const { return lineCount_; }
    void previousPlate();
    void nextPlate();

    // The two displays, for a host that shows them on pages of its own
    // (S_QUAERO's pages and plates); by default they share this widget.
    QWidget* pagesDisplay() const { return pagesDisplay_; }
    QWidget* platesDisplay() const { return platesDisplay_; }

    NamesPanel* namesPanel() const { return names_; }
    ClassesPanel* classesPanel() const { return classes_; }
    CommunitiesPanel* communitiesPanel() const { return communities_; }
    NamesPanel* plateNamesPanel() const { return plateNames_; }
    ClassesPanel* plateClassesPanel() const { return plateClasses_; }
    CommunitiesPanel* plateCommunitiesPanel() const { return plateCommunities_; }
    PageDisplay* pageDisplay() const { return pages_; }
    PlateView* plateView() const { return plate_; }
    QPushButton* previousPageButton() const { return previousPage_; }
    QPushButton* nextPageButton() const { return nextPage_; }
    QPushButton* previousPlateButton() const { return previousPlate_; }
    QPushButton* nextPlateButton() const { return nextPlate_; }
    QLabel* detailThumbnail() const { return detailThumbnail_; }
    QLabel* detailDrawing() const { return detailDrawing_; }
    QPlainTextEdit* detailText() const { return detailText_; }
    // The page address of the current view, on the data server.
    QUrl currentPageUrl() const;

    // The copy prevention shared with the host's other pages.
    ClipboardGuard* clipboardGuard() const { return guard_; }

signals:
    // Steps of the index loading (one or two each).
    void loadProgress(int steps);
    void indexLoaded();
    // Every thumbnail of the plate shown is placed, and its first drawing detailed.
    void plateBuilt();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildPagesDisplay();
    QWidget* buildPlatesDisplay();
    void showCurrentPage();
    void updatePageButtons();
    void rebuildPlate();
    void namePlateChosen(int position);
    void showDetail(std::size_t drawing, const QString& hint);
    void plateClicked(int item);

    RegisterBrowserSettings settings_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::shared_ptr<const common::ServerAccess> access_;
    std::shared_ptr<const RegisterIndex> index_;
    QFutureWatcher<IndexLoad>* loadWatcher_ = nullptr;
    ImageFetcher* fetcher_;
    ClipboardGuard* guard_;

    BrowserView view_ = BrowserView::Names;
    BrowserView plateView_ = BrowserView::Names;
    bool platesActive_ = false;
    int lineCount_ = 6;
    int plateColumns_ = 0;
    std::vector<std::uint32_t> plateDrawings_; // the drawings of the plate shown, in plate order
    std::size_t plateFirst_ = 0;               // position of its first drawing in the names list
    std::optional<std::size_t> detailAfterBuild_;
    unsigned detailGeneration_ = 0;

    QStackedWidget* displays_ = nullptr;
    QWidget* pagesDisplay_ = nullptr;
    QWidget* platesDisplay_ = nullptr;
    QStackedWidget* viewPanels_ = nullptr;
    QStackedWidget* plateViewPanels_ = nullptr;
    NamesPanel* names_ = nullptr;
    ClassesPanel* classes_ = nullptr;
    CommunitiesPanel* communities_ = nullptr;
    NamesPanel* plateNames_ = nullptr;
    ClassesPanel* plateClasses_ = nullptr;
    CommunitiesPanel* plateCommunities_ = nullptr;
    QPushButton* previousPage_ = nullptr;
    QPushButton* nextPage_ = nullptr;
    QWidget* namesPlateControls_ = nullptr;
    QComboBox* lineChooser_ = nullptr;
    QPushButton* previousPlate_ = nullptr;
    QPushButton* nextPlate_ = nullptr;
    PageDisplay* pages_ = nullptr;
    PlateView* plate_ = nullptr;
    QLabel* detailThumbnail_ = nullptr;
    QLabel* detailDrawing_ = nullptr;
    QPlainTextEdit* detailText_ = nullptr;
};

} // namespace registers
