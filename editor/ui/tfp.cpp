// Construction, the controllers, activation, keys and closing of the main window.
#include "editor/ui/tfp.h"

#include "editor/core/commands/zoom_rules.h"
#include "editor/ui/controllers/background_controller.h"
#include "editor/ui/controllers/colour_controller.h"
#include "editor/ui/controllers/drawing_input_controller.h"
#include "editor/ui/controllers/export_controller.h"
#include "editor/ui/controllers/files_controller.h"
#include "editor/ui/controllers/help_controller.h"
#include "editor/ui/controllers/history_controller.h"
#include "editor/ui/controllers/layers_controller.h"
#include "editor/ui/controllers/library_controller.h"
#include "editor/ui/controllers/paths_controller.h"
#include "editor/ui/controllers/texts_controller.h"
#include "editor/ui/controllers/preferences_controller.h"
#include "editor/ui/controllers/tools_controller.h"
#include "editor/ui/controllers/transform_controller.h"
#include "editor/ui/controllers/view_controller.h"
#include "editor/ui/spin_buttons.h"
#include "editor/ui/tfev.h"

#include "common/key_filters.h"
#include "common/widgets/field_key_filter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFutureWatcher>
#include <QLineEdit>
#include <QMdiArea>

namespace editor {

// The shell parts are filled in a fixed order before the context takes them. buildActions makes
// the toolbars and actions, buildLayout then places those toolbars, and buildMenus files the
// actions into menus. connectZoom and the toggle connections below need context_, so they come
// after it, and startUp runs last, once every part and signal is in place.
TFP::TFP(StartOptions options, QWidget* parent) : QMainWindow(parent) {
    ShellParts parts;
    buildActions(parts);
    buildLayout(parts);
    buildMenus(parts);
    keepTwinsInStep(parts);
    context_ = new EditorContext(this, std::move(parts), std::move(options));
    connectZoom();
    // Only toggles that have an off tag get a caption that follows their state. Whichever of them
    // toggles, showToggleCaptions rewrites all of them.
    for (const ActionSpec& spec : ActionTable()) {
        if (spec.kind == ActionKind::Toggle && spec.offTag != 0) {
            connect(action(spec.id), &QAction::toggled, this, &TFP::showToggleCaptions);
        }
    }
    // "Quitter" belongs to the window itself.
    action(ActionId::unFH20_qu)->setVisible(true);
    // Quitting goes through close(), so closeEvent still runs and a drawing window can refuse it.
    connect(action(ActionId::unFH20_qu), &QAction::triggered, this, &QWidget::close);
    startUp();
    // The filter sits on the application, so it sees events for every widget of every window.
    // forwardKey narrows them to this window.
    qApp->installEventFilter(this);
}

TFP::~TFP() {
    // The filter is removed first, so eventFilter no longer runs on a window being destroyed.
    // Raising the cancel flag, shared with the download started in fetchServerTexts, lets a
    // download still waiting give up.
    qApp->removeEventFilter(this);
    startUpCancel_->store(true);
}

// Every controller is made here, in the order their start-up steps run.
// A controller connects its handlers in its constructor and keeps to its own
// actions and pages.
void TFP::createControllers() {
    new ViewController(*context_);
    new HistoryController(*context_);
    auto* files = new FilesController(*context_);
    // Each of these receives the files controller's panel, and PathsController and
    // LibraryController take another controller by reference. Each therefore has to be made after
    // the controller it is given.
    auto* exports = new ExportController(*context_, files->panel());
    // The preferences are loaded here; the controllers after it read them.
    new PreferencesController(*context_, exports, files->panel());
    new BackgroundController(*context_, files->panel());
    new HelpController(*context_);
    new ToolsController(*context_);
    new DrawingInputController(*context_);
    auto* transform = new TransformController(*context_);
    new LayersController(*context_);
    new PathsController(*context_, *transform);
    new ColourController(*context_);
    new TextsController(*context_);
    new LibraryController(*context_, *files);
}

void TFP::connectZoom() {
    StatusControls& status = context_->status();
    new common::FieldKeyFilter(status.zoom, &common::DigitKeyFilter);
    // Typing in these fields stays there.
    context_->keepKeysIn(status.zoom);
    // The thickness fields are registered like the zoom field, so forwardKey leaves digits typed
    // there with the field instead of sending them to the drawing.
    for (QLineEdit* field : status.thicknesses) {
        context_->keepKeysIn(field);
    }
    // The field holds a whole percent while the drawing takes a factor, so 150 becomes 1.5. With
    // no active drawing window, a change does nothing.
    const auto applyZoom = [this] {
        if (TFEV* drawing = context_->activeDrawing()) {
            drawing->setZoom(context_->zoomPercent() / 100.0);
        }
    };
    connect(status.zoom, &QLineEdit::textChanged, this, applyZoom);
    // The plain spin moves by one percent, kept in range by ClampZoomSpin: for example 100 with up
    // gives 101.
    connect(status.zoomSpin, &SpinButtons::stepped, this, [this](bool up) {
        context_->setZoomPercent(ClampZoomSpin(context_->zoomPercent() + (up ? 1 : -1)));
    });
    // The tens and hundreds buttons work from the field's text, not from zoomPercent, and
    // ZoomButtonValue picks the new value.
    connect(status.zoomTens, &SpinButtons::stepped, this,
            [this](bool up) { stepZoom(ZoomButton::Tens, up); });
    connect(status.zoomHundreds, &SpinButtons::stepped, this,
            [this](bool up) { stepZoom(ZoomButton::Hundreds, up); });
}

void TFP::stepZoom(ZoomButton button, bool up) {
    // The raw text is passed on, so the zoom rule itself meets an empty or half-typed field.
    context_->setZoomPercent(ZoomButtonValue(button, context_->status().zoom->text().toStdString(), up));
}

void TFP::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only gaining activation counts, not losing it. Each time, the translation pass runs again
    // and the memory figures are refreshed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Rows and panels made meanwhile are translated as well.
        applyLanguage();
        context_->refreshMemoryFigures();
    }
}

bool TFP::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // Presses and releases both go through forwardKey, which returns false on every path, so
        // the event is never consumed here and still reaches its own widget.
        return forwardKey(watched, static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TFP::forwardKey(QObject* watched, QKeyEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    // The event passes through each parent of the focus widget in turn: it is
    // taken once, at the widget it was sent to.
    QWidget* focus = QApplication::focusWidget();
    // When no widget of this window has focus, the window itself stands as the first receiver.
    const QWidget* first = focus != nullptr && focus->window() == this ? focus : this;
    // A key that propagates up the parent chain is therefore forwarded once, not once for each
    // parent.
    if (widget != first) {
        return false;
    }
    TFEV* drawing = context_->activeDrawing();
    // Keys already inside the drawing, and keys in fields registered through keepKeysIn, stay with
    // their widget.
    if (drawing == nullptr || drawing == widget || drawing->isAncestorOf(widget) ||
        context_->keepsKeys(widget)) {
        return false;
    }
    // The drawing is handed the event, and returning false still lets the original widget handle
    // it as well.
    drawing->forwardKey(event);
    return false;
}

void TFP::closeEvent(QCloseEvent* event) {
    QMdiArea* mdi = context_->parts().mdi;
    // Closing every drawing first gives each one a chance to refuse. A window left in the list
    // means one did, and the main window stays open.
    mdi->closeAllSubWindows();
    if (!mdi->subWindowList().isEmpty()) {
        event->ignore(); // a drawing asked to stay open
        return;
    }
    // closing is emitted only once the close is certain, so listeners never act on a close that a
    // drawing then stops.
    emit context_->closing();
    startUpCancel_->store(true);
    if (serverWatcher_ != nullptr) {
        // Together with the cancel flag, disconnecting the watcher keeps serverTextsArrived from
        // running once the download finishes after the close.
        serverWatcher_->disconnect(this);
    }
    event->accept();
}

} // namespace editor
