/*
 * Drives the layers of the active drawing window from the layers panel, the layer commands and the
 * status bar's trace controls. Every change goes through run(), which calls a core layer function
 * on the window's document and passes its LayerResult to finish(). finish() shows the result's
 * message, clears the tools and the selection when the current layer or the layer count changed,
 * resets the layer options when asked, and ends in the common refresh after a command. Colour
 * choices go through the shared chooser; their callback applies the colour only if the window
 * still exists. The rows and status controls are rebuilt from the document whenever the active
 * window changes or any refresh ends.
 */
#include "editor/ui/controllers/layers_controller.h"

#include "editor/core/layers/layer_alignment.h"
#include "editor/core/layers/layer_association.h"
#include "editor/core/layers/layer_flags.h"
#include "editor/core/layers/layer_merge.h"
#include "editor/core/layers/layer_names.h"
#include "editor/core/layers/layer_order.h"
#include "editor/core/layers/layer_rows.h"
#include "editor/core/layers/layer_scope.h"
#include "editor/core/layers/layer_stack.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/layer_row.h"
#include "editor/ui/panels/layers_panel.h"
#include "editor/ui/tfev.h"

#include "common/cp1252.h"
#include "common/key_filters.h"
#include "common/widgets/field_key_filter.h"
#include "common/widgets/lang_translate.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace editor {
namespace {

// The alignment and spacing commands in the order of their tags, 416 to 427.
constexpr std::array<ActionId, 12> kAlignments{ActionId::unDABS, ActionId::unDACV, ActionId::unDABI,
                                               ActionId::unDABG, ActionId::unDACH, ActionId::unDABD,
                                               ActionId::unDEBS, ActionId::unDECV, ActionId::unDEBI,
                                               ActionId::unDEBG, ActionId::unDECH, ActionId::unDEBD};

// The chooser targets of the status bar's trace colour shapes: current layer, associated, other layers.
constexpr std::array kTraceDisplayTargets{ChooserTarget::EveryCurrentTrace, ChooserTarget::AssociatedTraces,
                                          ChooserTarget::OtherTraces};

// The current layer, -1 without one or when the layers are not what the rows show.
int currentOf(const drawing::DrawingDocument& document) {
    // A current index outside 0..layerCount-1 reads as -1, so callers may index layers[] after a
    // >= 0 check. For example, current 3 with 3 layers gives -1.
    const int current = document.currentLayer();
    return current >= 0 && current < document.layerCount() ? current : -1;
}

} // namespace

LayersController::LayersController(EditorContext& context) : Controller(context) {
    // Every colour choice in this class goes through chooseColour_; the callback passed with it is
    // what applies the chosen colour.
    chooseColour_ = [this](int target, std::int32_t colour, EditorContext::ColourApply apply) {
        this->context().chooseColour(target, colour, std::move(apply));
    };
    QWidget* page = context.sidePage(SidePage::opCALK);
    // The panel calls connectRow for each row widget it makes, so rows built later are wired the
    // same way.
    panel_ = new LayersPanel(page, [this](LayerRowWidget* row) { connectRow(row); });
    // The rows above the inner pages of the side page.
    if (auto* column = qobject_cast<QVBoxLayout*>(page->layout())) {
        // The panel is placed first in the page's column, with stretch 1, only when the page's
        // layout is a QVBoxLayout.
        column->insertWidget(0, panel_, 1);
    }
    connectOptions();
    connectCommands();
    connectStatusBar();
    connect(&context, &EditorContext::activeDrawingChanged, this, &LayersController::showDrawing);
    // afterRefresh follows every command's refresh, so the rows and the status show each change,
    // whichever controller made it.
    connect(&context, &EditorContext::afterRefresh, this, &LayersController::showDrawing);
    showDrawing(context.activeDrawing());
}

void LayersController::connectRow(LayerRowWidget* row) {
    // A translation error is swallowed; the row stays usable.
    try {
        common::LangTranslateForm(context().lang().strings, row);
    } catch (const std::exception&) {
        // The row keeps its hints.
    }
    // Typing a name or a thickness must not reach the drawing as edit keys.
    context().keepKeysIn(row->nameEditor());
    context().keepKeysIn(row->thicknessField());
    // onLayer turns a core function taking (document, layer, values...) into a slot that runs it
    // on the active drawing through run(), passing on any extra signal arguments. For example,
    // visibleToggled(2, true) runs SetLayerVisible(d, 2, true).
    const auto onLayer = [this](auto command) {
        return [this, command](int layer, auto... value) {
            guarded([&] { run([&](drawing::DrawingDocument& d) { return command(d, layer, value...); }); });
        };
    };
    connect(row, &LayerRowWidget::chosen, this, [this](int layer) { guarded([&] { chooseLayer(layer); }); });
    connect(row, &LayerRowWidget::renamed, this,
            [this](int layer, const QString& text) { guarded([&] { rename(layer, text); }); });
    connect(row, &LayerRowWidget::associateClicked, this,
            onLayer([](drawing::DrawingDocument& d, int n) { return Associate(d, n); }));
    connect(row, &LayerRowWidget::dissociateClicked, this,
            onLayer([](drawing::DrawingDocument& d, int n) { return Dissociate(d, n); }));
    connect(row, &LayerRowWidget::visibleToggled, this, onLayer(&SetLayerVisible));
    connect(row, &LayerRowWidget::textsToggled, this, onLayer(&SetTextsShown));
    connect(row, &LayerRowWidget::pathsToggled, this, onLayer(&SetPathsShown));
    connect(row, &LayerRowWidget::colourLinesToggled, this, onLayer(&SetOwnColourLines));
    connect(row, &LayerRowWidget::thicknessChosen, this, onLayer(&SetTraceThickness));
    // The chooser opens on the layer's own trace colour.
    connect(row, &LayerRowWidget::colourClicked, this,
            [this](int layer) { guarded([&] { chooseTraceColour(layer, ChooserTarget::LayerTrace); }); });
}

void LayersController::connectOptions() {
    connect(panel_->allLayers(), &QCheckBox::clicked, this,
            [this](bool checked) { setLayerOptions(WithAllLayers(context().layerOptions(), checked)); });
    connect(panel_->associatedLayers(), &QCheckBox::clicked, this, [this](bool checked) {
        setLayerOptions(WithAssociatedLayers(context().layerOptions(), checked));
    });
}

void LayersController::setLayerOptions(LayerOptions options) {
    context().setLayerOptions(options);
    panel_->allLayers()->setChecked(options.allLayers);
    panel_->associatedLayers()->setChecked(options.associatedLayers);
    // The single-layer commands are disabled while an option is on.
    context().restrict(true, 0);
    if (TFEV* drawing = context().activeDrawing()) {
        drawing->redraw();
    }
}

void LayersController::connectCommands() {
    // Registers a handler for the action that runs `work` on the active drawing through run().
    const auto command = [this](ActionId id, std::function<LayerResult(drawing::DrawingDocument&)> work) {
        handle(id, [this, work = std::move(work)] { run(work); });
    };
    const auto layerName = [this] {
        const common::LangStrings& strings = context().lang().strings;
        // Falls back to "Calque" when the language strings stop before kEntryLayerName.
        return kEntryLayerName < static_cast<int>(strings.size()) ? strings[kEntryLayerName]
                                                                  : std::string("Calque");
    };
    command(ActionId::unCQ01, [this, layerName](drawing::DrawingDocument& d) {
        return NewLayer(d, this->context().layerPreferences(), layerName());
    });
    command(ActionId::unCQ08, [](drawing::DrawingDocument& d) { return DuplicateLayer(d); });
    command(ActionId::unCQ05, [](drawing::DrawingDocument& d) { return DeleteLayer(d); });
    command(ActionId::unCQ09, [this](drawing::DrawingDocument& d) {
        // The copy only reads the document; clipboard_ keeps it for unCQ10's paste.
        clipboard_.copy(d);
        return LayerResult::Nothing();
    });
    command(ActionId::unCQ10, [this](drawing::DrawingDocument& d) { return clipboard_.paste(d); });
    const std::array<std::pair<ActionId, MergeKind>, 3> merges{{{ActionId::unCQ02, MergeKind::All},
                                                                {ActionId::unCQ03, MergeKind::Visible},
                                                                {ActionId::unCQ04, MergeKind::Associated}}};
    for (const auto& [id, kind] : merges) {
        command(id, [this, kind, layerName](drawing::DrawingDocument& d) {
            // The merge reads the panel's merge-on-new box at the moment the command runs, not
            // when it was connected.
            return MergeLayers(d, kind, MergeOptions{panel_->mergeOnNew()->isChecked(), layerName()});
        });
    }
    command(ActionId::unCQ06, [](drawing::DrawingDocument& d) { return MoveLayerUp(d); });
    command(ActionId::unCQ07, [](drawing::DrawingDocument& d) { return MoveLayerDown(d); });
    for (std::size_t i = 0; i < kAlignments.size(); ++i) {
        // Tags follow kAlignments' order, so the i-th action passes kFirstAlignTag + i to
        // AlignOrSpace.
        const int tag = kFirstAlignTag + static_cast<int>(i);
        command(kAlignments[i], [this, tag](drawing::DrawingDocument& d) {
            return AlignOrSpace(d, tag, context().layerOptions());
        });
    }
}

void LayersController::run(const std::function<LayerResult(drawing::DrawingDocument&)>& command) {
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    // Taken before the command so finish can tell whether the current layer moved or the count
    // changed.
    const int currentBefore = drawing->document().currentLayer();
    const int countBefore = drawing->document().layerCount();
    const LayerResult result = command(drawing->document());
    finish(*drawing, result, currentBefore, countBefore);
}

void LayersController::finish(TFEV& drawing, const LayerResult& result, int currentBefore, int countBefore) {
    // A nonzero message is a text entry number, shown in an information box.
    if (result.message != 0) {
        Inform(context(), context().text(result.message).toStdString());
    }
    const drawing::DrawingDocument& document = drawing.document();
    // For example, a deletion that leaves the current index the same still drops the count, so the
    // tools and the selection are cleared.
    if (document.currentLayer() != currentBefore || document.layerCount() != countBefore) {
        // The paths the tools and the selection pointed at belong to another layer now.
        drawing.tools().reset();
        drawing.display().selectedPaths.clear();
        drawing.display().selectedAnchors.clear();
    }
    if (result.clearLayerOptions) {
        context().setLayerOptions({});
        panel_->allLayers()->setChecked(false);
        panel_->associatedLayers()->setChecked(false);
        context().restrict(true, 0);
    }
    // Only a step or a change reaches the common refresh; a result with neither leaves the windows
    // and the rows as they are.
    if (result.operation != 0 || result.changed) {
        context().refreshAfterCommand(result.operation);
    }
}

void LayersController::chooseLayer(int layer) {
    TFEV* drawing = context().activeDrawing();
    // Layers out of range are ignored.
    if (drawing == nullptr || layer < 0 || layer >= drawing->document().layerCount()) {
        return;
    }
    drawing->document().setCurrentLayer(layer);
    // Any tool in progress ends and the selection goes; the chosen tool stays.
    PointTools& tools = drawing->tools();
    tools.reset();
    drawing->display().selectedPaths.clear();
    drawing->display().selectedAnchors.clear();
    tools.setBaseTool(tools.baseTool());
    // Operation 0: the refresh runs, but choosing a layer registers no undo step.
    context().refreshAfterCommand(0);
}

void LayersController::rename(int layer, const QString& text) {
    TFEV* drawing = context().activeDrawing();
    // Only the current layer's row can rename; an edit that arrives for another row is dropped.
    if (drawing == nullptr || layer != currentOf(drawing->document())) {
        return;
    }
    // The name must fit CP1252. When it does not, the document is left untouched and the rows are
    // rebuilt from it, which shows the stored name again.
    const std::optional<std::string> name = common::Utf8ToCp1252(text.toStdString());
    if (!name) {
        showRows(drawing);
        return;
    }
    run([&](drawing::DrawingDocument& d) { return RenameCurrentLayer(d, *name); });
}

void LayersController::chooseFor(
    TFEV& drawing, ChooserTarget target, std::int32_t initial,
    std::function<LayerResult(drawing::DrawingDocument&, std::int32_t colour)> command) {
    chooseColour_(
        static_cast<int>(target), initial,
        [this, window = QPointer<TFEV>(&drawing), command = std::move(command)](std::int32_t colour) {
            guarded([&] {
                if (window.isNull()) {
                    return;
                }
                const int currentBefore = window->document().currentLayer();
                const int countBefore = window->document().layerCount();
                LayerResult result = command(window->document(), colour);
                // The chooser records the step once, when it closes.
                result.operation = 0;
                finish(*window, result, currentBefore, countBefore);
            });
        });
}

void LayersController::chooseTraceColour(int layer, ChooserTarget target) {
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr || layer < 0 || layer >= drawing->document().layerCount()) {
        return;
    }
    // The chooser starts from the layer's own colour.
    chooseFor(*drawing, target, drawing->document().doc.layers[layer].ownColour,
              [layer](drawing::DrawingDocument& d, std::int32_t colour) {
                  return SetTraceColour(d, layer, colour);
              });
}

void LayersController::chooseBackgroundColour() {
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    const int current = currentOf(drawing->document());
    // Without a valid current layer, the chooser starts from 16777215.
    const std::int32_t initial = current >= 0 ? drawing->document().doc.layers[current].background : 16777215;
    chooseFor(*drawing, ChooserTarget::LayerBackgrounds, initial, &SetBackgroundColour);
}

void LayersController::connectStatusBar() {
    StatusControls& status = context().status();
    status.layerBackground->show();
    // This object filters each shape's events; eventFilter turns a left click on one into a colour
    // choice.
    status.layerBackground->installEventFilter(this);
    for (QWidget* shape : status.traceColours) {
        shape->show();
        shape->installEventFilter(this);
    }
    if (auto* label = status.bar->findChild<QLabel*>(QStringLiteral("tsxc_lbEpais"))) {
        label->show();
    }
    for (QLineEdit* field : status.thicknesses) {
        field->show();
        // At most two characters, and the key filter lets in digits only, so a field holds 0 to 99
        // before ApplyTraceDisplay applies its range.
        field->setMaxLength(2);
        new common::FieldKeyFilter(field, &common::DigitKeyFilter);
        // Each finished edit applies all three widths and both colours at once.
        connect(field, &QLineEdit::editingFinished, this, [this] { guarded([&] { traceDisplayEdited(); }); });
    }
}

bool LayersController::eventFilter(QObject* watched, QEvent* event) {
    // Anything but a left-button press passes on unfiltered.
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return false;
    }
    const StatusControls& status = context().status();
    if (watched == status.layerBackground) {
        guarded([&] { chooseBackgroundColour(); });
        // Returning true consumes the click.
        return true;
    }
    for (std::size_t i = 0; i < status.traceColours.size(); ++i) {
        if (watched == status.traceColours[i]) {
            // The shape's index is the control number: 0 for the current layer, 1 for associated
            // layers, 2 for other layers.
            guarded([&] { chooseTraceDisplayColour(static_cast<int>(i)); });
            return true;
        }
    }
    return false;
}

TraceDisplay LayersController::traceDisplayOfControls() const {
    const auto& fields = context().status().thicknesses;
    // toInt gives 0 for empty or non-numeric text.
    const auto width = [&](std::size_t i) { return fields[i]->text().toInt(); };
    TraceDisplay display;
    // Entry 0, the current layer's own colour, is not part of this; it is set through
    // SetTraceColour.
    display.associatedLayersColour = traceColours_[1];
    display.otherLayersColour = traceColours_[2];
    display.currentWidth = width(0);
    display.associatedWidth = width(1);
    display.otherWidth = width(2);
    return display;
}

void LayersController::traceDisplayEdited() {
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    // No undo step is registered and the common refresh does not run; only the window is redrawn.
    ApplyTraceDisplay(drawing->document(), traceDisplayOfControls());
    showStatus(drawing); // the widths as kept within 1..30
    drawing->redraw();
}

void LayersController::chooseTraceDisplayColour(int control) {
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    if (control == 0) {
        // The current layer's own trace colour, as its row's colour shape.
        chooseTraceColour(currentOf(drawing->document()), kTraceDisplayTargets[0]);
        return;
    }
    const auto i = static_cast<std::size_t>(control);
    // traceColours_[i] is the starting colour. Once a colour is chosen it is stored there, and
    // every trace display value is applied again to whichever window is active at that time.
    chooseColour_(static_cast<int>(kTraceDisplayTargets[i]), traceColours_[i],
                  [this, i](std::int32_t colour) {
                      guarded([&] {
                          traceColours_[i] = colour;
                          traceDisplayEdited();
                      });
                  });
}

void LayersController::showDrawing(TFEV* drawing) {
    showRows(drawing);
    showStatus(drawing);
}

void LayersController::showRows(TFEV* drawing) {
    panel_->showRows(drawing != nullptr ? BuildLayerRows(drawing->document()) : LayerRows{});
}

void LayersController::showStatus(TFEV* drawing) {
    StatusControls& status = context().status();
    const drawing::DrawingDocument* document = drawing != nullptr ? &drawing->document() : nullptr;
    const int current = document != nullptr ? currentOf(*document) : -1;
    // Without a current layer, the status controls keep what they last showed.
    if (current < 0) {
        return;
    }
    const drawing::Calq& layer = document->doc.layers[current];
    // The associated and other layers' colours and all three widths come from the current layer's
    // display style.
    const TraceDisplay display = ReadTraceDisplay(layer.s[drawing::kDisplayStyle]);
    // traceColours_ mirrors the three shapes; traceDisplayOfControls reads entries 1 and 2 back
    // from it.
    traceColours_ = {layer.ownColour, display.associatedLayersColour, display.otherLayersColour};
    for (std::size_t i = 0; i < traceColours_.size(); ++i) {
        PaintShape(status.traceColours[i], traceColours_[i]);
    }
    const std::array<int, 3> widths{display.currentWidth, display.associatedWidth, display.otherWidth};
    for (std::size_t i = 0; i < widths.size(); ++i) {
        status.thicknesses[i]->setText(QString::number(widths[i]));
    }
    PaintShape(status.layerBackground, layer.background);
}

} // namespace editor
