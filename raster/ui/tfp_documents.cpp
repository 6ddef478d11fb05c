// The main window's document commands: new, open, close, undo, redo, zoom,
// the choice of tool and the mouse gestures over the image.
#include "raster/ui/tfp.h"

#include "raster/core/new_image.h"
#include "raster/core/tool_tags.h"
#include "raster/core/window_layout.h"
#include "raster/ui/colour_panel.h"
#include "raster/ui/file_panel.h"
#include "raster/ui/gallery.h"
#include "raster/ui/image_control.h"
#include "raster/ui/options_bar.h"
#include "raster/ui/tfd.h"

#include "common/image/bitmap_load.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSlider>
#include <QTimer>

namespace raster {
namespace {

// Converts Qt's keyboard flags into Modifiers, in the order shift, control, alt.
Modifiers modifiersOf(Qt::KeyboardModifiers keys) {
    return {keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier),
            keys.testFlag(Qt::AltModifier)};
}

QString toQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Turns a state from CursorStateFor into a Qt cursor; any state not listed falls back to the
// arrow.
Qt::CursorShape cursorShape(int state) {
    switch (state) {
    case 14:
        return Qt::PointingHandCursor;
    case 20:
        return Qt::UpArrowCursor;
    case 70:
        return Qt::OpenHandCursor;
    case 71:
    case 72:
        return Qt::CrossCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

TFD* TFP::activeDocument() const {
    QMdiSubWindow* window = mdi_->currentSubWindow();
    if (window == nullptr && !mdi_->subWindowList().isEmpty()) {
        // The area forgets its current window when the main window is
        // deactivated (by a message box) while the centre panels hide the
        // area: the document activated last is still the one being edited.
        window = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder).constLast();
    }
    // A sub-window whose widget is not a TFD gives null.
    return window ? qobject_cast<TFD*>(window->widget()) : nullptr;
}

// The list follows the area's sub-window order, and sub-windows holding anything but a TFD are
// left out.
QList<TFD*> TFP::documents() const {
    QList<TFD*> list;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (auto* tfd = qobject_cast<TFD*>(window->widget())) {
            list << tfd;
        }
    }
    return list;
}

TFD* TFP::createDocument(const std::filesystem::path& path, const QImage& image) {
    // The serial grows with every document created and is never reused in a session; it goes into
    // the history stem together with the path.
    ++documentSerial_;
    // The new window cascades from the number of documents already open; for example, with two
    // open, the index is 2.
    cascadeIndex_ = int(documents().size());
    auto document = std::make_unique<RasterDocument>(
        path, image, HistoryFiles(folders_.history, HistoryStem(path, documentSerial_)));
    auto* tfd = new TFD(std::move(document));
    // Closing the window runs closeGuard, which may ask whether to save.
    tfd->setCloseGuard([this](TFD& window) { return closeGuard(window); });
    connect(tfd, &TFD::closed, this, &TFP::documentClosed);
    ImageControl* control = tfd->imageControl();
    // Each lambda captures its TFD, so every gesture reaches its handler together with the
    // document it came from.
    connect(
        control, &ImageControl::pressed, this,
        [this, tfd](QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) { mousePressed(tfd, p, b, m); });
    connect(control, &ImageControl::moved, this,
            [this, tfd](QPoint p, Qt::MouseButtons b, Qt::KeyboardModifiers m) { mouseMoved(tfd, p, b, m); });
    connect(
        control, &ImageControl::released, this,
        [this, tfd](QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) { mouseReleased(tfd, p, b, m); });
    connect(control, &ImageControl::doubleClicked, this,
            [this, tfd](QPoint p) { documentDoubleClicked(tfd, p); });
    connect(control, &ImageControl::zoomWheel, this, [this, tfd](int delta) { wheelZoomed(tfd, delta); });

    QMdiSubWindow* window = mdi_->addSubWindow(tfd);
    // The sub-window deletes itself on close, and the TFD inside it goes with it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tfd->windowTitle());
    // The client width adds the right-hand panel back when the panel is visible, and the panel's
    // width is passed as the third figure. For example, a 1000-pixel viewport with a 250-pixel
    // panel gives 1250 and 250; a hidden panel gives 1000 and 0.
    const ClientArea client{mdi_->viewport()->width() + (pnGest_->isVisible() ? pnGest_->width() : 0),
                            mdi_->viewport()->height(), pnGest_->isVisible() ? pnGest_->width() : 0};
    window->setGeometry(ChildWindowGeometry(cascadeIndex_, image.width(), image.height(), client));
    window->show();
    mdi_->setActiveSubWindow(window);
    // documentActivated is called directly, so the outline, status and cursor follow the new
    // window at once.
    documentActivated(window);
    applyCursor(tfd);
    return tfd;
}

TFD* TFP::openDocumentFile(const std::filesystem::path& path) {
    const common::ImageLoad load = common::LoadImageFile(path);
    // A null image means the read failed. The message adds the loader's error on a new line when
    // there is one, and no window is created.
    if (load.image.isNull()) {
        interaction_.inform(
            this, "Impossible de lire le fichier : " + toQString(path) +
                      (load.error.empty() ? QString() : "\r\n" + QString::fromStdString(load.error)));
        return nullptr;
    }
    return createDocument(path, load.image);
}

void TFP::actFI01nouveau() {
    optionsBar_->showPage(OptionsPage::NewImage);
}

void TFP::FEvalidercreer() {
    // Index 1 in a unit list means millimetres; any other index means pixels.
    const auto unit = [](QComboBox* list) {
        return list->currentIndex() == 1 ? LengthUnit::Millimetres : LengthUnit::Pixels;
    };
    QLineEdit* width = optionsBar_->widthField();
    QLineEdit* height = optionsBar_->heightField();
    // Empty fields are filled with 500 and 600 before parsing, and the filled-in values stay
    // visible in the fields.
    if (width->text().isEmpty()) {
        width->setText("500");
    }
    if (height->text().isEmpty()) {
        height->setText("600");
    }
    const auto size = NewImageSize(width->text().toStdString(), unit(optionsBar_->widthUnit()),
                                   height->text().toStdString(), unit(optionsBar_->heightUnit()));
    // NewImageSize gives nothing for a size it rejects, and the message states the allowed range
    // of 1 to 30000 pixels a side.
    if (!size) {
        interaction_.inform(this, "Taille d'image incorrecte : de 1 à 30000 pixels de côté.");
        return;
    }
    // The untitled counter only grows, so each new image in a session gets its own untitled
    // number.
    createDocument(UntitledPath(++untitledCount_), RasterDocument::BlankImage(size->width(), size->height()));
    optionsBar_->showPage(OptionsPage::Empty);
}

void TFP::actFI02ouvrir() {
    cascadeIndex_ = int(documents().size());
    if (TFD* tfd = activeDocument()) {
        // The active document's selection is dropped and redrawn before the file panels cover the
        // area.
        tfd->document().dropSelection();
        tfd->refresh();
    }
    restrictCommands({});
    filePanel_->setMode(FilePanel::Mode::Open);
    // The page opens on the folder used last (the images folder at first),
    // shown in the tree too: that folder may not have existed when the panel
    // was built.
    filePanel_->setFolder(filePanel_->folder());
    showRightPage(RightPage::Files);
    showCentrePage(CentrePage::Gallery);
    // The gallery shows the file list the panel holds for that folder.
    gallery_->setFiles(filePanel_->files());
}

void TFP::FEouvrir() {
    const QString name = filePanel_->chosenName();
    if (name.isEmpty()) {
        return;
    }
    const std::filesystem::path path = QDir(filePanel_->folder()).filePath(name).toStdString();
    // A document already open with exactly this path is not opened a second time.
    for (TFD* tfd : documents()) {
        if (tfd->document().path() == path) {
            interaction_.inform(this, "Fichier déjà ouvert.");
            return;
        }
    }
    // The panels close only when the file opened. After a failure the message has already been
    // shown, and the panels stay up for another choice.
    if (openDocumentFile(path)) {
        closePanels();
    }
}

void TFP::AFsuppimage(int index) {
    const QStringList files = gallery_->files();
    // An index outside the gallery's list does nothing.
    if (index < 0 || index >= files.size()) {
        return;
    }
    const QString path = files[index];
    if (interaction_.ask(this, "Supprimer l'image : " + path, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes) {
        return;
    }
    QFile::remove(path);
    // Setting the panel's folder again rebuilds its file list after the removal.
    filePanel_->setFolder(filePanel_->folder());
}

void TFP::actFI03fermer() {
    if (QMdiSubWindow* window = mdi_->currentSubWindow()) {
        // Closing goes through the TFD's closeEvent, and so through closeGuard.
        window->close();
    }
}

// Returns whether the window may close. An unmodified document closes without a question; Cancel
// keeps it open; No closes it and loses the changes; Yes saves first.
bool TFP::closeGuard(TFD& window) {
    RasterDocument& document = window.document();
    if (!document.modified()) {
        return true;
    }
    const QString text =
        QString("Enregistrer les modifications: \r\n %s?").replace("%s", toQString(document.path()));
    const auto answer =
        interaction_.ask(this, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) {
        return false;
    }
    if (answer == QMessageBox::Yes) {
        // Saving acts on the active document, so the closing window's sub-window, which is its
        // parent widget, is made active first.
        mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.parentWidget()));
        // A document that cannot be saved in place stays open with the save
        // panel shown, so that closing never loses the changes.
        return actFI04enregistrer() && !document.modified();
    }
    return true;
}

void TFP::documentClosed(TFD* closing) {
    // Any tool gesture or selection in progress is dropped before the window goes.
    tools_.cancel();
    selectionTool_.reset();
    adjustment_.forget(closing->document());
    if (closing == outlined_) {
        hideOutline();
    }
    // The closing window is still listed, so only the other documents are counted.
    int remaining = 0;
    for (TFD* tfd : documents()) {
        remaining += tfd != closing;
    }
    if (remaining > 0) {
        // The closing window is still in the area: the next active one is
        // known once it is gone.
        QTimer::singleShot(0, this, &TFP::showActiveDocument);
        return;
    }
    // The last document is gone: the title, status, panels, tool choice and size figures return to
    // their empty state.
    setWindowTitle("PINCELLO - ");
    showFileStatus(EmptyFileStatus());
    showRightPage(RightPage::Empty);
    optionsBar_->showPage(OptionsPage::Empty);
    if (QAction* down = toolGroup_->checkedAction()) {
        down->setChecked(false);
    }
    // The active tool goes back to 0, the value used when no tool is chosen.
    activeTool_ = 0;
    status_[5]->setText("L:");
    status_[6]->setText("H:");
    // The closing document's own files go with it; the others too.
    DeleteHistoryBitmaps(folders_.history);
}

void TFP::documentActivated(QMdiSubWindow* window) {
    auto* tfd = window ? qobject_cast<TFD*>(window->widget()) : nullptr;
    if (!tfd) {
        return;
    }
    tools_.cancel();
    // Activating the document that is already outlined keeps its selection tool state.
    if (tfd != outlined_) {
        selectionTool_.reset();
        showOutline(tfd);
    }
    showActiveDocument();
    applyCursor(tfd);
}

void TFP::showFileStatus(const FileStatus& status) {
    status_[1]->setText(QString::fromStdString(status.file));
    status_[2]->setText(QString::fromStdString(status.name));
}

void TFP::showActiveDocument() {
    TFD* tfd = activeDocument();
    // With no document the file panels are cleared, while the title and size panels are left as
    // they were.
    showFileStatus(tfd ? DocumentFileStatus(tfd->document().path()) : EmptyFileStatus());
    if (!tfd) {
        return;
    }
    setWindowTitle("PINCELLO - " + QString::fromStdString(tfd->document().fileName()));
    status_[5]->setText("L: " + QString::number(tfd->document().width()));
    status_[6]->setText("H: " + QString::number(tfd->document().height()));
}

// Undo or redo may change the image size, for example when a crop is undone. So the control is
// resized before it redraws, and the size panels are updated.
void TFP::showDocumentStep(TFD* tfd) {
    tfd->imageResized();
    tfd->refresh();
    status_[5]->setText("L: " + QString::number(tfd->document().width()));
    status_[6]->setText("H: " + QString::number(tfd->document().height()));
}

void TFP::actED04annuler() {
    if (TFD* tfd = activeDocument()) {
        tfd->document().undo();
        showDocumentStep(tfd);
    }
}

void TFP::actED05refaire() {
    if (TFD* tfd = activeDocument()) {
        tfd->document().redo();
        showDocumentStep(tfd);
    }
}

void TFP::actAF01zoomplus() {
    if (TFD* tfd = activeDocument()) {
        // The new level is stored on the document first, because applyZoom reads it from there.
        tfd->document().setZoomLevel(ZoomIn(tfd->document().zoomLevel()));
        tfd->applyZoom();
    }
}

void TFP::actAF02zoommoins() {
    if (TFD* tfd = activeDocument()) {
        tfd->document().setZoomLevel(ZoomOut(tfd->document().zoomLevel()));
        tfd->applyZoom();
    }
}

void TFP::wheelZoomed(TFD* tfd, int delta) {
    // The window is resized and scrolled only when the turn gives a new level.
    const int level = wheelZoom_.turn(tfd->document().zoomLevel(), delta);
    if (level != tfd->document().zoomLevel()) {
        tfd->document().setZoomLevel(level);
        tfd->applyZoom();
    }
}

void TFP::actSEensemble(int tag) {
    // The tag is stored before anything else, because the panels and the cursor below read
    // activeTool_.
    activeTool_ = tag;
    tools_.cancel();
    // Every action whose tag property matches the tool is checked.
    for (QAction* a : toolGroup_->actions()) {
        if (a->property("tag").toInt() == tag) {
            a->setChecked(true);
        }
    }
    showRightPage(RightPage::Colours);
    colourPanel_->refresh();
    if (tag == kToolBrightness || tag == kToolContrast) {
        // Back to 0 without recomputing the picture.
        const bool brightness = tag == kToolBrightness;
        QSlider* slider = brightness ? optionsBar_->brightnessSlider() : optionsBar_->contrastSlider();
        // Blocking the slider's signals keeps its value-change handler from running.
        const QSignalBlocker block(slider);
        slider->setValue(0);
        (brightness ? optionsBar_->brightnessLabel() : optionsBar_->contrastLabel())->setText("0");
    }
    optionsBar_->showPage(OptionsPageFor(tag));
    // The crop tool also enters crop mode, before the selection tool is set up on the document.
    if (tag == kToolCrop) {
        enterCrop();
    }
    // Without an active document, only the tool choice and the panels change.
    if (TFD* tfd = activeDocument()) {
        enterSelectionTool(tfd, tag);
        applyCursor(tfd);
    }
}

void TFP::applyCursor(TFD* tfd) {
    tfd->imageControl()->setCursor(cursorShape(CursorStateFor(activeTool_)));
}

ToolSettings TFP::toolSettings() const {
    ToolSettings s;
    s.tool = activeTool_;
    // The widths are passed as the fields' text, without parsing.
    s.pencilWidth = optionsBar_->pencilWidth()->text().toStdString();
    s.lineWidth = optionsBar_->lineWidth()->text().toStdString();
    s.eraserWidth = optionsBar_->eraserWidth()->text().toStdString();
    s.fill.tolerance = optionsBar_->potTolerance().value();
    s.fill.wholeImage = optionsBar_->potTolerance().wholeImage->isChecked();
    return s;
}

void TFP::mousePressed(TFD* tfd, QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    // Only the left button starts a gesture; other buttons are ignored here.
    if (button != Qt::LeftButton) {
        return;
    }
    RasterDocument& document = tfd->document();
    // The widget position is turned into an image pixel through the zoom level before any tool
    // sees it.
    const QPoint pixel = ImagePixelAt(position, document.zoomLevel());
    // When a selection tool takes the press, handling ends there.
    if (selectionPress(tfd, pixel, modifiersOf(keys))) {
        return;
    }
    const bool busy = activeTool_ == kToolPaintPot;
    // Only the paint pot gets a wait cursor, and only for the length of the press call.
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    const bool changed = tools_.press(document, pixel, toolSettings(), modifiersOf(keys));
    if (busy) {
        QApplication::restoreOverrideCursor();
    }
    if (changed) {
        tfd->refresh();
        // The picker changes the current colour, so the colour panel is redrawn as well.
        if (activeTool_ == kToolPicker) {
            colourPanel_->refresh();
        }
    }
}

void TFP::mouseMoved(TFD* tfd, QPoint position, Qt::MouseButtons, Qt::KeyboardModifiers keys) {
    // Status panels 3 and 4 show the widget position, not the image pixel, so the two differ when
    // zoomed.
    status_[3]->setText(QString::number(position.x()));
    status_[4]->setText(QString::number(position.y()));
    RasterDocument& document = tfd->document();
    // Tags from kToolRectangle to kToolWand are the selection tools, which go to their own
    // handlers instead of tools_.
    if (activeTool_ >= kToolRectangle && activeTool_ <= kToolWand) {
        selectionMove(tfd, ImagePixelAt(position, document.zoomLevel()), modifiersOf(keys));
        return;
    }
    if (tools_.move(document, ImagePixelAt(position, document.zoomLevel()), toolSettings(),
                    modifiersOf(keys))) {
        tfd->refresh();
        if (activeTool_ == kToolPicker) {
            colourPanel_->refresh();
        }
    }
}

void TFP::mouseReleased(TFD* tfd, QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    // Only the left button ends a gesture, matching the press.
    if (button != Qt::LeftButton) {
        return;
    }
    RasterDocument& document = tfd->document();
    if (activeTool_ >= kToolRectangle && activeTool_ <= kToolWand) {
        selectionRelease(tfd, ImagePixelAt(position, document.zoomLevel()), modifiersOf(keys));
        return;
    }
    if (tools_.release(document, ImagePixelAt(position, document.zoomLevel()), toolSettings(),
                       modifiersOf(keys))) {
        tfd->refresh();
    }
}

bool TFP::eventFilter(QObject* watched, QEvent* event) {
    // The double click is consumed whether or not Open is enabled.
    if (watched == mdi_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        if (action("actFI02")->isEnabled()) {
            actFI02ouvrir();
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat()) {
            colours_.setAltHeld(event->type() == QEvent::KeyPress);
        }
        // Delete in a document window erases the selection as "Effacer" does.
        TFD* tfd = activeDocument();
        auto* target = qobject_cast<QWidget*>(watched);
        // Delete acts only when the key goes to a widget inside the active document and that
        // document shows a selection.
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Delete && tfd != nullptr &&
            target != nullptr && tfd->isAncestorOf(target) && tfd->document().selectionShown() &&
            action("actED01")->isEnabled()) {
            actED01couper();
            return true;
        }
    }
    // Every other event passes through unfiltered.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace raster
