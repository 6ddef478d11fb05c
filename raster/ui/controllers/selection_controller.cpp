/*
 * Turns the selection tools' mouse gestures into changes to the document's selection and keeps one
 * animated outline of a selection. A single SelectionTool carries the gesture under way, so
 * activating or closing a document resets it. The outline belongs to one window at a time,
 * outlined_. showOutline first hides any previous outline, then sets the points on that window's
 * ImageControl and starts a timer whose steps advance the outline tick. The commands change the
 * document through the core selection functions, then rebuild the outline and refresh the view.
 */
#include "raster/ui/controllers/selection_controller.h"

#include "raster/core/selection_commands.h"
#include "raster/core/selection_edit.h"
#include "raster/core/tool_tags.h"
#include "raster/ui/busy_cursor.h"
#include "raster/ui/image_control.h"
#include "raster/ui/panels/options_bar.h"
#include "raster/ui/tfd.h"

#include "common/rgb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <optional>

namespace raster {
namespace {

// Lists the five selection tools by tag.
bool isSelectionTool(int tool) {
    return tool == kToolRectangle || tool == kToolEllipse || tool == kToolPolygon || tool == kToolFreehand ||
           tool == kToolWand;
}

} // namespace

SelectionController::SelectionController(RasterContext& context) : Controller(context) {
    handle(ActionId::actED01, [this] { actED01couper(); });
    handle(ActionId::actSE01, [this] { actSE01deselect(); });
    handle(ActionId::actSE02, [this] { actSE02inversion(); });
    handle(ActionId::actSE03, [this] { actSE03tout(); });
    // The three change commands share one handler, and each passes its own tag from the action
    // table.
    for (ActionId id : {ActionId::actSE195, ActionId::actSE196, ActionId::actSE197}) {
        handle(id, [this, tag = Spec(id).tag] { actSEmodifier(tag); });
    }
    // A combo index is added to actSE195's tag, so index 0 gives that tag and index 1 the next.
    // The combo's entries must therefore follow the order of the consecutive change tags.
    connect(parts().selectionChange, &QComboBox::activated, this,
            [this](int index) { actSEmodifier(Spec(ActionId::actSE195).tag + index); });

    // The timer is owned by the controller, and each timeout advances the outline by one step.
    outlineTimer_ = new QTimer(this);
    outlineTimer_->setInterval(kOutlineIntervalMs);
    connect(outlineTimer_, &QTimer::timeout, this, &SelectionController::outlineStep);

    QComboBox* numbers = parts().optionsBar->selectionPixels();
    // While the text changes, the clamped value replaces it only when the field has no focus, so
    // typing is not overwritten mid-number. When editing finishes, the text is always replaced by
    // its clamped value.
    connect(numbers, &QComboBox::currentTextChanged, this, [numbers](const QString& text) {
        const QString clamped = QString::number(SelectionPixelsFromText(text.toStdString()));
        if (clamped != text && !numbers->lineEdit()->hasFocus()) {
            numbers->setCurrentText(clamped);
        }
    });
    connect(numbers->lineEdit(), &QLineEdit::editingFinished, this, [numbers] {
        numbers->setCurrentText(
            QString::number(SelectionPixelsFromText(numbers->currentText().toStdString())));
    });

    // Moving to another document drops the gesture and moves the outline there; activating the
    // document already outlined keeps both.
    connect(&context, &RasterContext::documentActivated, this, [this](TFD* tfd) {
        if (tfd != outlined_) {
            selectionTool_.reset();
            showOutline(tfd);
        }
    });
    // Any closing document drops the gesture, but the outline is hidden only when it belongs to
    // the closing document.
    connect(&context, &RasterContext::documentClosing, this, [this](TFD* closing, bool) {
        selectionTool_.reset();
        if (closing == outlined_) {
            hideOutline();
        }
    });
}

void SelectionController::showOutline(TFD* tfd) {
    // Hiding first stops the timer and leaves at most one window with an outline. A document whose
    // selection is not shown ends up with no outline at all.
    hideOutline();
    if (tfd == nullptr || !tfd->document().selectionShown()) {
        return;
    }
    outlined_ = tfd;
    // Each new outline starts at tick 0.
    tfd->imageControl()->setOutline(OutlinePoints(tfd->document().selection()), 0);
    outlineTimer_->start();
}

void SelectionController::hideOutline() {
    outlineTimer_->stop();
    // outlined_ is used only while the context still lists it among its documents, so a closed
    // window is never touched.
    if (outlined_ != nullptr && context().documents().contains(outlined_)) {
        outlined_->imageControl()->setOutline({}, 0);
    }
    outlined_ = nullptr;
}

void SelectionController::outlineStep() {
    // A step for a window that is gone stops the timer itself.
    if (outlined_ == nullptr || !context().documents().contains(outlined_)) {
        outlineTimer_->stop();
        outlined_ = nullptr;
        return;
    }
    ImageControl* control = outlined_->imageControl();
    control->setOutlineTick(control->outlineTick() + 1);
}

void SelectionController::toolChosen(TFD* tfd, int tool) {
    // The polygon and freehand tools start afresh, with the gesture and the rubber line cleared.
    if (tool == kToolPolygon || tool == kToolFreehand) {
        selectionTool_.reset();
        tfd->imageControl()->setRubber({});
    }
}

bool SelectionController::press(TFD* tfd, int tool, QPoint pixel, Modifiers modifiers) {
    if (!isSelectionTool(tool)) {
        return false;
    }
    RasterDocument& document = tfd->document();
    const OptionsBar* bar = parts().optionsBar;
    // The wand's tolerance and whole-image option are read from the options bar at each press. The
    // busy cursor is shown only during a wand press and is removed before the rubber is redrawn.
    FillOptions wand;
    wand.tolerance = bar->wandTolerance().value();
    wand.wholeImage = bar->wandTolerance().wholeImage->isChecked();
    std::optional<BusyCursor> busy;
    if (tool == kToolWand) {
        busy.emplace();
    }
    const bool changed = selectionTool_.press(document, tool, pixel, modifiers, wand);
    busy.reset();
    tfd->imageControl()->setRubber(selectionTool_.rubber());
    // The rubber is updated after every press, but the outline is rebuilt and the view refreshed
    // only when the selection changed.
    if (changed) {
        showOutline(tfd);
        tfd->refresh();
    }
    return true;
}

void SelectionController::move(TFD* tfd, int tool, QPoint pixel, Modifiers modifiers) {
    selectionTool_.move(pixel, modifiers);
    tfd->imageControl()->setRubber(selectionTool_.rubber());
    // For polygon and freehand, the cursor becomes a pointing hand where a click would close the
    // outline.
    if (tool == kToolPolygon || tool == kToolFreehand) {
        const bool closing = selectionTool_.wouldClose(pixel);
        tfd->imageControl()->setCursor(closing ? Qt::PointingHandCursor : Qt::CrossCursor);
    }
}

void SelectionController::release(TFD* tfd, QPoint pixel, Modifiers modifiers) {
    // A release that changes the selection rebuilds the outline, without a full refresh.
    const bool changed = selectionTool_.release(tfd->document(), pixel, modifiers);
    tfd->imageControl()->setRubber(selectionTool_.rubber());
    if (changed) {
        showOutline(tfd);
    }
}

bool SelectionController::doubleClick(TFD* tfd, int tool) {
    if (tool != kToolPolygon && tool != kToolFreehand) {
        return false;
    }
    // The rubber is set after the double click, so the rubber of a closed outline is shown as the
    // tool now reports it.
    if (selectionTool_.doubleClick(tfd->document())) {
        showOutline(tfd);
    }
    tfd->imageControl()->setRubber(selectionTool_.rubber());
    return true;
}

void SelectionController::actSE01deselect() {
    // The outline and the gesture are dropped even when no document is active.
    hideOutline();
    selectionTool_.reset();
    if (TFD* tfd = context().activeDocument()) {
        Deselect(tfd->document());
        tfd->imageControl()->setRubber({});
        tfd->refresh();
    }
}

void SelectionController::actSE02inversion() {
    if (TFD* tfd = context().activeDocument()) {
        // The outline and the view change only when InvertDocumentSelection reports a change.
        if (InvertDocumentSelection(tfd->document())) {
            showOutline(tfd);
            tfd->refresh();
        }
    }
}

void SelectionController::actSE03tout() {
    if (TFD* tfd = context().activeDocument()) {
        SelectAll(tfd->document());
        showOutline(tfd);
    }
}

void SelectionController::actSEmodifier(int tag) {
    TFD* tfd = context().activeDocument();
    // Without any selected pixel nothing happens, and the pixels page is not shown.
    if (tfd == nullptr || !tfd->document().selection().any()) {
        return;
    }
    OptionsBar* bar = parts().optionsBar;
    // The pixels page is shown, and the count is the clamped value of its combo text.
    bar->showPage(OptionsPage::SelectionPixels);
    const int n = SelectionPixelsFromText(bar->selectionPixels()->currentText().toStdString());
    {
        BusyCursor busy;
        hideOutline();
        ChangeDocumentSelection(tfd->document(), static_cast<SelectionChange>(tag), n);
    }
    showOutline(tfd);
    tfd->refresh();
}

void SelectionController::actED01couper() {
    TFD* tfd = context().activeDocument();
    if (tfd == nullptr) {
        return;
    }
    // The erased area is filled with the background colour, turned into an opaque qRgb.
    const common::Colour back = context().colours().back();
    if (EraseSelection(tfd->document(),
                       qRgb(common::RedOf(back), common::GreenOf(back), common::BlueOf(back)))) {
        tfd->refresh();
        showOutline(tfd);
    }
}

} // namespace raster
