/*
 * Builds the register browser: two stacked displays, one of web pages and one of plates, each
 * offering the Names, Classes and Communities views over a shared RegisterIndex. Choices in the
 * page-side panels load the matching page URL into pages_. Choices in the plate-side panels
 * rebuild the plate through PlateView, and a clicked thumbnail has its thumbnail and full drawing
 * fetched into the detail strip. loadIndex reads the index on a worker thread, sending progress as
 * queued loadProgress signals, and setIndex then points every panel at the new index; one cancel
 * flag is shared by the server access, the image fetcher and the destructor, which raises it and
 * waits for the loader.
 */
#include "registers/ui/register_browser.h"

#include "common/web/page_display.h"
#include "registers/index/plate_layout.h"
#include "registers/index/register_urls.h"
#include "registers/ui/choice_panels.h"
#include "registers/ui/clipboard_guard.h"
#include "registers/ui/image_fetcher.h"
#include "registers/ui/plate_view.h"

#include "common/cp1252.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace registers {
namespace {

// The caption order matches BrowserView's Names, Classes, Communities, which ViewButtons pairs by
// position.
const char* const kViewCaptions[] = {"Régions / Registres / Noms", "Classements", "Personnes morales"};
const char* const kNamesTitle = "NOMS - REGISTRES A. G. FRANCE";
const char* const kClassesTitle = "CLASSES - REGISTRES A. G. FRANCE";
const char* const kCommunitiesTitle = "COMMUNAUTES - REGISTRES A. G. FRANCE";

// The names file is the large one: it moves the loading bar by two.
int StepsOf(IndexFile file) {
    return file == IndexFile::Names ? 2 : 1;
}

QString FromCp1252(const std::string& text) {
    return QString::fromStdString(common::Cp1252ToUtf8(text));
}

// The three view buttons of a display, calling `show` with their view.
QHBoxLayout* ViewButtons(QWidget* parent, const std::function<void(BrowserView)>& show) {
    auto* row = new QHBoxLayout;
    const BrowserView views[] = {BrowserView::Names, BrowserView::Classes, BrowserView::Communities};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(kViewCaptions[i], parent);
        // The connection's context is parent, so it ends with the display; the lambda holds its
        // own copy of show.
        QObject::connect(button, &QPushButton::clicked, parent, [show, view = views[i]] { show(view); });
        row->addWidget(button);
    }
    return row;
}

} // namespace

RegisterBrowser::RegisterBrowser(RegisterBrowserSettings settings, QWidget* parent)
    : QWidget(parent), settings_(std::move(settings)), cancel_(std::make_shared<std::atomic<bool>>(false)),
      index_(std::make_shared<RegisterIndex>()), guard_(new ClipboardGuard(this)) {
    common::DownloadOptions options;
    options.cancel = cancel_;
    access_ = std::make_shared<const common::ServerAccess>(settings_.server, options);
    // The fetcher is made before buildPlatesDisplay, which hands *fetcher_ to the PlateView.
    fetcher_ = new ImageFetcher(common::DataServerFetch(access_), cancel_, settings_.parallelDownloads, this);

    displays_ = new QStackedWidget(this);
    pagesDisplay_ = buildPagesDisplay();
    platesDisplay_ = buildPlatesDisplay();
    // Stack order: the pages display first, shown at start, then the plates display.
    displays_->addWidget(pagesDisplay_);
    displays_->addWidget(platesDisplay_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(displays_);
    // Only pages_ is hooked here; KorvandelWindow hooks its left pages to the same guard.
    connect(pages_, &PageDisplay::navigated, guard_, &ClipboardGuard::afterNavigation);
    // An empty load sets up every panel and an empty plate, and through showView it loads the
    // first all-names page before any index has arrived; platesActive_ is still false, so no plate
    // is built.
    setIndex({});
}

RegisterBrowser::~RegisterBrowser() {
    cancel_->store(true);
    if (loadWatcher_ != nullptr) {
        // Disconnected before the wait so the finished handler does not run on a browser being
        // destroyed; the raised cancel flag shortens the wait.
        loadWatcher_->disconnect(this);
        loadWatcher_->waitForFinished();
    }
}

QWidget* RegisterBrowser::buildPagesDisplay() {
    auto* display = new QWidget(this);
    auto* column = new QVBoxLayout(display);
    auto* buttons = ViewButtons(display, [this](BrowserView view) { showView(view); });
    auto* plates = new QPushButton("Affichage planche", display);
    connect(plates, &QPushButton::clicked, this, &RegisterBrowser::showPlates);
    buttons->addWidget(plates);
    column->addLayout(buttons);

    viewPanels_ = new QStackedWidget(display);
    auto* namesPage = new QWidget(viewPanels_);
    auto* namesRow = new QHBoxLayout(namesPage);
    names_ = new NamesPanel(kNamesTitle, false, namesPage);
    previousPage_ = new QPushButton("Prec", namesPage);
    nextPage_ = new QPushButton("Suiv", namesPage);
    namesRow->addWidget(names_, 1);
    namesRow->addWidget(previousPage_);
    namesRow->addWidget(nextPage_);
    classes_ = new ClassesPanel(kClassesTitle, viewPanels_);
    communities_ = new CommunitiesPanel(kCommunitiesTitle, viewPanels_);
    viewPanels_->addWidget(namesPage);
    viewPanels_->addWidget(classes_);
    viewPanels_->addWidget(communities_);
    column->addWidget(viewPanels_);

    pages_ = new PageDisplay(settings_.server, display);
    column->addWidget(pages_, 1);

    connect(previousPage_, &QPushButton::clicked, names_, &NamesPanel::previousPage);
    connect(nextPage_, &QPushButton::clicked, names_, &NamesPanel::nextPage);
    // Both a new list and a chosen name reload the page for the current view.
    connect(names_, &NamesPanel::listChanged, this, &RegisterBrowser::showCurrentPage);
    connect(names_, &NamesPanel::nameChosen, this, &RegisterBrowser::showCurrentPage);
    connect(classes_, &CascadePanel::choiceChanged, this, &RegisterBrowser::showCurrentPage);
    connect(communities_, &CascadePanel::choiceChanged, this, &RegisterBrowser::showCurrentPage);
    return display;
}

QWidget* RegisterBrowser::buildPlatesDisplay() {
    auto* display = new QWidget(this);
    auto* column = new QVBoxLayout(display);
    auto* buttons = ViewButtons(display, [this](BrowserView view) { showPlateView(view); });
    auto* back = new QPushButton("Retour", display);
    connect(back, &QPushButton::clicked, this, &RegisterBrowser::showPages);
    buttons->addWidget(back);
    column->addLayout(buttons);

    auto* controlsRow = new QHBoxLayout;
    plateViewPanels_ = new QStackedWidget(display);
    plateNames_ = new NamesPanel(kNamesTitle, true, plateViewPanels_);
    plateClasses_ = new ClassesPanel(kClassesTitle, plateViewPanels_);
    plateCommunities_ = new CommunitiesPanel(kCommunitiesTitle, plateViewPanels_);
    plateViewPanels_->addWidget(plateNames_);
    plateViewPanels_->addWidget(plateClasses_);
    plateViewPanels_->addWidget(plateCommunities_);
    controlsRow->addWidget(plateViewPanels_, 1);

    // The line chooser and the plate buttons belong to the names plates.
    namesPlateControls_ = new QWidget(display);
    auto* controls = new QHBoxLayout(namesPlateControls_);
    lineChooser_ = new QComboBox(namesPlateControls_);
    // Each entry keeps its line count as item data, which the activated handler reads back.
    for (const int lines : kPlateLineCounts) {
        lineChooser_->addItem(QString::number(lines), lines);
    }
    controls->addWidget(lineChooser_);
    controls->addWidget(new QLabel(": nombre moyen de lignes", namesPlateControls_));
    previousPlate_ = new QPushButton("Prec", namesPlateControls_);
    nextPlate_ = new QPushButton("Suiv", namesPlateControls_);
    controls->addWidget(previousPlate_);
    controls->addWidget(nextPlate_);
    controlsRow->addWidget(namesPlateControls_);
    column->addLayout(controlsRow);

    auto* plateRow = new QHBoxLayout;
    plate_ = new PlateView(*fetcher_, display);
    plateRow->addWidget(plate_, 1);
    // The detail strip: thumbnail, full drawing and texts of one drawing.
    auto* strip = new QVBoxLayout;
    detailThumbnail_ = new QLabel(display);
    detailThumbnail_->setAlignment(Qt::AlignCenter);
    // The minimum size matches the 120 x 140 plate cell.
    detailThumbnail_->setMinimumSize(120, 140);
    auto* drawingArea = new QScrollArea(display);
    // Created with no parent; setWidget gives it to the scroll area.
    detailDrawing_ = new QLabel;
    detailDrawing_->setAlignment(Qt::AlignCenter);
    drawingArea->setWidget(detailDrawing_);
    drawingArea->setWidgetResizable(true);
    drawingArea->setMinimumWidth(320);
    detailText_ = new QPlainTextEdit(display);
    detailText_->setReadOnly(true);
    detailText_->setMaximumHeight(90);
    strip->addWidget(detailThumbnail_);
    strip->addWidget(drawingArea, 1);
    strip->addWidget(detailText_);
    plateRow->addLayout(strip);
    column->addLayout(plateRow, 1);

    connect(lineChooser_, &QComboBox::activated, this,
            [this](int position) { setLineCount(lineChooser_->itemData(position).toInt()); });
    connect(previousPlate_, &QPushButton::clicked, this, &RegisterBrowser::previousPlate);
    connect(nextPlate_, &QPushButton::clicked, this, &RegisterBrowser::nextPlate);
    connect(plateNames_, &NamesPanel::listChanged, this, &RegisterBrowser::rebuildPlate);
    connect(plateNames_, &NamesPanel::nameChosen, this, &RegisterBrowser::namePlateChosen);
    connect(plateClasses_, &CascadePanel::choiceChanged, this, &RegisterBrowser::rebuildPlate);
    connect(plateCommunities_, &CascadePanel::choiceChanged, this, &RegisterBrowser::rebuildPlate);
    connect(plate_, &PlateView::thumbnailClicked, this, &RegisterBrowser::plateClicked);
    connect(plate_, &PlateView::built, this, [this] {
        // After a build, the item kept in detailAfterBuild_ is detailed, or item 0 when none was
        // kept; on an empty plate plateClicked ignores the index. The reset sends later builds
        // back to item 0.
        plateClicked(static_cast<int>(detailAfterBuild_.value_or(0)));
        detailAfterBuild_.reset();
        emit plateBuilt();
    });
    return display;
}

void RegisterBrowser::loadIndex() {
    // A second call while a load runs is ignored; once the load ends the watcher is null again and
    // a new load can start.
    if (loadWatcher_ != nullptr) {
        return;
    }
    loadWatcher_ = new QFutureWatcher<IndexLoad>(this);
    connect(loadWatcher_, &QFutureWatcher<IndexLoad>::finished, this, [this] {
        IndexLoad load = loadWatcher_->result();
        // deleteLater, because this runs inside the watcher's own signal.
        loadWatcher_->deleteLater();
        loadWatcher_ = nullptr;
        setIndex(std::move(load));
        emit indexLoaded();
    });
    // The steps reach the window thread as queued calls; the browser waits
    // for the loader before it goes, so `this` outlives them.
    const common::FetchFile fetch = common::DataServerFetch(access_);
    const IndexVariant variant = settings_.variant;
    // The lambda runs on a pool thread; fetch and variant are copies, so settings_ is not read
    // from that thread.
    loadWatcher_->setFuture(QtConcurrent::run([this, fetch, variant] {
        return LoadRegisterIndex(fetch, variant, [this](IndexFile done) {
            // Each finished file is reported: the names file moves the bar by 2, the others by 1.
            QMetaObject::invokeMethod(
                this, [this, steps = StepsOf(done)] { emit loadProgress(steps); }, Qt::QueuedConnection);
        });
    }));
}

void RegisterBrowser::setIndex(IndexLoad load) {
    // The views are remade over the new index before the old one goes.
    const std::shared_ptr<const RegisterIndex> previous = index_;
    index_ = std::make_shared<const RegisterIndex>(std::move(load.index));
    names_->setIndex(index_.get(), kNamesPerPage);
    classes_->setIndex(index_.get());
    communities_->setIndex(index_.get());
    // The plate page size is lines times columns, with at least one column before any plate has
    // been built: lineCount_ 4 with plateColumns_ 0 gives 4.
    plateNames_->setIndex(index_.get(), lineCount_ * std::max(plateColumns_, 1));
    plateClasses_->setIndex(index_.get());
    plateCommunities_->setIndex(index_.get());
    plateDrawings_.clear();
    // Clears the plate shown, drops its queued thumbnails and raises its generation.
    plate_->build({}, plate_->columnsForWidth(), 0);
    showView(BrowserView::Names);
    if (platesActive_) {
        rebuildPlate();
    }
}

void RegisterBrowser::showView(BrowserView view) {
    view_ = view;
    viewPanels_->setCurrentIndex(static_cast<int>(view));
    showCurrentPage();
}

QUrl RegisterBrowser::currentPageUrl() const {
    std::string path;
    switch (view_) {
    case BrowserView::Names:
        // Before any names view exists, the first page of the all-names list is shown.
        path = names_->view() != nullptr ? names_->view()->pageUrl() : NamesPageUrl(kAllNamesPath, 1);
        break;
    case BrowserView::Classes:
        path = classes_->view()->pageUrl();
        break;
    case BrowserView::Communities:
        path = communities_->view()->pageUrl();
        break;
    }
    // The page path is turned into a full data server URL.
    return QUrl(QString::fromStdString(access_->DataUrl(path)));
}

void RegisterBrowser::showCurrentPage() {
    updatePageButtons();
    pages_->load(currentPageUrl());
}

void RegisterBrowser::updatePageButtons() {
    const NamesView* view = names_->view();
    previousPage_->setEnabled(view != nullptr && view->previousEnabled());
    nextPage_->setEnabled(view != nullptr && view->nextEnabled());
    const NamesView* plates = plateNames_->view();
    // The plate buttons are updated along with the page buttons, from the plate names view.
    previousPlate_->setEnabled(plates != nullptr && plates->previousEnabled());
    nextPlate_->setEnabled(plates != nullptr && plates->nextEnabled());
}

void RegisterBrowser::showPlates() {
    platesActive_ = true;
    displays_->setCurrentWidget(platesDisplay_);
    // Reopens the last plate view chosen; plateView_ is kept across switches between the two
    // displays.
    showPlateView(plateView_);
}

void RegisterBrowser::showPages() {
    platesActive_ = false;
    displays_->setCurrentWidget(pagesDisplay_);
    // Reloads the page so the display matches the current panel choices.
    showCurrentPage();
}

void RegisterBrowser::showPlateView(BrowserView view) {
    plateView_ = view;
    plateViewPanels_->setCurrentIndex(static_cast<int>(view));
    // The line chooser and the plate buttons belong to names plates only.
    namesPlateControls_->setVisible(view == BrowserView::Names);
    rebuildPlate();
}

void RegisterBrowser::setLineCount(int lines) {
    lineCount_ = lines;
    const int position = lineChooser_->findData(lines);
    if (position >= 0) {
        lineChooser_->setCurrentIndex(position);
    }
    // A new plate size shows the plate of the selected name.
    plateNames_->setPageSize(lineCount_ * std::max(plateColumns_, 1));
}

void RegisterBrowser::previousPlate() {
    plateNames_->previousPage();
}

void RegisterBrowser::nextPlate() {
    plateNames_->nextPage();
}

void RegisterBrowser::rebuildPlate() {
    // Plate panels can emit while the pages display is in front; no plate is built then.
    if (!platesActive_) {
        return;
    }
    const int columns = plate_->columnsForWidth();
    NamesView* names = plateNames_->view();
    // The page size follows the columns: widening from 5 to 6 columns at 4 lines moves it from 20
    // to 24 names.
    if (columns != plateColumns_) {
        plateColumns_ = columns;
        if (names != nullptr && names->pageSize() != lineCount_ * columns) {
            names->setPageSize(lineCount_ * columns);
        }
    }
    updatePageButtons();
    std::vector<PlateItem> items;
    int rows = 0;
    plateDrawings_.clear();
    if (plateView_ == BrowserView::Names) {
        if (names != nullptr) {
            // plateFirst_ records which names page this plate shows; namePlateChosen compares it
            // with the view's page.
            plateFirst_ = names->pageFirst();
            for (std::size_t position = names->pageFirst(); position < names->pageEnd(); ++position) {
                // Each name on the current page contributes one drawing index to the plate.
                plateDrawings_.push_back(names->names()[position]);
            }
        }
        // Names plates always have lineCount_ rows; class and community plates show their whole
        // list, in as many rows as the columns need.
        rows = lineCount_;
    } else {
        plateDrawings_ = plateView_ == BrowserView::Classes ? index_->classPlates : index_->communityPlates;
        rows = PlateRowsFor(plateDrawings_.size(), columns);
    }
    // The withRegister argument of PlateHint is set only for names plates.
    const bool withRegister = plateView_ == BrowserView::Names;
    items.reserve(plateDrawings_.size());
    for (const std::uint32_t drawing : plateDrawings_) {
        const Drawing& d = index_->drawings[drawing];
        items.push_back({d.key, FromCp1252(PlateHint(*index_, d, withRegister))});
    }
    // build drops the previous plate and its pending thumbnails.
    plate_->build(std::move(items), columns, rows);
}

void RegisterBrowser::namePlateChosen(int position) {
    const NamesView* names = plateNames_->view();
    if (names == nullptr) {
        return;
    }
    const std::size_t chosen = static_cast<std::size_t>(position);
    if (plateDrawings_.empty() || plateFirst_ != names->pageFirst()) {
        // The name lies on another plate: it is detailed once that plate is built.
        detailAfterBuild_ = chosen - names->pageFirst();
        rebuildPlate();
        return;
    }
    // Same plate: the offset from plateFirst_ is detailed at once.
    plateClicked(static_cast<int>(chosen - plateFirst_));
}

void RegisterBrowser::plateClicked(int item) {
    // Out-of-range indices are ignored, including item 0 on an empty plate.
    if (item < 0 || static_cast<std::size_t>(item) >= plateDrawings_.size()) {
        return;
    }
    const std::uint32_t drawing = plateDrawings_[static_cast<std::size_t>(item)];
    showDetail(drawing,
               FromCp1252(PlateHint(*index_, index_->drawings[drawing], plateView_ == BrowserView::Names)));
}

void RegisterBrowser::showDetail(std::size_t drawing, const QString& hint) {
    // Each detail raises the generation, so late answers for an earlier detail fail the tests in
    // the callbacks below.
    const unsigned generation = ++detailGeneration_;
    detailText_->setPlainText(hint);
    detailThumbnail_->clear();
    detailDrawing_->clear();
    const std::string& key = index_->drawings[drawing].key;
    // The two fetches are independent and either may answer first; each sets only its own label.
    fetcher_->fetch(ThumbnailUrl(key), [this, generation](const QImage& image) {
        if (generation == detailGeneration_) {
            detailThumbnail_->setPixmap(QPixmap::fromImage(image));
        }
    });
    fetcher_->fetch(FullDrawingUrl(key), [this, generation](const QImage& image) {
        if (generation == detailGeneration_) {
            detailDrawing_->setPixmap(QPixmap::fromImage(image));
        }
    });
}

void RegisterBrowser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only a change of the column count changes a plate.
    if (platesActive_ && plate_->columnsForWidth() != plateColumns_) {
        // Queued so the rebuild runs after this resize has been handled, when the viewport reports
        // its new width.
        QMetaObject::invokeMethod(this, &RegisterBrowser::rebuildPlate, Qt::QueuedConnection);
    }
}

} // namespace registers
