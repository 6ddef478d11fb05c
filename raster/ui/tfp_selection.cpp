// The main window's selection commands: the five selection tools, the
// animated outline, deselect, invert, select all, grow, shrink, fringe,
// "Effacer" and the four filters.
#include "raster/ui/tfp.h"

#include "raster/core/image_adjustments.h"
#include "raster/core/tool_tags.h"
#include "raster/ui/colour_panel.h"
#include "raster/ui/crop_page.h"
#include "raster/ui/image_control.h"
#include "raster/ui/options_bar.h"
#include "raster/ui/tfd.h"

#include "common/rgb.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSlider>
#include <QTimer>

namespace raster {
namespace {

// Only these five tools take presses in selectionPress; for any other tool it returns false, so
// the press is left to other handling.
bool isSelectionTool(int tool) {
    return tool == kToolRectangle || tool == kToolEllipse || tool == kToolPolygon || tool == kToolFreehand ||
           tool == kToolWand;
}

// Shows the busy cursor for the life of the object.
class BusyCursor {
public:
    // Pushes the wait cursor on construction and pops it on destruction, so the cursor is restored
    // on every exit from the scope. Copying is deleted so that each push has exactly one pop.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

// Creates the erase and selection commands, the outline timer, and the handlers for the options
// bar's pixel count and adjustment sliders.
void TFP::buildSelectionCommands() {
    const auto command = [this](const char* name, const QString& caption, auto handler) {
        QAction* a = addCommand(name, caption);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    command("actED01", "Effacer", &TFP::actED01couper);
    command("actSE01", "Désélectionner", &TFP::actSE01deselect);
    command("actSE02", "Inverser la sélection", &TFP::actSE02inversion);
    command("actSE03", "Tout sélectionner", &TFP::actSE03tout);
    const std::pair<const char*, const char*> changes[] = {
        {"actSE195", "Dilater"}, {"actSE196", "Contracter"}, {"actSE197", "Frange"}};
    // Tags 195, 196 and 197 go to Dilater, Contracter and Frange in turn. actSEmodifier casts the
    // tag to SelectionChange, so those enum values must equal these tags. Each lambda captures its
    // own copy of the tag.
    int tag = 195;
    for (const auto& [name, caption] : changes) {
        QAction* a = addCommand(name, caption, tag);
        connect(a, &QAction::triggered, this, [this, tag] { actSEmodifier(tag); });
        ++tag;
    }

    // The timer is owned by the window. Each timeout calls outlineStep, which advances the
    // outline's tick on the outlined document.
    outlineTimer_ = new QTimer(this);
    outlineTimer_->setInterval(kOutlineIntervalMs);
    connect(outlineTimer_, &QTimer::timeout, this, &TFP::outlineStep);

    QComboBox* numbers = optionsBar_->selectionPixels();
    // While the user is typing in the field, the text is left as typed. Otherwise it is replaced
    // by the number SelectionPixelsFromText gives whenever the two differ.
    connect(numbers, &QComboBox::currentTextChanged, this, [numbers](const QString& text) {
        const QString clamped = QString::number(SelectionPixelsFromText(text.toStdString()));
        if (clamped != text && !numbers->lineEdit()->hasFocus()) {
            numbers->setCurrentText(clamped);
        }
    });
    // When editing ends, the field always receives the normalised number.
    connect(numbers->lineEdit(), &QLineEdit::editingFinished, this, [numbers] {
        numbers->setCurrentText(
            QString::number(SelectionPixelsFromText(numbers->currentText().toStdString())));
    });
    // Moving either slider applies the adjustment at once, and releasing it finishes the
    // adjustment.
    for (QSlider* slider : {optionsBar_->brightnessSlider(), optionsBar_->contrastSlider()}) {
        connect(slider, &QSlider::valueChanged, this, &TFP::adjustmentMoved);
        connect(slider, &QSlider::sliderReleased, this, &TFP::adjustmentLeft);
    }
}

// Hiding first keeps at most one document outlined at a time. A document whose selection is not
// shown gets no outline, and a new outline starts at tick 0.
void TFP::showOutline(TFD* tfd) {
    hideOutline();
    if (tfd == nullptr || !tfd->document().selectionShown()) {
        return;
    }
    outlined_ = tfd;
    tfd->imageControl()->setOutline(OutlinePoints(tfd->document().selection()), 0);
    outlineTimer_->start();
}

void TFP::hideOutline() {
    outlineTimer_->stop();
    // outlined_ is a plain pointer, so it is used only while the document is still in the open
    // list; a closed document is simply forgotten.
    if (outlined_ != nullptr && documents().contains(outlined_)) {
        outlined_->imageControl()->setOutline({}, 0);
    }
    outlined_ = nullptr;
}

// Stops the timer and clears outlined_ once the outlined document has been closed.
void TFP::outlineStep() {
    if (outlined_ == nullptr || !documents().contains(outlined_)) {
        outlineTimer_->stop();
        outlined_ = nullptr;
        return;
    }
    ImageControl* control = outlined_->imageControl();
    control->setOutlineTick(control->outlineTick() + 1);
}

// Takes the steps each tool needs on entry. Polygon and freehand drop any shape in progress.
// Negative and grey change the picture at once, hiding the outline during the change and showing
// it again only if it was shown before. Crop starts the crop page, and brightness and contrast
// begin an adjustment. Other tags do nothing.
void TFP::enterSelectionTool(TFD* tfd, int tag) {
    RasterDocument& document = tfd->document();
    if (tag == kToolPolygon || tag == kToolFreehand) {
        selectionTool_.reset();
        tfd->imageControl()->setRubber({});
    } else if (tag == kToolNegative || tag == kToolGrey) {
        const bool shown = document.selectionShown();
        hideOutline();
        ApplyImmediateFilter(document, tag);
        tfd->refresh();
        if (shown) {
            showOutline(tfd);
        }
    } else if (tag == kToolCrop) {
        hideOutline();
        tfd->refresh();
        cropPage_->start(document.image());
    } else if (tag == kToolBrightness || tag == kToolContrast) {
        adjustment_.begin(document, tag);
        showOutline(tfd);
    }
}

// The wait cursor is set by hand, and only for the wand. A true result means the press was taken
// by a selection tool.
bool TFP::selectionPress(TFD* tfd, QPoint pixel, Modifiers modifiers) {
    if (!isSelectionTool(activeTool_)) {
        return false;
    }
    RasterDocument& document = tfd->document();
    FillOptions wand;
    wand.tolerance = optionsBar_->wandTolerance().value();
    wand.wholeImage = optionsBar_->wandTolerance().wholeImage->isChecked();
    const bool busy = activeTool_ == kToolWand;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // The rubber line is updated after every press; the outline and the view are updated only when
    // the selection changed.
    const bool changed = selectionTool_.press(document, activeTool_, pixel, modifiers, wand);
    if (busy) {
        QApplication::restoreOverrideCursor();
    }
    tfd->imageControl()->setRubber(selectionTool_.rubber());
    if (changed) {
        showOutline(tfd);
        tfd->refresh();
    }
    return true;
}

void TFP::selectionMove(TFD* tfd, QPoint pixel, Modifiers modifiers) {
    selectionTool_.move(pixel, modifiers);
    tfd->imageControl()->setRubber(selectionTool_.rubber());
    // The cursor becomes a hand where a click would close the polygon or freehand shape.
    if (activeTool_ == kToolPolygon || activeTool_ == kToolFreehand) {
        const bool closing = selectionTool_.wouldClose(pixel);
        tfd->imageControl()->setCursor(closing ? Qt::PointingHandCursor : Qt::CrossCursor);
    }
}

void TFP::selectionRelease(TFD* tfd, QPoint pixel, Modifiers modifiers) {
    const bool changed = selectionTool_.release(tfd->document(), pixel, modifiers);
    tfd->imageControl()->setRubber(selectionTool_.rubber());
    if (changed) {
        showOutline(tfd);
    }
}

void TFP::documentDoubleClicked(TFD* tfd, QPoint position) {
    if (activeTool_ == kToolPolygon || activeTool_ == kToolFreehand) {
        if (selectionTool_.doubleClick(tfd->document())) {
            showOutline(tfd);
        }
        tfd->imageControl()->setRubber(selectionTool_.rubber());
        return;
    }
    // The other tools take a double click as a press.
    mousePressed(tfd, position, Qt::LeftButton, QApplication::keyboardModifiers());
}

// The outline is hidden and the tool reset even when no document is active.
void TFP::actSE01deselect() {
    hideOutline();
    selectionTool_.reset();
    if (TFD* tfd = activeDocument()) {
        Deselect(tfd->document());
        tfd->imageControl()->setRubber({});
        tfd->refresh();
    }
}

void TFP::actSE02inversion() {
    if (TFD* tfd = activeDocument()) {
        // The outline and view are updated only when the inversion reports a change.
        if (InvertDocumentSelection(tfd->document())) {
            showOutline(tfd);
            tfd->refresh();
        }
    }
}

void TFP::actSE03tout() {
    if (TFD* tfd = activeDocument()) {
        SelectAll(tfd->document());
        showOutline(tfd);
    }
}

void TFP::actSEmodifier(int tag) {
    TFD* tfd = activeDocument();
    // Requires an active document with at least one selected pixel.
    if (tfd == nullptr || !tfd->document().selection().any()) {
        return;
    }
    optionsBar_->showPage(OptionsPage::SelectionPixels);
    // The count is read from the options bar's combo, whose page is shown first.
    const int n = SelectionPixelsFromText(optionsBar_->selectionPixels()->currentText().toStdString());
    {
        // The outline is hidden inside the busy scope, and the cursor is restored before the new
        // outline is drawn.
        BusyCursor busy;
        hideOutline();
        ChangeDocumentSelection(tfd->document(), static_cast<SelectionChange>(tag), n);
    }
    showOutline(tfd);
    tfd->refresh();
}

void TFP::actED01couper() {
    TFD* tfd = activeDocument();
    if (tfd == nullptr) {
        return;
    }
    // The selection is filled with the background colour, converted to a Qt RGB value; the view
    // and outline are updated only when something was erased.
    const common::Colour back = colours_.back();
    if (EraseSelection(tfd->document(),
                       qRgb(common::RedOf(back), common::GreenOf(back), common::BlueOf(back)))) {
        tfd->refresh();
        showOutline(tfd);
    }
}

void TFP::adjustmentMoved(int value) {
    auto* slider = qobject_cast<QSlider*>(sender());
    // Any slider other than the contrast slider updates the brightness label. The label changes
    // even when no document is active.
    QLabel* label = slider == optionsBar_->contrastSlider() ? optionsBar_->contrastLabel()
                                                            : optionsBar_->brightnessLabel();
    label->setText(QString::number(value));
    TFD* tfd = activeDocument();
    if (tfd == nullptr) {
        return;
    }
    BusyCursor busy;
    if (adjustment_.apply(tfd->document(), value)) {
        tfd->refresh();
    }
}

void TFP::enterCrop() {
    optionsBar_->showPage(OptionsPage::Empty);
    showCentrePage(CentrePage::Crop);
    showRightPage(RightPage::Crop);
    cropPage_->clear();
    restrictCommands({});
}

// With no active document or no crop state, this only closes the panels.
void TFP::FRECvalider() {
    TFD* tfd = activeDocument();
    const auto& state = cropPage_->state();
    if (tfd == nullptr || !state) {
        closePanels();
        return;
    }
    RasterDocument& document = tfd->document();
    const QImage cropped = CropPicture(document.image(), state->shownSize(), state->position(CropEdge::Left),
                                       state->position(CropEdge::Top));
    // A null crop leaves the document untouched; in every case the panels are closed at the end.
    if (!cropped.isNull()) {
        document.replaceImage(cropped);
        document.setModified(true);
        selectionTool_.reset();
        showDocumentStep(tfd);
        if (auto* window = qobject_cast<QMdiSubWindow*>(tfd->parentWidget())) {
            window->showMaximized();
        }
    }
    closePanels();
}

// Called when either adjustment slider is released; ends the adjustment on the active document.
void TFP::adjustmentLeft() {
    if (TFD* tfd = activeDocument()) {
        adjustment_.finish(tfd->document());
    }
}

} // namespace raster
