/*
 * Drives the window's colour features: the palette slots on the page and in the floating chooser,
 * one current colour shown in both, chooser sessions that other parts open through the context,
 * and zone colouring of one drawing. setCurrent spreads current_ to every panel. Only changes
 * coming from the chooser while a session is open are applied live to the session's target.
 * enterColouring takes over the pointer and adds a composing pass to the drawing; pressOnDrawing
 * edits the current layer's clicks, records the previous clicks in history_ and rebuilds the
 * scene; leaveColouring undoes the takeover. shownText_ keeps the chooser palette as last loaded
 * or saved, and quitting asks only when the slots differ from it.
 */
#include "editor/ui/controllers/colour_controller.h"

#include "editor/core/colour/palette.h"
#include "editor/core/preferences/preferences_file.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/colour_panels.h"
#include "editor/ui/tfev.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace editor {

namespace {

// Text number for the quitting question; askAboutPalette falls back to a built-in French sentence
// when this text is empty.
constexpr int kPaletteQuestion = 444;
// Undo step handed to refreshAfterCommand when leaving colouring changed the clicks.
constexpr int kColouringStep = 75;

// The cursors of the colouring modes (83 transparent, 84 opaque and colour,
// 85 removal, 54 pipette).
Qt::CursorShape cursorOf(ColouringMode mode) {
    switch (ModeCursor(mode)) {
    case 83:
        return Qt::PointingHandCursor;
    case 84:
        return Qt::CrossCursor;
    case 85:
        return Qt::ForbiddenCursor;
    default:
        return Qt::WhatsThisCursor;
    }
}

} // namespace

// An empty "M" preference falls back to the default palette text. Both slot sets are loaded, and
// the current colour starts as chooser slot 1 with fromChooser false, so nothing is applied
// anywhere.
ColourController::ColourController(EditorContext& context) : Controller(context) {
    // The preferences were loaded before: their line "M" is the personal palette.
    personalText_ = context.preferences().palette.empty() ? std::string(kDefaultPaletteText)
                                                          : context.preferences().palette;
    buildPage();
    buildChooser();
    connectControls();
    loadPalette(personalText_, true);
    setCurrent(RgbOf(palette_.chooser[0]), false);

    handle(ActionId::unIE10_zn, [this] { enterColouring(); });
    handle(ActionId::unCOL29, [this] { leaveColouring(); });
    handleToggle(ActionId::unCOL03,
                 [this](bool on) { setMode(on ? ColouringMode::Pipette : ColouringMode::Colour); });
    // Turning removal on also checks showClicks. Through optionsChanged this redraws the colouring
    // drawing, if there is one.
    handleToggle(ActionId::unCOL04, [this](bool on) {
        if (on) {
            page_->showClicks->setChecked(true);
        }
        setMode(on ? ColouringMode::Remove : ColouringMode::Colour);
    });
    handle(ActionId::unCOL05, [this] { savePalette(); });
    handle(ActionId::unCOL26, [this] {
        if (TFEV* drawing = colouring_) {
            // The clicks are copied before InitialiseClicks, so a step is recorded only when it
            // reports a change. The scene is rebuilt in either case.
            const drawing::FichClics before = drawing->document().clicks;
            const bool all = page_->allLayers->isChecked();
            if (InitialiseClicks(drawing->document(), all)) {
                history_.record(before);
            }
            clicksChanged(all);
        }
    });
    handle(ActionId::unCOL27, [this] {
        // Undo and redo write the stored clicks straight into the document, which may touch any
        // layer, so every layer is rebuilt.
        if (colouring_ && history_.undo(colouring_->document().clicks)) {
            clicksChanged(true);
        }
    });
    handle(ActionId::unCOL28, [this] {
        if (colouring_ && history_.redo(colouring_->document().clicks)) {
            clicksChanged(true);
        }
    });
    // Lets other parts open the chooser through the context. Their integer target is cast to
    // ChooserTarget as it stands.
    context.setColourChooser([this](int target, std::int32_t colour, EditorContext::ColourApply apply) {
        openChooser(static_cast<ChooserTarget>(target), colour, std::move(apply));
    });
    connect(&context, &EditorContext::closing, this, [this] { guarded([this] { askAboutPalette(); }); });
    connect(&context, &EditorContext::activeDrawingChanged, this, [this](TFEV* drawing) {
        // Colouring ends when another drawing becomes active, or when the coloured drawing's
        // window is gone and the QPointer has gone null.
        if (scene_.active() && (colouring_.isNull() || drawing != colouring_)) {
            leaveColouring();
        }
    });
}

void ColourController::buildPage() {
    std::vector<QAction*> actions;
    for (ActionId id : {ActionId::unCOL03, ActionId::unCOL04, ActionId::unCOL05, ActionId::unCOL26,
                        ActionId::unCOL27, ActionId::unCOL28, ActionId::unCOL29}) {
        actions.push_back(action(id));
    }
    QWidget* host = context().layerPage(LayerPage::opZONA2);
    page_ = new ColouringPage(host, actions);
    // A host without a layout gets a margin-less vertical one. A host whose layout is some other
    // kind gets no added widget, and the page stays only a child of the host.
    auto* layout = qobject_cast<QVBoxLayout*>(host->layout());
    if (layout == nullptr && host->layout() == nullptr) {
        layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (layout != nullptr) {
        layout->addWidget(page_);
    }
    context().keepKeysIn(page_->controls->field(Component::Red));
    context().keepKeysIn(page_->controls->field(Component::Green));
    context().keepKeysIn(page_->controls->field(Component::Blue));
}

void ColourController::buildChooser() {
    chooser_ = new ColourChooser(context().window());
    chooser_->hide();
}

void ColourController::connectControls() {
    // Slots: left picks, right stores the current colour (twins follow).
    for (ColourSlot* slot : page_->swatches) {
        // Slot numbers start at 1, so slot k reads entry k-1. A pick on the page also returns to
        // plain colouring; a pick in the chooser only changes the colour.
        connect(slot, &ColourSlot::picked, this, [this](int k) {
            setCurrent(RgbOf(palette_.page[k - 1]), false);
            setMode(ColouringMode::Colour);
        });
        // The right button stores current_ into slot k. showSlots then repaints both sets, so a
        // twin slot shows the new colour too.
        connect(slot, &ColourSlot::storeAsked, this, [this](int k) {
            palette_.storeInPage(k, ValueOf(current_));
            showSlots();
        });
    }
    for (ColourSlot* slot : chooser_->swatches) {
        connect(slot, &ColourSlot::picked, this,
                [this](int k) { setCurrent(RgbOf(palette_.chooser[k - 1]), true); });
        connect(slot, &ColourSlot::storeAsked, this, [this](int k) {
            palette_.storeInChooser(k, ValueOf(current_));
            showSlots();
        });
    }
    connect(page_->controls, &ColourControls::colourChanged, this,
            [this](Rgb rgb) { setCurrent(rgb, false); });
    connect(chooser_->controls, &ColourControls::colourChanged, this,
            [this](Rgb rgb) { setCurrent(rgb, true); });
    // The two lock boxes mirror each other.
    connect(page_->controls, &ColourControls::lockChanged, chooser_->controls, &ColourControls::setLocked);
    connect(chooser_->controls, &ColourControls::lockChanged, page_->controls, &ColourControls::setLocked);
    connect(chooser_->field, &ColourFieldView::pointed, this,
            [this](int x, int y) { setCurrent(PickInField(current_, x, y), true); });
    connect(page_->picture, &ColourPicture::picked, this, [this](std::int32_t c) {
        setCurrent(RgbOf(c), false);
        setMode(ColouringMode::Colour);
    });
    connect(chooser_->picture, &ColourPicture::picked, this,
            [this](std::int32_t c) { setCurrent(RgbOf(c), true); });
    connect(page_->controls, &ColourControls::swatchClicked, this,
            [this] { setMode(ColouringMode::Colour); });
    connect(page_->transparent, &QPushButton::clicked, this, [this] { setMode(ColouringMode::Transparent); });
    connect(page_->opaque, &QPushButton::clicked, this, [this] { setMode(ColouringMode::Opaque); });
    connect(page_->chooser, &QPushButton::clicked, this,
            [this] { openChooser(ChooserTarget::ColouringColour, ValueOf(current_)); });
    connect(page_->checkerboard, &QCheckBox::toggled, this, [this] { setMode(ColouringMode::Colour); });
    // The page's palette buttons reload only the page set; the chooser's buttons reload both sets.
    connect(page_->defaultPalette, &QPushButton::clicked, this,
            [this] { loadPalette(kDefaultPaletteText, false); });
    connect(page_->personalPalette, &QPushButton::clicked, this,
            [this] { loadPalette(personalText_, false); });
    connect(chooser_->defaultPalette, &QPushButton::clicked, this,
            [this] { loadPalette(kDefaultPaletteText, true); });
    connect(chooser_->personalPalette, &QPushButton::clicked, this,
            [this] { loadPalette(personalText_, true); });
    connect(chooser_->savePalette, &QPushButton::clicked, this, [this] { savePalette(); });
    connect(chooser_->close, &QPushButton::clicked, this, [this] { closeChooser(false); });
    connect(chooser_->cancel, &QPushButton::clicked, this, [this] { closeChooser(true); });
    connect(chooser_, &ColourChooser::closeAsked, this, [this] { closeChooser(false); });
    for (QCheckBox* box :
         {page_->allOpaque, page_->sameColour, page_->greyedOthers, page_->hideOthers, page_->showClicks}) {
        connect(box, &QCheckBox::toggled, this, [this] { optionsChanged(); });
    }
}

// The session opens before the colour is shown. setCurrent runs with fromChooser false, so the
// opening colour is not applied back to its own target.
void ColourController::openChooser(ChooserTarget target, std::int32_t colour, Apply apply, Closed closed) {
    session_.open(target, colour);
    apply_ = std::move(apply);
    closed_ = std::move(closed);
    current_ = RgbOf(colour);
    setCurrent(current_, false);
    chooser_->show();
    chooser_->raise();
}

void ColourController::closeChooser(bool cancel) {
    // Without an open session there is nothing to settle, so the window is only hidden.
    if (!session_.isOpen()) {
        chooser_->hide();
        return;
    }
    const bool colouringMode = colouring_ != nullptr;
    // The session decides what happens on closing. Whether colouring is active is passed in,
    // because it changes what the session asks for.
    const ChooserClose out = cancel ? session_.cancel(colouringMode) : session_.close(colouringMode);
    chooser_->hide();
    if (out.applyAgain && apply_) {
        apply_(out.colour);
    }
    // On a cancel, the panels go back to the colour the session returns.
    if (cancel) {
        setCurrent(RgbOf(out.colour), false);
    }
    if (out.startColourClicks) {
        setMode(ColouringMode::Colour);
    }
    if (out.redrawColouring && colouring_) {
        clicksChanged(true);
    }
    if (out.undoStep > 0) {
        context().refreshAfterCommand(out.undoStep);
    }
    if (closed_) {
        closed_(out);
    }
    // The callbacks are dropped, so a later session never reaches an earlier caller's target.
    apply_ = {};
    closed_ = {};
}

void ColourController::setCurrent(Rgb rgb, bool fromChooser) {
    current_ = rgb;
    page_->controls->showColour(rgb);
    chooser_->controls->showColour(rgb);
    chooser_->field->showColour(rgb);
    // Only chooser changes during a session go to the target. Targets that recolour the colouring
    // rebuild every layer at once.
    if (fromChooser && session_.isOpen()) {
        session_.setCurrent(rgb);
        if (AppliedLive(session_.target()) && apply_) {
            apply_(ValueOf(rgb));
            if (RecoloursColouring(session_.target()) && colouring_) {
                clicksChanged(true);
            }
        }
    }
}

void ColourController::showSlots() {
    for (ColourSlot* slot : page_->swatches) {
        // Slot numbers start at 1: slot 1 shows entry 0.
        slot->setColour(palette_.page[slot->number() - 1]);
    }
    for (ColourSlot* slot : chooser_->swatches) {
        slot->setColour(palette_.chooser[slot->number() - 1]);
    }
}

void ColourController::loadPalette(const std::string& text, bool bothSets) {
    if (bothSets) {
        palette_.loadBoth(text);
    } else {
        palette_.loadPage(text);
    }
    // shownText_ always follows the chooser set, even when only the page set was reloaded, because
    // askAboutPalette compares the chooser set alone.
    shownText_ = PaletteText(palette_.chooser);
    showSlots();
}

void ColourController::savePalette() {
    personalText_ = PaletteText(palette_.chooser);
    // The palette goes to the preferences file as line 'M'. If writing fails, shownText_ is left
    // unchanged, so quitting still asks about the palette.
    if (!StorePreferenceLine(context().folders().source, 'M', personalText_)) {
        Inform(context(), "Impossible d'enregistrer la palette dans le fichier des préférences.");
        return;
    }
    // The in-memory preferences are updated as well, so they match the line just written.
    Preferences prefs = context().preferences();
    prefs.palette = personalText_;
    context().setPreferences(std::move(prefs));
    shownText_ = personalText_;
}

void ColourController::askAboutPalette() {
    // Slots changed with the right button since the palette was last loaded or saved.
    if (PaletteText(palette_.chooser) == shownText_) {
        return;
    }
    QString question = context().text(kPaletteQuestion);
    if (question.isEmpty()) {
        question = QStringLiteral("La palette a été modifiée. Conserver les nouvelles couleurs ?");
    }
    if (AskYesNo(context(), question.toStdString())) {
        savePalette();
    }
}

void ColourController::setMode(ColouringMode mode) {
    mode_ = mode;
    {
        // The two checks only mirror the mode. Both actions' signals are blocked while they are
        // set, so setting them does not feed back into the toggle handlers, which call setMode.
        const QSignalBlocker a(action(ActionId::unCOL03));
        const QSignalBlocker b(action(ActionId::unCOL04));
        action(ActionId::unCOL03)->setChecked(mode == ColouringMode::Pipette);
        action(ActionId::unCOL04)->setChecked(mode == ColouringMode::Remove);
    }
    // The cursor changes only while a drawing is being coloured. enterColouring calls setMode
    // again to apply it.
    if (colouring_) {
        colouring_->image()->setCursor(cursorOf(mode));
    }
}

void ColourController::optionsChanged() {
    const ColouringOptions before = options_;
    options_.allOpaque = page_->allOpaque->isChecked();
    options_.sameColour = page_->sameColour->isChecked();
    options_.greyedOthers = page_->greyedOthers->isChecked();
    options_.hideOthers = page_->hideOthers->isChecked();
    options_.showClicks = page_->showClicks->isChecked();
    // Only the three display options trigger a redraw. A change to allOpaque or sameColour alone
    // redraws nothing.
    const bool redraw = before.greyedOthers != options_.greyedOthers ||
                        before.hideOthers != options_.hideOthers || before.showClicks != options_.showClicks;
    if (redraw && colouring_) {
        colouring_->redraw();
    }
}

void ColourController::enterColouring() {
    TFEV* drawing = context().activeDrawing();
    // Nothing happens without an active drawing or while colouring is already on.
    if (drawing == nullptr || scene_.active()) {
        return;
    }
    drawing::DrawingDocument& document = drawing->document();
    scene_.enter(document);
    if (!scene_.active()) {
        return; // no layer to colour
    }
    // Empty clicks are dropped before history starts. The history's starting point therefore
    // already excludes them, and leaveColouring compares against that point.
    DropEmptyClicks(document.clicks);
    history_.start(document.clicks);
    colouring_ = drawing;
    context().restrict(false, 3);
    context().parts().secondaryToolbar->setEnabled(false);
    context().showLayerPage(LayerPage::opZONA2);
    // While colouring, every press on any drawing goes to pressOnDrawing under a guard.
    // pressOnDrawing ignores drawings other than the coloured one.
    context().setPointerMode([this](TFEV& d, QPoint at, Qt::MouseButton button) {
        guarded([&] { pressOnDrawing(d, at, button); });
    });
    // On each redraw, the scene is composed over the drawing's picture with the current options.
    drawing->setColouringPass(
        [this](TFEV& d, QImage& picture) { scene_.compose(d.document(), options_, picture); });
    // Reapplies the current mode now that colouring_ is set, so the drawing gets that mode's
    // cursor.
    setMode(mode_);
    drawing->redraw();
}

void ColourController::leaveColouring() {
    if (!scene_.active()) {
        return;
    }
    // The drawing may be gone already (its window closed in the mode).
    TFEV* drawing = colouring_;
    // Whether the clicks changed is read before history_ is cleared. The window is restored even
    // when the drawing is gone; only the drawing's own steps are skipped.
    const bool changed = drawing != nullptr && history_.changedSinceStart(drawing->document().clicks);
    colouring_ = nullptr;
    scene_.leave();
    history_.clear();
    context().setPointerMode({});
    setMode(ColouringMode::Colour);
    context().restrict(true, 0);
    context().parts().secondaryToolbar->setEnabled(true);
    context().showLayerPage(LayerPage::opLIST2);
    if (drawing == nullptr) {
        return;
    }
    drawing->setColouringPass({});
    drawing->image()->unsetCursor();
    // A changed drawing is marked modified and refreshed with the colouring step. Otherwise the
    // refresh records no step.
    if (changed) {
        drawing->setModified(true);
        context().refreshAfterCommand(kColouringStep);
    } else {
        context().refreshAfterCommand();
    }
}

void ColourController::pressOnDrawing(TFEV& drawing, QPoint at, Qt::MouseButton button) {
    if (&drawing != colouring_ || button != Qt::LeftButton) {
        return;
    }
    drawing::DrawingDocument& document = drawing.document();
    const int layer = document.currentLayer();
    // The current layer must be one the scene colours and must have an entry in clicks, so
    // indexing clicks[layer] below stays in range.
    if (!scene_.colours(layer) || layer >= static_cast<int>(document.clicks.size())) {
        return;
    }
    if (mode_ == ColouringMode::Pipette) {
        // The pipette reads the drawing's picture pixel only where the point is valid. It changes
        // the colour without recording history.
        if (drawing.picture().valid(at)) {
            const QRgb c = drawing.picture().pixel(at);
            setCurrent({qRed(c), qGreen(c), qBlue(c)}, false);
        }
        return;
    }
    const std::optional<drawing::PointF> offset = scene_.clickOffset(document, {at.x(), at.y()});
    // The clicks are copied before the change so history_ can restore them. A removal that finds
    // no click near the point returns before anything is recorded.
    const drawing::FichClics before = document.clicks;
    if (mode_ == ColouringMode::Remove) {
        if (!offset || RemoveClicksNear(document.clicks[layer], *offset) == 0) {
            return;
        }
    } else {
        // A press where the scene gives no offset still adds a click, placed at the default point
        // and flagged as outside.
        const drawing::PointF where = offset.value_or(drawing::PointF{});
        const bool outside = !offset.has_value();
        // The checkerboard box applies only in plain colour mode. Transparent and opaque clicks
        // ignore it.
        if (mode_ == ColouringMode::Colour && page_->checkerboard->isChecked()) {
            const Checkerboard board{ValueOf(current_), 16777215, 8};
            document.clicks[layer].push_back(MakeCheckerboardClick(options_, board, where, outside));
        } else {
            document.clicks[layer].push_back(
                MakeColouringClick(mode_, options_, ValueOf(current_), where, outside));
        }
    }
    history_.record(before);
    clicksChanged(false);
}

void ColourController::clicksChanged(bool allLayers) {
    // colouring_ is null after leaving, or when the window closed, and then nothing is rebuilt.
    TFEV* drawing = colouring_;
    if (drawing == nullptr) {
        return;
    }
    if (allLayers) {
        scene_.rebuildAll(drawing->document());
    } else {
        scene_.rebuildLayer(drawing->document(), drawing->document().currentLayer());
    }
    drawing->redraw();
}

} // namespace editor
