/*
 * Connects each drawing window's undo history to the secondary toolbar. Every command ends in
 * afterCommand, which registers a step for operations from 1 up and then refreshes the buttons,
 * the window and the memory figures. Choosing a list entry moves the active window's history. When
 * the history returns a state, that state's layers and selection are put back into the window. The
 * lists are refilled from the history's labels whenever a step is registered, a state is restored
 * or another window becomes active. Each button acts as choosing entry 0 of its list.
 */
#include "editor/ui/controllers/history_controller.h"

#include "editor/ui/tfev.h"

#include "common/widgets/lang_translate.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QToolBar>

namespace editor {
namespace {

// The lists' texts: "Annuler..." and "Refaire...".
constexpr int kUndoListEntry = 44;
constexpr int kRedoListEntry = 45;
// Narrow in the toolbar; the open list wide enough for the longest labels.
constexpr int kListWidth = 88;
constexpr int kOpenListWidth = 240;

// The selection stored with each registered step: the selected paths and anchors of the window's
// display.
SelectionState selectionOf(const render::DisplayState& display) {
    return {display.selectedPaths, display.selectedAnchors};
}

// A restored state replaces the paths: what the window pointed at in the old
// ones is forgotten, and the state's selection is shown.
void showRestoredSelection(render::DisplayState& display, SelectionState selection) {
    // Hover, current path, current point and drag indexes would point into the old paths, so they
    // are reset to -1 or false, and the weld marks are dropped.
    display.hoverPath = -1;
    display.hoverSegment = -1;
    display.hoverWholePath = true;
    display.currentPath = -1;
    display.currentPoint = -1;
    display.draggingPoint = false;
    display.weldMarks.clear();
    display.selectedPaths = std::move(selection.selectedPaths);
    display.selectedAnchors = std::move(selection.selectedAnchors);
}

void fill(QComboBox* list, const std::deque<std::string>& labels) {
    // The blocker keeps the clear and the refill from emitting. The final index of -1 leaves no
    // entry chosen, so the placeholder text shows.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& label : labels) {
        list->addItem(common::LangQString(label));
    }
    list->setCurrentIndex(-1);
}

} // namespace

HistoryController::HistoryController(EditorContext& context) : Controller(context) {
    undoList_ = makeList("tsxh_cbAnn", kUndoListEntry);
    redoList_ = makeList("tsxh_cbRef", kRedoListEntry);
    placeLists();
    // activated is emitted only for the user's choices, so the setCurrentIndex calls in this class
    // never start an undo or redo.
    connect(undoList_, &QComboBox::activated, this,
            [this](int entry) { guarded([&] { undoToEntry(entry); }); });
    connect(redoList_, &QComboBox::activated, this,
            [this](int entry) { guarded([&] { redoToEntry(entry); }); });

    // The buttons choose the first entry of their list.
    handle(ActionId::unED01_an, [this] {
        // The list shows entry 0 as chosen before the undo runs; undoToEntry may clear that choice
        // again.
        undoList_->setCurrentIndex(0);
        undoToEntry(0);
    });
    handle(ActionId::unED02_re, [this] {
        redoList_->setCurrentIndex(0);
        redoToEntry(0);
    });

    // Every command ends through this hook, so step registration and the refresh happen in one
    // place.
    context.setAfterCommand([this](TFEV* drawing, int operation, DrawingRedraw redraw) {
        afterCommand(drawing, operation, redraw);
    });
    connect(&context, &EditorContext::drawingCreated, this,
            [&context](TFEV* drawing) { drawing->history().setOperationNames(context.lang().opNames); });
    connect(&context, &EditorContext::activeDrawingChanged, this, &HistoryController::showDrawing);
    connect(&context, &EditorContext::languageApplied, this, &HistoryController::applyLanguage);
    applyLanguage();
    showDrawing(context.activeDrawing());
}

QComboBox* HistoryController::makeList(const char* name, int tag) {
    auto* list = new QComboBox(context().parts().secondaryToolbar);
    list->setObjectName(QString::fromLatin1(name));
    list->setProperty("tag", tag);
    list->setFixedWidth(kListWidth);
    // The closed list stays kListWidth wide in the toolbar, while its open popup is at least
    // kOpenListWidth wide.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->view()->setMinimumWidth(kOpenListWidth);
    // Keys typed in a list choose in it; they are not edits of the drawing.
    context().keepKeysIn(list);
    return list;
}

void HistoryController::placeLists() {
    // Each list follows its button: "Annuler", "Annuler...", "Refaire", "Refaire...".
    QToolBar* bar = context().parts().secondaryToolbar;
    // The undo list goes before the redo button, which puts it right after the undo button. The
    // redo list then goes before whatever action follows redo, or at the end when redo is last or
    // not found.
    bar->insertWidget(action(ActionId::unED02_re), undoList_);
    const QList<QAction*> entries = bar->actions();
    const qsizetype redo = entries.indexOf(action(ActionId::unED02_re));
    if (redo >= 0 && redo + 1 < entries.size()) {
        bar->insertWidget(entries[redo + 1], redoList_);
    } else {
        bar->addWidget(redoList_);
    }
}

void HistoryController::afterCommand(TFEV* drawing, int operation, DrawingRedraw redraw) {
    // An operation of 0 or below, or a null drawing, skips the step; the refresh runs in every
    // case.
    if (drawing != nullptr && operation >= 1) {
        registerStep(*drawing, operation);
    }
    refresh(drawing, redraw);
}

void HistoryController::registerStep(TFEV& drawing, int operation) {
    drawing.history().Register(operation, drawing.document(), selectionOf(drawing.display()));
    // A registered step always marks the drawing modified.
    drawing.setModified(true);
    // The new label on top of the undo list; the redo list is dropped.
    showLists(&drawing);
}

void HistoryController::refresh(TFEV* drawing, DrawingRedraw redraw) {
    showButtons(drawing);
    if (drawing != nullptr && redraw == DrawingRedraw::Redraw) {
        drawing->redraw();
    }
    // afterRefresh is emitted even for a null drawing; listeners then get nullptr.
    emit context().afterRefresh(drawing);
    context().refreshMemoryFigures();
}

void HistoryController::undoToEntry(int entry) {
    // While the wheel moves, the choice is set aside before the history is touched.
    if (setAsideWhileWheelMoves(undoList_)) {
        return;
    }
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    const HistoryStep step = drawing->history().UndoTo(entry);
    // When the history reports a changed choice, the undo list shows no chosen entry.
    if (step.choiceChanged) {
        undoList_->setCurrentIndex(-1);
    }
    // Without a state to restore, only the buttons follow the step.
    if (step.restore) {
        restore(*drawing, step.state);
    }
    showButtons(drawing);
}

void HistoryController::redoToEntry(int entry) {
    if (setAsideWhileWheelMoves(redoList_)) {
        return;
    }
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    const HistoryStep step = drawing->history().RedoTo(entry);
    if (step.restore) {
        restore(*drawing, step.state);
    }
    showButtons(drawing);
}

bool HistoryController::setAsideWhileWheelMoves(QComboBox* list) {
    if (!context().wheelMoving()) {
        return false;
    }
    // The choice is dropped from the list and the focus goes to the main window. Returning true
    // tells the caller to do nothing else.
    list->setCurrentIndex(-1);
    list->clearFocus();
    context().window()->setFocus();
    return true;
}

void HistoryController::restore(TFEV& drawing, int state) {
    // The history has already moved in UndoTo or RedoTo, so the lists show the labels of its new
    // position.
    showLists(&drawing);
    // The history puts the stored layers back, the current layer the one
    // stored, each layer's settings its stored ones.
    RestoreOptions options;
    options.preferences = context().layerPreferences();
    // Restore replaces the layers in the document and returns the selection stored with that
    // state; the old hover and current indexes are cleared before it is shown.
    SelectionState selection = drawing.history().Restore(state, drawing.document(), options);
    showRestoredSelection(drawing.display(), std::move(selection));
    // Listeners learn that the document was replaced before the refresh redraws it.
    emit context().stateRestored(&drawing);
    // A restore always marks the drawing modified, even when it undoes back to the state last
    // saved.
    drawing.setModified(true);
    refresh(&drawing, DrawingRedraw::Redraw);
}

void HistoryController::showLists(const TFEV* drawing) {
    if (drawing == nullptr) {
        fill(undoList_, {});
        fill(redoList_, {});
        return;
    }
    fill(undoList_, drawing->history().undoLabels());
    fill(redoList_, drawing->history().redoLabels());
}

void HistoryController::showButtons(const TFEV* drawing) {
    // Each button is enabled only with an active drawing whose history allows that direction.
    action(ActionId::unED01_an)->setEnabled(drawing != nullptr && drawing->history().undoEnabled());
    action(ActionId::unED02_re)->setEnabled(drawing != nullptr && drawing->history().redoEnabled());
}

void HistoryController::showDrawing(const TFEV* drawing) {
    showLists(drawing);
    showButtons(drawing);
}

void HistoryController::applyLanguage() {
    for (TFEV* drawing : context().drawings()) {
        drawing->history().setOperationNames(context().lang().opNames);
    }
    // The lists' hints come from the translation pass (their tag); shown in them when empty too.
    undoList_->setPlaceholderText(context().text(kUndoListEntry));
    redoList_->setPlaceholderText(context().text(kRedoListEntry));
}

} // namespace editor
