/*
 * Assembles the main window. The constructor builds the actions, panels, menus, toolbar, tool box
 * and status bar into one ShellParts, then hands them, with the interaction callbacks and the base
 * folders, to a new RasterContext. It then creates the feature controllers on that context and
 * lets the start-up controller run. The order matters: the controllers need the context, and the
 * context needs the finished parts. An application-wide event filter sends double clicks on the
 * empty document area to Open, tracks the Alt key for the colour model, and turns Delete over a
 * document with a visible selection into Erase. Closing the window first closes every document and
 * gives up if any stays open.
 */
#include "raster/ui/tfp.h"

#include "raster/ui/controllers/capture_controller.h"
#include "raster/ui/controllers/cropping_controller.h"
#include "raster/ui/controllers/cutting_controller.h"
#include "raster/ui/controllers/files_controller.h"
#include "raster/ui/controllers/filters_controller.h"
#include "raster/ui/controllers/output_controller.h"
#include "raster/ui/controllers/selection_controller.h"
#include "raster/ui/controllers/start_up_controller.h"
#include "raster/ui/controllers/tools_controller.h"
#include "raster/ui/tfd.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>

namespace raster {

TFP::TFP(StartOptions options, QWidget* parent) : QMainWindow(parent) {
    setObjectName("TFP");
    setWindowTitle("PINCELLO");
    setMinimumSize(1170, 730);
    ShellParts parts;
    buildActions(parts);
    buildPanels(parts);
    buildMenus(parts);
    buildToolbar(parts);
    buildToolBox(parts);
    buildStatusBar(parts);
    // The parts are moved into the context, so after this they are read through parts().
    context_ = new RasterContext(this, std::move(parts), std::move(options.interaction),
                                 FoldersUnder(options.base), colours_);
    // This needs the context to exist already, since every controller is built on it.
    createControllers();
    connect(action(ActionId::actFI06), &QAction::triggered, this, &TFP::close);
    context_->parts().mdi->viewport()->installEventFilter(this); // double click on the empty area opens
    qApp->installEventFilter(this);                              // modifier keys reach the main window first
    controllers_.startUp->startUp(options.contactServers, options.openHelp);
}

TFP::~TFP() {
    // Downloads are dropped here too, so a window destroyed without a close event still drops
    // them.
    controllers_.startUp->dropDownloads();
    // Removing the application-wide filter keeps qApp from calling eventFilter on a window that is
    // being destroyed.
    qApp->removeEventFilter(this);
}

// The order follows the references each constructor takes: output before files; selection before
// filters, cropping, cutting and tools; and filters and cropping before tools.
void TFP::createControllers() {
    RasterContext& c = *context_;
    Controllers& k = controllers_;
    k.output = new OutputController(c);
    k.files = new FilesController(c, *k.output);
    k.selection = new SelectionController(c);
    k.filters = new FiltersController(c, *k.selection);
    k.cropping = new CroppingController(c, *k.selection);
    k.tools = new ToolsController(c, *k.selection, *k.filters, *k.cropping);
    k.cutting = new CuttingController(c, *k.selection);
    k.capture = new CaptureController(c);
    k.startUp = new StartUpController(c);
}

void TFP::showAtStart() {
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
}

int TFP::activeTool() const {
    return controllers_.tools->activeTool();
}

QString TFP::availableVersion() const {
    return controllers_.startUp->availableVersion();
}

const ScreenCapture& TFP::capture() const {
    return controllers_.capture->capture();
}

bool TFP::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parts().mdi->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // A double click on the empty area opens, as "Ouvrir" does.
        if (QAction* open = action(ActionId::actFI02); open->isEnabled()) {
            open->trigger();
        }
        // The double click is consumed even when Open is disabled.
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeated presses are skipped, so holding Alt sets the flag once and the release
        // clears it.
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat()) {
            colours_.setAltHeld(event->type() == QEvent::KeyPress);
        }
        // Delete in a document window erases the selection as "Effacer" does.
        TFD* tfd = activeDocument();
        auto* target = qobject_cast<QWidget*>(watched);
        QAction* erase = action(ActionId::actED01);
        // The key must come from a widget inside the active document, so Delete typed into a panel
        // field still edits that field.
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Delete && tfd != nullptr &&
            target != nullptr && tfd->isAncestorOf(target) && tfd->document().selectionShown() &&
            erase->isEnabled()) {
            erase->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFP::closeEvent(QCloseEvent* event) {
    QMdiArea* mdi = parts().mdi;
    // Each document's close guard may ask to save; a Cancel leaves that document's sub-window in
    // the list.
    mdi->closeAllSubWindows();
    if (!mdi->subWindowList().isEmpty()) {
        event->ignore(); // a document asked to stay open
        return;
    }
    // History bitmaps are deleted only once no document remains.
    DeleteHistoryBitmaps(folders().history);
    controllers_.startUp->dropDownloads();
    event->accept();
}

} // namespace raster
