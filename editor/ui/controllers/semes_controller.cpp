/*
 * Runs the semé page. A library of semé lines, read from a file in the source folder, is shown as
 * editable rows; commands make a new semé from the current layer's paths, duplicate or delete
 * lines, or apply the chosen line to an empty layer. While a semé is being made (creating_), its
 * motif is written from the source layer and laid out into a preview layer inside the frame of a
 * SemeFrameMode. Once a semé is applied (applied_), the layout goes into the current layer and
 * follows the frame. The commands do nothing until open has set semeMode_; leave ends the frame,
 * deletes the preview, saves the library and brings back the layers page.
 */
#include "editor/ui/controllers/semes_controller.h"

#include "editor/core/layers/layer_geometry.h"
#include "editor/core/layers/layer_stack.h"
#include "editor/core/semes/seme_layout.h"
#include "editor/core/transform/transform_numbers.h"
#include "editor/ui/controllers/seme_frame_mode.h"
#include "editor/ui/controllers/tool_cursors.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/layers_panel.h"
#include "editor/ui/panels/seme_row.h"
#include "editor/ui/panels/semes_panel.h"
#include "editor/ui/tfev.h"

#include "common/number_text.h"
#include "common/rounding.h"
#include "drawing/clicks_text.h"
#include "drawing/vtg_writer.h"
#include "render/colouring.h"
#include "render/export_pipeline.h"
#include "render/layer_runtime.h"
#include "render/point_bounds.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>

#include <algorithm>

namespace editor {
namespace {

constexpr int kSemeWordEntry = 502;   // "Semé"
constexpr int kPreviewEntry = 507;    // "Prévisualisation"
constexpr int kDeleteEntry = 501;     // "Supprimer le(s) semé(s)."
constexpr int kContinueEntry = 156;   // "Continuer ?"
constexpr int kNewSemeOperation = 82; // "nouveau semé"
constexpr int kTraceSelectionTool = 15;
constexpr int kAlignmentPage = 0; // om_AL in pcALSM
constexpr int kSemePage = 1;      // om_SM

// The layer's own coloured picture at the window's zoom, over the frame
// every layer is coloured over, and where it goes on the picture. A null
// picture when the layer has no clicks.
ColouredLayer colouringOf(const drawing::DrawingDocument& document, int layer) {
    // A layer without clicks yields a null picture, which redraw treats as "nothing to draw".
    const drawing::CalqClics& clicks = document.clicks[layer];
    if (clicks.empty()) {
        return {};
    }
    render::ColouringRequest request;
    request.geometry.frame = render::ColouringFrameOf(document);
    request.geometry.margin = render::ColouringMargin(document.doc.layers);
    request.geometry.zoom = document.view.zoom;
    request.brushColour = document.doc.layers[layer].background;
    const render::LayerColouring colouring =
        render::BuildLayerColouring(document.doc.layers[layer], clicks, request);
    if (!colouring.valid()) {
        return {};
    }
    const drawing::RectValues& f = request.geometry.frame;
    const int m = request.geometry.margin;
    // The picture starts at the frame's top-left less the margin, so its corner is placed at that
    // point's screen position.
    const drawing::PointI at = document.view.toScreen({double(f.left - m), double(f.top - m)});
    return {render::ColouringPicture(colouring), QPoint(at.x, at.y)};
}

// The result of a layout becomes the layer: its paths, clicks, line
// attributes and strings; the window's settings of the layer stay; the
// layer gets a new empty background picture.
// The clicks inside the frame moved by (dx, dy).
drawing::CalqClics MovedClicks(drawing::CalqClics clicks, int dx, int dy) {
    for (drawing::UnClic& click : clicks) {
        // Only clicks at exactly (-1, -1) are left alone; (10, 5) moved by (3, -2) becomes (13,
        // 3).
        if (click.x != -1 || click.y != -1) {
            click.x += dx;
            click.y += dy;
        }
    }
    return clicks;
}

// The frame the drawing's layers are coloured over, the preview layer left out.
drawing::RectValues ColouringFrameWithout(const drawing::DrawingDocument& document, int leftOut) {
    // The preview layer is left out, so its previous layout does not widen the frame the motif's
    // clicks are measured from.
    render::PointBounds bounds;
    for (int i = 0; i < document.layerCount(); ++i) {
        if (i != leftOut) {
            bounds.add(document.doc.layers[i]);
        }
    }
    return bounds.rounded();
}

void takeLayout(drawing::DrawingDocument& document, int layer, SemeLayout&& layout) {
    drawing::Calq& target = document.doc.layers[layer];
    // The move-assignment below replaces the whole layer, so stateMark is copied first and put
    // back afterwards.
    const std::string stateMark = target.stateMark;
    target = std::move(layout.layer);
    target.stateMark = stateMark;
    // The image placement is reset and the layer gets its own new runtime object, not the
    // layout's.
    target.s[drawing::kImagePlacement] = "0!0!0!0";
    target.runtime = std::make_shared<drawing::LayerRuntime>();
    // The layout places the clicks from the top-left of the semé's own
    // extent; the drawing colours every layer over its whole frame, whose
    // top-left is the least of the semé's and the other layers'.
    const drawing::RectValues& extent = layout.extent;
    // Example: a semé extent with left 50 and top 40 and another layer starting at left 10 and top
    // 60 give left 10 and top 40, so the clicks move by (40, 0).
    int left = extent.left, top = extent.top;
    for (int i = 0; i < document.layerCount(); ++i) {
        const drawing::Calq& other = document.doc.layers[i];
        // Layers whose paths have no model points are left out, so an empty layer cannot pull the
        // corner.
        const bool hasPoint =
            std::any_of(other.paths.begin(), other.paths.end(),
                        [](const drawing::Segm& path) { return !path.modelPoints.empty(); });
        if (i != layer && hasPoint) {
            const drawing::RectValues box = LayerExtent(other);
            left = std::min(left, box.left);
            top = std::min(top, box.top);
        }
    }
    document.clicks[layer] = MovedClicks(std::move(layout.clicks), extent.left - left, extent.top - top);
}

} // namespace

SemesController::SemesController(EditorContext& context) : Controller(context) {
    // The panel is built inside the semé page of the stacked alignment and semé pages; its
    // callback wires each row as it is made.
    QWidget* page = context.parts().alignSemePages->widget(kSemePage);
    panel_ = new SemesPanel(context, page, [this](SemeRowWidget* row) { connectRow(row); });
    libraryFile_ = SemeLibraryPath(context.folders().source);
    // The library is read once here; only save writes it back.
    library_ = LoadSemeLibrary(libraryFile_).lines;
    showRows(-1);

    QCheckBox* live = context.status().showSemeWhileSizing;
    live->setText(QStringLiteral("S"));
    live->setChecked(true);
    live->show();

    // unMO01 toggles: it leaves the page when it is open and opens it otherwise.
    handle(ActionId::unMO01, [this] { semeMode_ ? leave(false) : open(); });
    handle(ActionId::unMO10, [this] { newSeme(); });
    handle(ActionId::unMO11, [this] { duplicate(); });
    handle(ActionId::unMO12, [this] { deleteTicked(); });
    handle(ActionId::unMO13, [this] { use(); });
    handle(ActionId::unMO20, [this] { save(); });
    handle(ActionId::unMO21, [this] { leave(false); });
    // "Dossiers de dessins" leaves the semé page; the library controller
    // then shows its page.
    connect(action(ActionId::unAF30_li), &QAction::triggered, this, [this] {
        if (semeMode_) {
            guarded([this] { leave(false); });
        }
    });
    connect(panel_->withColouring(), &QCheckBox::toggled, this, [this] { guarded([this] { colourise(); }); });
    connect(panel_->multiDelete(), &QCheckBox::toggled, this,
            [this](bool on) { guarded([this, on] { multiDeleteToggled(on); }); });
    // Another drawing, a restored state or the window closing ends the page
    // on the drawing it worked on.
    connect(&context, &EditorContext::activeDrawingChanged, this, [this](TFEV* drawing) {
        // A change to another drawing ends the page; a restored state ends it only on its own
        // drawing.
        if (semeMode_ && frame_ && &frame_->drawing() != drawing) {
            guarded([this] { leave(false); });
        }
    });
    connect(&context, &EditorContext::stateRestored, this, [this](TFEV* drawing) {
        if (semeMode_ && frame_ && &frame_->drawing() == drawing) {
            guarded([this] { leave(false); });
        }
    });
    connect(&context, &EditorContext::closing, this, [this] {
        if (semeMode_) {
            guarded([this] { leave(false); });
        }
    });
}

SemesController::~SemesController() = default;

SemeFrameMode* SemesController::frame() const {
    return frame_.data();
}

std::string SemesController::entryText(int entry) const {
    const common::LangStrings& strings = context().lang().strings;
    // An entry outside the language table gives an empty string.
    return entry >= 0 && entry < static_cast<int>(strings.size()) ? strings[static_cast<std::size_t>(entry)]
                                                                  : std::string();
}

// Rows ---------------------------------------------------------------------

void SemesController::keepRowEdits() {
    // Rows are copied back only when their count matches the library, so a row list that no longer
    // matches the library is not written over it.
    if (panel_->rows().size() == library_.size()) {
        library_ = panel_->linesOfRows();
    }
}

void SemesController::showRows(int selected) {
    panel_->showRows(library_, selected);
}

void SemesController::connectRow(SemeRowWidget* row) {
    connect(row, &SemeRowWidget::choiceClicked, this,
            [this](int index, bool checked) { guarded([&] { rowChosen(index, checked); }); });
    connect(row, &SemeRowWidget::stepsEntered, this,
            [this](int index) { guarded([&] { stepsEntered(index); }); });
}

void SemesController::rowChosen(int index, bool checked) {
    // In multi-delete mode a click only ticks or unticks its own row.
    if (multiDelete_.on()) {
        return; // any number of rows may be ticked
    }
    for (SemeRowWidget* row : panel_->rows()) {
        row->setSelected(false);
    }
    // Otherwise selection is exclusive: every row is cleared, then the clicked row is selected if
    // it was checked, so unchecking leaves no row selected.
    if (checked) {
        panel_->rows()[static_cast<std::size_t>(index)]->setSelected(true);
    }
}

void SemesController::stepsEntered(int index) {
    SemeRowWidget* row = panel_->rows()[static_cast<std::size_t>(index)];
    const SemeSteps steps{row->readStep(row->stepXField()), row->readStep(row->stepYField())};
    // Nothing is taken while open is filling the page or when the row has no name.
    if (settingUp_ || row->nameField()->text().isEmpty()) {
        return;
    }
    // With "remembered steps" checked, the typed steps become the remembered ones instead of the
    // current semé's.
    if (panel_->rememberedSteps()->isChecked()) {
        remembered_ = steps;
    } else {
        current_.stepX = steps.x;
        current_.stepY = steps.y;
    }
    if (creating_) {
        previewRebuild();
    }
}

void SemesController::giveCommands(const SemeCommandStates& states) {
    // States 0, 1 and 2 go to unMO10, unMO11 and unMO13, the order multiDeleteToggled collects
    // them in.
    action(ActionId::unMO10)->setEnabled(states[0]);
    action(ActionId::unMO11)->setEnabled(states[1]);
    action(ActionId::unMO13)->setEnabled(states[2]);
}

void SemesController::multiDeleteToggled(bool on) {
    if (on) {
        // multiDelete_ receives the three commands' current states on entry; whatever enter or
        // leave returns is applied to the commands.
        giveCommands(
            multiDelete_.enter({action(ActionId::unMO10)->isEnabled(), action(ActionId::unMO11)->isEnabled(),
                                action(ActionId::unMO13)->isEnabled()}));
    } else {
        giveCommands(multiDelete_.leave());
    }
    for (SemeRowWidget* row : panel_->rows()) {
        row->setSelected(false);
    }
}

// The page ------------------------------------------------------------------

void SemesController::open() {
    // The signals are blocked so that clearing the boxes does not run their toggled handlers while
    // the page is being set up.
    for (QCheckBox* box : {panel_->multiDelete(), panel_->rememberedSteps(), panel_->withColouring()}) {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    // The blocked toggle did not reach multiDeleteToggled, so the mode is left here and its
    // commands are given back.
    if (multiDelete_.on()) {
        giveCommands(multiDelete_.leave());
    }
    if (auto* greyed = context().window()->findChild<QCheckBox*>(QStringLiteral("tsxc_ckMOM"))) {
        const QSignalBlocker quiet(greyed);
        greyed->setChecked(false);
    }
    creating_ = applied_ = false;
    // settingUp_ keeps stepsEntered quiet while the rows are filled.
    settingUp_ = true;
    semeMode_ = true;
    context().showLayerPage(LayerPage::opTRSF2);
    context().parts().alignSemePages->setCurrentIndex(kSemePage);
    if (auto* layers = context().window()->findChild<LayersPanel*>()) {
        layers->scrollBox()->setEnabled(false);
    }
    context().parts().sidePanel->show();
    try {
        // A window with a null picture gets no frame here; newSeme and use start one later when
        // frame_ is empty.
        if (TFEV* drawing = context().activeDrawing(); drawing != nullptr && !drawing->picture().isNull()) {
            startFrame(*drawing);
        }
    } catch (const std::exception&) {
        // A failure while starting the frame makes the same restrict call that leave makes.
        context().restrict(true, 0);
    }
    settingUp_ = false;
}

void SemesController::startFrame(TFEV& drawing) {
    // Any previous frame is ended first, so only one SemeFrameMode exists at a time.
    endFrame();
    SemeFrameMode::Events events;
    events.dragged = [this] {
        guarded([this] {
            // With the "S" box unchecked, an applied semé only follows the frame on the drop.
            if (applied_ && context().status().showSemeWhileSizing->isChecked()) {
                followFrame();
            }
        });
    };
    events.dropped = [this](int tool) {
        guarded([this, tool] {
            if (applied_) {
                followFrame();
            } else if (creating_ && tool >= tool::kFrameHandle1 && tool < tool::kFrameMove) {
                previewRebuild();
            }
        });
    };
    // A double-click leaves with recordStep true, so the step is recorded as kNewSemeOperation.
    events.doubleClicked = [this] { guarded([this] { leave(true); }); };
    auto* mode = new SemeFrameMode(drawing, std::move(events));
    drawing.setMouseMode(mode);
    frame_ = mode;
    ShowToolCursor(*drawing.image(), kTraceSelectionTool);
}

void SemesController::endFrame() {
    if (SemeFrameMode* mode = frame_.data()) {
        TFEV& drawing = mode->drawing();
        // This clears the controller's colouring overlay, keyed by this controller; the mode
        // removes its own overlay when it is destroyed.
        drawing.image()->setOverlay(this, {});
        // The window's mouse mode is reset only if it is still this frame.
        if (drawing.mouseMode() == mode) {
            drawing.setMouseMode(nullptr);
        }
        frame_ = nullptr;
        // deleteLater, because this can run inside the mode's own handler: a double-click calls
        // leave, which calls endFrame.
        mode->deleteLater();
    }
}

int SemesController::previewLayerIndex(const TFEV& drawing) const {
    const std::string name = entryText(kPreviewEntry);
    const drawing::DrawingDocument& document = drawing.document();
    for (int i = 0; i < document.layerCount(); ++i) {
        // The first layer named like the preview entry is taken; -1 means none.
        if (document.settings[i][drawing::kName] == name) {
            return i;
        }
    }
    return -1;
}

void SemesController::leave(bool recordStep) {
    TFEV* drawing = frame_ ? &frame_->drawing() : context().activeDrawing();
    const bool wasCreating = creating_;
    // The flags are cleared before the frame ends and the preview is deleted, so events during the
    // teardown do nothing.
    applied_ = settingUp_ = creating_ = semeMode_ = false;
    motif_.reset();
    stamp_ = {};
    endFrame();
    if (drawing != nullptr && wasCreating) {
        drawing::DrawingDocument& document = drawing->document();
        // The preview is found by its name, not through previewLayer_.
        if (const int preview = previewLayerIndex(*drawing); preview >= 0) {
            const int before = document.currentLayer();
            document.setCurrentLayer(preview);
            DeleteLayer(document);
            if (before != preview) {
                // Example: with current layer 5 and preview 2, the current layer becomes 4 after
                // the deletion; current 1 stays 1. If the preview was current, the layer
                // DeleteLayer leaves stays current.
                document.setCurrentLayer(before > preview ? before - 1 : before);
            }
        }
    }
    if (drawing != nullptr) {
        ShowToolCursor(*drawing->image(), 0);
    }
    // The library, with the rows' edits, is saved on every leave.
    save();
    if (auto* layers = context().window()->findChild<LayersPanel*>()) {
        layers->scrollBox()->setEnabled(true);
    }
    context().restrict(true, 0);
    context().parts().alignSemePages->setCurrentIndex(kAlignmentPage);
    context().showLayerPage(LayerPage::opLIST2);
    // The drawing is refreshed only when it is still the active one.
    if (drawing != nullptr && drawing == context().activeDrawing()) {
        context().refreshAfterCommand(recordStep ? kNewSemeOperation : 0);
    }
}

// The commands ---------------------------------------------------------------

void SemesController::newSeme() {
    TFEV* drawing = context().activeDrawing();
    if (!semeMode_ || drawing == nullptr) {
        return;
    }
    drawing::DrawingDocument& document = drawing->document();
    const int source = document.currentLayer();
    // A semé is made only from a current layer that has paths.
    if (source < 0 || document.doc.layers[source].paths.empty()) {
        return;
    }
    if (!frame_) {
        startFrame(*drawing);
    }
    {
        const QSignalBlocker quiet(panel_->multiDelete());
        panel_->multiDelete()->setChecked(false);
    }
    if (multiDelete_.on()) {
        multiDelete_.leave();
    }
    context().restrict(false, 4);
    // One semé is made at a time.
    action(ActionId::unMO10)->setEnabled(false);
    // Every path of the source layer is selected.
    drawing->display().selectedPaths.clear();
    for (int p = 0; p < static_cast<int>(document.doc.layers[source].paths.size()); ++p) {
        drawing->display().selectedPaths.insert(p);
    }

    // The preview layer is appended, so its index is the last one; the source stays the current
    // layer.
    NewLayer(document, context().layerPreferences(), entryText(kPreviewEntry));
    previewLayer_ = document.layerCount() - 1;
    sourceLayer_ = source;
    document.setCurrentLayer(source);

    // Row edits are kept before the new line is added; after the push_back the row count no longer
    // matches the library.
    keepRowEdits();
    current_ = Seme{};
    current_.staggered = 1;
    current_.name = NewSemeName(document.doc.layers[source].s[drawing::kBackgroundImage],
                                entryText(kSemeWordEntry), library_);
    // The new semé's line joins the library at once and is shown as the selected row;
    // creationLine_ points to it.
    library_.push_back(FormatSemeLine(current_));
    creationLine_ = static_cast<int>(library_.size()) - 1;
    creating_ = true;
    showRows(creationLine_);
    context().refreshAfterCommand();
    previewRebuild();
}

void SemesController::previewRebuild() {
    if (!creating_ || !frame_) {
        return;
    }
    TFEV& drawing = frame_->drawing();
    drawing::DrawingDocument& document = drawing.document();
    // Both indices are checked because layers can be deleted while the semé is being made.
    if (sourceLayer_ < 0 || sourceLayer_ >= document.layerCount() || previewLayer_ < 0 ||
        previewLayer_ >= document.layerCount()) {
        return;
    }
    RefreshLayerOutline(document, sourceLayer_);
    const drawing::Calq& source = document.doc.layers[sourceLayer_];
    const drawing::RectValues sourceFrame = drawing::ParseRectString(source.s[drawing::kPointFrame]);
    // Steps typed in the row stay; a new semé takes the remembered steps
    // ("répartition par défaut") or the defaults of its source layer.
    const bool typed = current_.stepX >= kLeastSemeStep && current_.stepY >= kLeastSemeStep;
    // With "remembered steps" checked, the remembered steps win even over typed ones; unchecked,
    // typed steps stay and any others come from the source frame through PreviewSemeSteps.
    const SemeSteps steps =
        panel_->rememberedSteps()->isChecked() || !typed
            ? PreviewSemeSteps(panel_->rememberedSteps()->isChecked(), remembered_, sourceFrame)
            : SemeSteps{current_.stepX, current_.stepY};
    current_.stepX = steps.x;
    current_.stepY = steps.y;
    // The drawing's clicks are placed from the top-left of the frame every
    // layer is coloured over; the motif keeps them where they fell in the
    // drawing, so that the layout's move by the motif's point frame puts
    // them in each tile.
    const drawing::RectValues drawingFrame = ColouringFrameWithout(document, previewLayer_);
    current_.motif = drawing::WriteLayerText(
        source, document.settings[sourceLayer_],
        MovedClicks(document.clicks[sourceLayer_], drawingFrame.left, drawingFrame.top), false,
        common::UserDecimalSeparator());
    keepRowEdits();
    if (creationLine_ >= 0 && creationLine_ < static_cast<int>(library_.size())) {
        // The name typed in the row stays the semé's.
        if (const std::optional<Seme> row = ParseSemeLine(library_[creationLine_]);
            row && !row->name.empty()) {
            current_.name = row->name;
        }
        // The row's staggered value is kept when its line parses; otherwise current_'s own value
        // stays.
        current_.staggered = ParseSemeLine(library_[creationLine_]).value_or(current_).staggered;
        library_[creationLine_] = FormatSemeLine(current_);
    }
    showRows(creationLine_);
    if (layOutInto(previewLayer_)) {
        redraw(previewLayer_);
    }
}

bool SemesController::layOutInto(int layer) {
    if (!frame_) {
        return false;
    }
    drawing::DrawingDocument& document = frame_->drawing().document();
    if (layer < 0 || layer >= document.layerCount()) {
        return false;
    }
    const drawing::ViewTransform& view = document.view;
    // The motif is read again when there is none, when the zoom has changed, or on every call
    // while creating, since current_.motif is rewritten each time.
    if (!motif_ || motifZoom_ != view.zoom || creating_) {
        std::optional<drawing::Calq> motif = ReadSemeMotif(current_.motif, view);
        if (!motif) {
            return false;
        }
        motif_ = std::make_unique<drawing::Calq>(std::move(*motif));
        stamp_ = {};
        motifZoom_ = view.zoom;
    }
    // The previous layout's paths are filled again in place.
    SemeLayout layout;
    // The layer's old paths go into the layout, which fills them again.
    layout.layer.paths.swap(document.doc.layers[layer].paths);
    if (!LayOutMotifInto(*motif_, current_, frame_->frame(), view, common::UserDecimalSeparator(), layout)) {
        // On failure they are swapped back, so the layer stays as it was.
        document.doc.layers[layer].paths.swap(layout.layer.paths);
        return false;
    }
    takeLayout(document, layer, std::move(layout));
    return true;
}

void SemesController::redraw(int colouredLayer) {
    if (!frame_) {
        return;
    }
    TFEV& drawing = frame_->drawing();
    drawing.redraw();
    DrawingImage* image = drawing.image();
    // Colouring is drawn only with the box checked and a valid layer; stamped tiles are tried
    // first and the whole layer's colouring is the fallback.
    const bool coloured = panel_->withColouring()->isChecked() && colouredLayer >= 0 &&
                          colouredLayer < drawing.document().layerCount();
    std::vector<ColouredLayer> pictures;
    if (coloured) {
        pictures = stampedColouring(drawing.document(), colouredLayer);
        if (pictures.empty()) {
            pictures.push_back(colouringOf(drawing.document(), colouredLayer));
        }
    }
    // No picture, or a null first picture, clears the overlay.
    if (pictures.empty() || pictures.front().picture.isNull()) {
        image->setOverlay(this, {});
    } else {
        image->setOverlay(this, [pictures = std::move(pictures)](QPainter& painter) {
            for (const ColouredLayer& c : pictures) {
                painter.drawImage(c.at, c.picture);
            }
        });
    }
    frame_->repaint(); // over the colouring
    context().refreshMemoryFigures();
}

std::vector<ColouredLayer> SemesController::stampedColouring(const drawing::DrawingDocument& document,
                                                             int layer) {
    // Tiles that do not overlap are coloured alike: the motif's picture is
    // made once and stamped at every tile, instead of colouring thousands of
    // paths at each step of a drag.
    if (!applied_ || !motif_ || !frame_ || document.clicks[layer].empty()) {
        return {};
    }
    const drawing::ViewTransform& view = document.view;
    const drawing::RectValues extent = LayerExtent(*motif_);
    // A step smaller than the motif's extent makes tiles overlap: with width 40 and stepX 30 the
    // whole layer is coloured instead.
    if (current_.stepX < extent.width || current_.stepY < extent.height) {
        return {};
    }
    // The stamp is built once per zoom and reused for every drag step.
    if (stamp_.picture.isNull() || stampZoom_ != view.zoom) {
        drawing::Calq motif = *motif_;
        const drawing::RectValues s4 = drawing::ParseRectString(motif.s[drawing::kPointFrame]);
        drawing::CalqClics clicks = drawing::HoldsClicksText(motif.s[drawing::kClicksText])
                                        ? drawing::ReadClicksText(motif.s[drawing::kClicksText])
                                        : drawing::CalqClics{};
        for (drawing::UnClic& click : clicks) {
            if (click.x != -1 || click.y != -1) {
                // The clicks are made relative to the motif's point frame, its top-left becoming
                // (0, 0).
                click.x -= s4.left;
                click.y -= s4.top;
            }
        }
        render::ColouringRequest request;
        request.geometry.frame = extent;
        request.geometry.margin = render::ColouringMargin(document.doc.layers);
        request.geometry.zoom = view.zoom;
        request.brushColour = motif.background;
        const render::LayerColouring colouring = render::BuildLayerColouring(motif, clicks, request);
        if (!colouring.valid()) {
            return {};
        }
        // The tile's own area, without the margin that would cover its neighbours.
        const int m = common::RoundHalfEven(request.geometry.margin * view.zoom);
        const QImage whole = render::ColouringPicture(colouring);
        // m pixels are cut from each side.
        stamp_.picture = whole.copy(m, m, whole.width() - 2 * m, whole.height() - 2 * m);
        // The extent's top-left is placed with the same scaling about (cx, cy) that onScreen uses.
        stamp_.at = QPoint(common::RoundHalfEven((extent.left - view.cx) * view.zoom + view.cx),
                           common::RoundHalfEven((extent.top - view.cy) * view.zoom + view.cy));
        stampZoom_ = view.zoom;
    }
    std::vector<ColouredLayer> stamps;
    // One copy of the stamp for each tile origin, offset from the stamp's own place.
    for (const drawing::PointI origin : SemeTileOrigins(current_, frame_->frame(), view.zoom)) {
        stamps.push_back({stamp_.picture, stamp_.at + QPoint(origin.x, origin.y)});
    }
    return stamps;
}

void SemesController::followFrame() {
    if (!applied_ || !frame_) {
        return;
    }
    // An applied semé lives in the current layer, so the frame's layout goes there.
    const int layer = frame_->drawing().document().currentLayer();
    if (layOutInto(layer)) {
        redraw(layer);
    }
}

void SemesController::colourise() {
    if (!semeMode_ || !frame_) {
        return;
    }
    redraw(applied_ ? frame_->drawing().document().currentLayer() : previewLayer_);
}

void SemesController::use() {
    TFEV* drawing = context().activeDrawing();
    const int selected = panel_->selectedRow();
    if (!semeMode_ || drawing == nullptr || selected < 0) {
        return;
    }
    drawing::DrawingDocument& document = drawing->document();
    const int layer = document.currentLayer();
    // A semé is applied only to an existing, empty layer.
    if (layer < 0 || !document.doc.layers[layer].paths.empty()) {
        return;
    }
    if (!frame_) {
        startFrame(*drawing);
    }
    current_ = panel_->rows()[static_cast<std::size_t>(selected)]->record();
    creating_ = false;
    applied_ = true;
    // The motif and stamp are dropped so that they are rebuilt from the chosen line's motif.
    motif_.reset();
    stamp_ = {};
    if (layOutInto(layer)) {
        redraw(layer);
    }
}

void SemesController::duplicate() {
    const int selected = panel_->selectedRow();
    if (selected < 0) {
        return;
    }
    keepRowEdits();
    // A line that does not parse is copied as a default Seme.
    Seme copy = ParseSemeLine(library_[static_cast<std::size_t>(selected)]).value_or(Seme{});
    copy.extra.clear();
    // Example: with 7 lines the copy is named with the semé word followed by 8; the name is not
    // checked against existing ones.
    copy.name = entryText(kSemeWordEntry) + ' ' + std::to_string(library_.size() + 1);
    library_.push_back(FormatSemeLine(copy));
    showRows(static_cast<int>(library_.size()) - 1);
}

void SemesController::deleteTicked() {
    const std::vector<int> ticked = panel_->tickedRows();
    if (ticked.empty()) {
        return;
    }
    const std::string question =
        context().text(kDeleteEntry).toStdString() + "\n" + context().text(kContinueEntry).toStdString();
    if (!AskYesNo(context(), question)) {
        return;
    }
    keepRowEdits();
    for (auto it = ticked.rbegin(); it != ticked.rend(); ++it) {
        library_.erase(library_.begin() + *it);
        if (creationLine_ == *it) {
            creationLine_ = -1; // the semé being made is gone: its preview stays until the page is left
        } else if (creationLine_ > *it) {
            --creationLine_;
        }
    }
    showRows(-1);
    if (multiDelete_.on()) {
        // The multi-delete states are worked out again for the shortened list and applied.
        giveCommands(multiDelete_.reapply());
    }
}

void SemesController::save() {
    keepRowEdits();
    SaveSemeLibrary(libraryFile_, library_);
}

} // namespace editor
