/*
 * Connects the whole-path transformation actions to the active drawing and runs the interactive
 * frames. One-shot commands (flips, quarter turns, the typed transformation, centring) go through
 * transformActive. It validates any running frame, builds the scope from the selection and the
 * layer options, and refreshes with the operation number the transformation returns. Free
 * transformation and proportional positioning go through runFrame. runFrame releases the tools,
 * hands the drawing's mouse to the mode, keeps one action group enabled and remembers the mode in
 * frame_. frameEnded undoes these steps when the mode reports its end. Automatic centring runs
 * when a drawing is taken and when its picture is resized, but not while a frame holds the mouse.
 */
#include "editor/ui/controllers/transform_controller.h"

#include "editor/core/layers/layer_scope.h"
#include "editor/core/layers/proportional_frames.h"
#include "editor/core/transform/centring.h"
#include "editor/core/transform/flips_turns.h"
#include "editor/core/transform/parametric.h"
#include "editor/ui/controllers/frame_mode.h"
#include "editor/ui/controllers/tool_cursors.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/parametric_panel.h"
#include "editor/ui/tfev.h"

#include <QAction>
#include <QCheckBox>
#include <QMainWindow>

namespace editor {
namespace {

// The action group of the transformations: Restrict leaves it enabled while a frame runs.
constexpr int kTransformGroup = 4;
// "Erreur de saisie.": a ticked line of the typed transformation holds no number.
constexpr int kTypingErrorEntry = 135;

// The layers panel's options that centring reads.
constexpr const char* kWholeDrawingBox = "tsxc_ckCens"; // "centrage de l'ensemble"
// Both names are object names that layerOptionTicked looks up under the main window. If a box is
// renamed or absent, its option reads as unticked.
constexpr const char* kAutoCentreBox = "tsxc_ckCaut";   // "centrage automatique"

} // namespace

// The typed-transformation panel is placed on the opTRSF2 layer page.
TransformController::TransformController(EditorContext& context) : Controller(context) {
    panel_ = new ParametricPanel(context, context.layerPage(LayerPage::opTRSF2));

    // flip and turn are factories. Each returns a callable that captures its axis or direction by
    // value and matches the signature transformActive expects.
    const auto flip = [](FlipAxis axis) {
        return [axis](TFEV& drawing, const TransformScope& scope) {
            return Flip(drawing.document(), scope, axis);
        };
    };
    const auto turn = [](TurnDirection direction) {
        return [direction](TFEV& drawing, const TransformScope& scope) {
            return QuarterTurn(drawing.document(), scope, direction);
        };
    };
    handle(ActionId::unTF05_re, [this, flip] { transformActive(flip(FlipAxis::Horizontal)); });
    handle(ActionId::unTF06_re, [this, flip] { transformActive(flip(FlipAxis::Vertical)); });
    handle(ActionId::unTF07_pd, [this, turn] { transformActive(turn(TurnDirection::Right)); });
    handle(ActionId::unTF08_pg, [this, turn] { transformActive(turn(TurnDirection::Left)); });
    // A frame that is already running is validated before the new frame replaces it. startFrame's
    // false result, meaning nothing to transform, is dropped.
    handle(ActionId::unTF09_tr, [this] {
        if (TFEV* drawing = this->context().activeDrawing()) {
            validateFrame();
            startFrame(*drawing, scopeOf(*drawing));
        }
    });
    handle(ActionId::unTR15, [this] { startProportionalPositioning(); });
    handle(ActionId::unTF10_pa, [this] { this->context().showLayerPage(LayerPage::opTRSF2); });
    // applyParametric returns 0 when a field holds no number, so nothing is registered.
    handle(ActionId::unTR20, [this] {
        transformActive(
            [this](TFEV& drawing, const TransformScope& scope) { return applyParametric(drawing, scope); });
    });
    handle(ActionId::unTR06_ce, [this] {
        // The whole-drawing option is read from the layers panel's box at each click. The paths
        // are centred on the drawing area's centre.
        transformActive([this](TFEV& drawing, const TransformScope& scope) {
            drawing::DrawingDocument& document = drawing.document();
            return CentrePaths(document, CentringScope(document, scope, layerOptionTicked(kWholeDrawingBox)),
                               drawing.areaCentre());
        });
    });

    // Choosing a tool takes the mouse back from the frame.
    for (const ActionSpec& spec : ActionTable()) {
        // This covers every tool action, not only those that ToolsController handles. Only the
        // down edge cancels. releaseTools unchecks the tools as a frame starts, and those toggles
        // to false must not cancel the frame being started.
        if (spec.kind == ActionKind::Tool) {
            connect(action(spec.id), &QAction::toggled, this, [this](bool down) {
                if (down) {
                    cancelFrame();
                }
            });
        }
    }
    connect(&context, &EditorContext::drawingCreated, this, &TransformController::attach);
    connect(&context, &EditorContext::drawingTaken, this,
            [this](TFEV* drawing) { guarded([&] { autoCentre(*drawing); }); });
    // A frame that belongs to another drawing is cancelled. When frame_ has become null because
    // the mode was destroyed, but the restriction is still marked, the restriction is lifted here,
    // since frameEnded never ran.
    connect(&context, &EditorContext::activeDrawingChanged, this, [this](TFEV* drawing) {
        if (frame_ && &frame_->drawing() != drawing) {
            cancelFrame();
        } else if (!frame_ && frameRestricts_) {
            // The frame's window closed with it.
            frameRestricts_ = false;
            this->context().restrict(true, 0);
        }
    });
    // A restored state replaced the paths under the frame.
    connect(&context, &EditorContext::stateRestored, this, [this](TFEV* drawing) {
        // Only the frame of the restored drawing is abandoned. Frames of other drawings keep
        // running.
        if (frame_ && &frame_->drawing() == drawing) {
            frame_->abandon();
        }
    });
}

// autoCentre runs inside guarded for each resize. When the drawing is destroyed, the panel's
// fields are reset.
void TransformController::attach(TFEV* drawing) {
    // After the window's own handler, which sizes the picture and the view.
    connect(drawing->image(), &DrawingImage::resized, this,
            [this, drawing] { guarded([&] { autoCentre(*drawing); }); });
    // The fields start afresh when a drawing closes.
    connect(drawing, &QObject::destroyed, panel_, &ParametricPanel::reset);
}

// The selected paths of the drawing, widened or narrowed by the layers panel's current options.
TransformScope TransformController::scopeOf(const TFEV& drawing) const {
    return ScopeFromSelection(drawing.document(), drawing.display().selectedPaths, context().layerOptions());
}

void TransformController::transformActive(
    const std::function<int(TFEV& drawing, const TransformScope& scope)>& transform) {
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    validateFrame();
    // An operation number above 0 is registered through the common refresh. Zero or below means
    // nothing changed.
    const int operation = transform(*drawing, scopeOf(*drawing));
    if (operation > 0) {
        context().refreshAfterCommand(operation);
    }
}

// fields() is empty when a ticked line holds no number. The message is then shown and 0 is
// returned, so transformActive registers nothing.
int TransformController::applyParametric(TFEV& drawing, const TransformScope& scope) {
    const std::optional<ParametricFields> fields = panel_->fields();
    if (!fields) {
        Inform(context(), context().text(kTypingErrorEntry).toStdString());
        return 0;
    }
    return ApplyParametric(drawing.document(), scope, *fields, drawing.areaCentre());
}

// Uses default-constructed LayerOptions instead of context().layerOptions(), so the layers panel's
// current options play no part in the scope.
bool TransformController::startFreeTransform(TFEV& drawing, const std::set<int>& paths) {
    validateFrame();
    return startFrame(drawing, ScopeFromSelection(drawing.document(), paths, LayerOptions{}));
}

// From here runFrame owns the mode: it deletes an empty mode at once, otherwise frameEnded deletes
// it. The mode reports its end through the callback.
bool TransformController::startFrame(TFEV& drawing, TransformScope scope) {
    auto* mode = new FreeTransformMode(drawing, FreeTransform(drawing.document(), std::move(scope)),
                                       [this](int operation) { frameEnded(operation); });
    return runFrame(drawing, mode, mode->empty(), kTransformGroup, mode->cursor());
}

void TransformController::startProportionalPositioning() {
    TFEV* drawing = context().activeDrawing();
    const LayerOptions options = context().layerOptions();
    // Without any layer option ticked there is no working set, and nothing starts.
    if (drawing == nullptr || !options.Any()) {
        return;
    }
    validateFrame();
    auto* mode = new ProportionalPositioningMode(
        *drawing, ProportionalPositioning(drawing->document(), WorkingLayers(drawing->document(), options)),
        [this](int operation) { frameEnded(operation); });
    runFrame(*drawing, mode, mode->empty(), kProportionalGroup, kProportionalCursor);
}

// Order matters. The tools are released first, then the mouse goes to the mode, and only then does
// the frame's cursor replace the tool's cursor. frameRestricts_ records that restrict(false) is in
// force, so it can be lifted later even if the mode vanishes without frameEnded.
bool TransformController::runFrame(TFEV& drawing, FrameModeBase* mode, bool empty, int group, int cursor) {
    if (empty) {
        delete mode;
        return false;
    }
    releaseTools(drawing);
    drawing.setMouseMode(mode);
    frame_ = mode;
    frameRestricts_ = true;
    context().restrict(false, group);
    drawing.redraw();
    ShowToolCursor(*drawing.image(), cursor);
    return true;
}

// Called from the mode's own callback. For that reason frame_ is cleared first and the mode is
// deleted with deleteLater, not delete, because its code is still running. A second call finds
// frame_ null and returns.
void TransformController::frameEnded(int operation) {
    FrameModeBase* mode = frame_.data();
    if (mode == nullptr) {
        return;
    }
    TFEV& drawing = mode->drawing();
    frame_ = nullptr;
    drawing.setMouseMode(nullptr);
    mode->deleteLater();
    frameRestricts_ = false;
    context().restrict(true, 0);
    // The frame took the place of the tools: the arrow, or the tool whose choice ended it.
    ShowToolCursor(*drawing.image(), drawing.tools().effectiveTool());
    // The common refresh also gives the undo buttons back their state.
    if (&drawing == context().activeDrawing()) {
        // Only the active drawing gets the common refresh. A frame ended in another drawing just
        // redraws that drawing.
        context().refreshAfterCommand(operation);
    } else {
        drawing.redraw();
    }
}

void TransformController::validateFrame() {
    // Nothing happens without a running frame.
    if (frame_) {
        frame_->validate();
    }
}

void TransformController::cancelFrame() {
    if (frame_) {
        frame_->cancel();
    }
}

// Every checked tool action is unchecked. setBaseTool(0) is then applied to this drawing directly,
// because the toggle handlers act on the active drawing, which may be another one.
void TransformController::releaseTools(TFEV& drawing) {
    for (const ActionSpec& spec : ActionTable()) {
        if (spec.kind == ActionKind::Tool && action(spec.id)->isChecked()) {
            action(spec.id)->setChecked(false);
        }
    }
    drawing.tools().setBaseTool(0);
}

void TransformController::autoCentre(TFEV& drawing) {
    // Skipped while a frame owns the mouse or before the drawing has a picture.
    if (drawing.mouseMode() != nullptr || drawing.picture().isNull()) {
        return;
    }
    // The drawing is redrawn only when AutoCentre reports that it moved something.
    if (AutoCentre(drawing.document(), layerOptionTicked(kAutoCentreBox), drawing.areaCentre())) {
        drawing.redraw();
    }
}

bool TransformController::layerOptionTicked(const char* name) const {
    // findChild searches the main window's descendants recursively by object name.
    const auto* box = context().window()->findChild<QCheckBox*>(QLatin1String(name));
    return box != nullptr && box->isChecked();
}

} // namespace editor
