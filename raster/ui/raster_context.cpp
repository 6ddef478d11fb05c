/*
 * Gives the feature controllers one object through which the main window's document area, panels,
 * status bar and commands are reached. Document windows are TFD widgets inside sub-windows of the
 * MDI area. createDocument builds each one around a RasterDocument whose history files are named
 * from its path and a serial, emits documentCreated, then places, shows and activates it.
 * Activation and closing come back through subWindowActivated and documentClosed, which emit the
 * class's signals and keep the caption and the status panels in step with activeDocument. Status
 * panels are addressed by an index below kStatusPanels: 0 holds the memory figure, 1 and 2 the
 * file, and 5 and 6 the picture size.
 */
#include "raster/ui/raster_context.h"

#include "raster/core/window_layout.h"
#include "raster/ui/panels/crop_page.h"
#include "raster/ui/panels/file_panel.h"
#include "raster/ui/panels/options_bar.h"
#include "raster/ui/path_text.h"
#include "raster/ui/tfd.h"

#include "common/image/bitmap_load.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTimer>

namespace raster {
// captureFolder_ is initialised from folders_ after folders_ has been moved in, which works only
// because folders_ is declared before captureFolder_.
RasterContext::RasterContext(QMainWindow* window, ShellParts parts, Interaction interaction,
                             RasterFolders folders, ColourPanelModel& colours)
    : QObject(window), window_(window), parts_(std::move(parts)), interaction_(std::move(interaction)),
      folders_(std::move(folders)), colours_(colours), captureFolder_(folders_.images) {
    // Every activation of a sub-window, whether made here or by the area itself, reaches
    // subWindowActivated.
    connect(parts_.mdi, &QMdiArea::subWindowActivated, this, &RasterContext::subWindowActivated);
}

void RasterContext::inform(const QString& text) const {
    interaction_.inform(window_, text);
}

QMessageBox::StandardButton RasterContext::ask(const QString& text,
                                               QMessageBox::StandardButtons buttons) const {
    return interaction_.ask(window_, text, buttons);
}

TFD* RasterContext::activeDocument() const {
    QMdiSubWindow* window = parts_.mdi->currentSubWindow();
    // ActivationHistoryOrder lists the windows from the least to the most recently activated, so
    // its last entry is the document used last.
    if (window == nullptr && !parts_.mdi->subWindowList().isEmpty()) {
        // The area forgets its current window when the main window is
        // deactivated (by a message box) while the centre panels hide the
        // area: the document activated last is still the one being edited.
        window = parts_.mdi->subWindowList(QMdiArea::ActivationHistoryOrder).constLast();
    }
    // A sub-window holding anything other than a TFD gives null, as does an empty area.
    return window ? qobject_cast<TFD*>(window->widget()) : nullptr;
}

// Collects the TFDs in the area's creation order and skips sub-windows holding other widgets.
QList<TFD*> RasterContext::documents() const {
    QList<TFD*> list;
    for (QMdiSubWindow* window : parts_.mdi->subWindowList()) {
        if (auto* tfd = qobject_cast<TFD*>(window->widget())) {
            list << tfd;
        }
    }
    return list;
}

TFD* RasterContext::createDocument(const std::filesystem::path& path, const QImage& image) {
    // The serial grows before use and never goes back, so the first document gets 1, and two
    // documents opened from the same path still get different serials in their history stems.
    ++documentSerial_;
    // Counted before the new window is added: with two windows open, the new one cascades at index
    // 2.
    const int cascadeIndex = int(documents().size());
    auto document = std::make_unique<RasterDocument>(
        path, image, HistoryFiles(folders_.history, HistoryStem(path, documentSerial_)));
    auto* tfd = new TFD(std::move(document));
    // With no guard set, every close goes ahead. The lambda reads closeGuard_ when it runs, so a
    // guard set later also applies to windows made earlier.
    tfd->setCloseGuard([this](TFD& window) { return !closeGuard_ || closeGuard_(window); });
    connect(tfd, &TFD::closed, this, &RasterContext::documentClosed);
    // Emitted before the window enters the area, so listeners can connect to it before it is shown
    // or activated.
    emit documentCreated(tfd);

    QMdiArea* mdi = parts_.mdi;
    QWidget* panel = parts_.pnGest;
    QMdiSubWindow* window = mdi->addSubWindow(tfd);
    // Closing the sub-window deletes it and the TFD it holds.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tfd->windowTitle());
    // When the right-hand panel is visible, its width is added to the viewport's and also passed
    // on separately: a viewport 800 wide beside a 250-pixel panel gives a client of 1050 with a
    // panel of 250, and a hidden panel gives 800 and 0.
    const ClientArea client{mdi->viewport()->width() + (panel->isVisible() ? panel->width() : 0),
                            mdi->viewport()->height(), panel->isVisible() ? panel->width() : 0};
    window->setGeometry(ChildWindowGeometry(cascadeIndex, image.width(), image.height(), client));
    window->show();
    mdi->setActiveSubWindow(window);
    // The handler is called directly, so the caption and the status follow the new document at
    // once, whether or not the area's signal fires for it.
    subWindowActivated(window);
    return tfd;
}

TFD* RasterContext::openDocumentFile(const std::filesystem::path& path) {
    const common::ImageLoad load = common::LoadImageFile(path);
    // A null image is the only failure test. The loader's error text is appended on a new line
    // only when it is not empty.
    if (load.image.isNull()) {
        inform("Impossible de lire le fichier : " + toQString(path) +
               (load.error.empty() ? QString() : "\r\n" + QString::fromStdString(load.error)));
        return nullptr;
    }
    return createDocument(path, load.image);
}

void RasterContext::activate(TFD* document) const {
    // A document's parent widget is its sub-window. A TFD that is not in the area gives a null
    // cast.
    parts_.mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(document->parentWidget()));
}

void RasterContext::subWindowActivated(QMdiSubWindow* window) {
    // A null window (the area losing its active window) and sub-windows without a TFD emit
    // nothing.
    if (auto* tfd = window ? qobject_cast<TFD*>(window->widget()) : nullptr) {
        emit documentActivated(tfd);
        showActiveDocument();
    }
}

void RasterContext::documentClosed(TFD* closing) {
    // The closing window is still listed by documents(), so only the others are counted.
    int remaining = 0;
    for (TFD* tfd : documents()) {
        remaining += tfd != closing;
    }
    emit documentClosing(closing, remaining == 0);
    if (remaining > 0) {
        // The closing window is still in the area: the next active one is
        // known once it is gone.
        QTimer::singleShot(0, this, &RasterContext::showActiveDocument);
        return;
    }
    // With no document left, the caption, file panels, right page, options strip and size panels
    // return to the labels they show at start-up.
    window_->setWindowTitle("PINCELLO - ");
    showFileStatus(EmptyFileStatus());
    showRightPage(RightPage::Empty);
    parts_.optionsBar->showPage(OptionsPage::Empty);
    setStatusText(5, "L:");
    setStatusText(6, "H:");
    // The closing document's own files go with it; the others too.
    DeleteHistoryBitmaps(folders_.history);
}

void RasterContext::showRightPage(RightPage page) {
    // The right-hand panel is made visible for every page, Empty included.
    parts_.pnGest->setVisible(true);
    // at() throws std::out_of_range for a page that has no widget in the map.
    parts_.pgGESTIONL->setCurrentWidget(parts_.rightPages.at(page));
}

RightPage RasterContext::rightPage() const {
    // A reverse lookup over the map: a current widget that is not in the map gives Empty.
    for (const auto& [page, widget] : parts_.rightPages) {
        if (widget == parts_.pgGESTIONL->currentWidget()) {
            return page;
        }
    }
    return RightPage::Empty;
}

void RasterContext::showCentrePage(CentrePage page) {
    // The index cast requires the centre panels' pages to be stacked in CentrePage order: Gallery
    // 0, Help 1, Cutting 2, Crop 3.
    parts_.pcPANN->setCurrentIndex(static_cast<int>(page));
    parts_.centre->setCurrentWidget(parts_.pcPANN);
}

void RasterContext::hideCentrePanels() {
    parts_.centre->setCurrentWidget(parts_.mdi);
    // Back on screen, the document being edited is the area's active window again.
    if (parts_.mdi->activeSubWindow() == nullptr) {
        if (TFD* tfd = activeDocument()) {
            activate(tfd);
        }
    }
}

bool RasterContext::centrePanelsShown() const {
    return parts_.centre->currentWidget() == parts_.pcPANN;
}

CentrePage RasterContext::centrePage() const {
    return static_cast<CentrePage>(parts_.pcPANN->currentIndex());
}

void RasterContext::restrictCommands(const std::set<ActionId>& keep) {
    for (const ActionSpec& spec : ActionTable()) {
        // actFI06 stays enabled whatever `keep` holds. Each table action is set every time, so a
        // later call with a smaller `keep` also disables commands kept before.
        action(spec.id)->setEnabled(spec.id == ActionId::actFI06 || keep.count(spec.id) > 0);
    }
}

void RasterContext::enableCommands() {
    // Goes over the whole actions array rather than the command table, re-enabling everything
    // restrictCommands turned off.
    for (QAction* a : parts_.actions) {
        a->setEnabled(true);
    }
}

void RasterContext::closePanels() {
    parts_.cropPage->clear();
    showRightPage(RightPage::Empty);
    hideCentrePanels();
    enableCommands();
    parts_.filePanel->setMode(FilePanel::Mode::Open);
}

QString RasterContext::statusText(int panel) const {
    // An out-of-range panel gives an empty string here. setStatusText does no such check, so its
    // index must stay below kStatusPanels.
    return panel >= 0 && panel < kStatusPanels ? parts_.status[panel]->text() : QString();
}

void RasterContext::setStatusText(int panel, const QString& text) {
    parts_.status[panel]->setText(text);
}

void RasterContext::showFileStatus(const FileStatus& status) {
    setStatusText(1, QString::fromStdString(status.file));
    setStatusText(2, QString::fromStdString(status.name));
}

void RasterContext::showPictureSize(const TFD& document) {
    setStatusText(5, "L: " + QString::number(document.document().width()));
    setStatusText(6, "H: " + QString::number(document.document().height()));
}

void RasterContext::showActiveDocument() {
    TFD* tfd = activeDocument();
    // The file panels are refreshed even without a document. The caption is then left as it was,
    // which documentClosed resets for the last window.
    showFileStatus(tfd ? DocumentFileStatus(tfd->document().path()) : EmptyFileStatus());
    if (!tfd) {
        return;
    }
    window_->setWindowTitle("PINCELLO - " + QString::fromStdString(tfd->document().fileName()));
    showPictureSize(*tfd);
}

// Used after the picture is replaced as a whole, so the size panels are updated along with the
// view.
void RasterContext::showDocumentStep(TFD* tfd) {
    tfd->imageResized();
    tfd->refresh();
    showPictureSize(*tfd);
}

void RasterContext::refreshMemoryFigures() {
    // Kept so that memoryTexts() returns the new figures to listeners of memoryFiguresRefreshed.
    memoryTexts_ = common::MemoryFigures();
    setStatusText(0, "Mémoire utilisée : " + QString::fromStdString(memoryTexts_.loadText));
    emit memoryFiguresRefreshed();
}

} // namespace raster
