/*
 * Routes the mouse, key and wheel input of each drawing. The context's pointer mode comes first,
 * then the drawing's MouseMode, then the drawing's PointTools. Outcomes from the tools go through
 * finish, which marks the drawing modified and refreshes or redraws it before updating the cursor.
 * capsLockHeld_ is tracked from key events and sent with every modifier set. wheelRest_ keeps
 * wheel angle that does not yet add up to a whole notch.
 */
#include "editor/ui/controllers/drawing_input_controller.h"

#include "editor/core/commands/wheel_step.h"
#include "editor/core/input/coordinate_text.h"
#include "editor/ui/controllers/input_events.h"
#include "editor/ui/controllers/mouse_mode.h"
#include "editor/ui/controllers/tool_cursors.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/tfev.h"

#include <QLabel>
#include <QMdiArea>

#include <cstdlib>

namespace editor {
namespace {

// The angle of one wheel notch, in eighths of a degree.
constexpr int kWheelNotch = 120;

drawing::PointI screenPoint(const QMouseEvent& event) {
    const QPoint p = event.position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

DrawingInputController::DrawingInputController(EditorContext& context) : Controller(context) {
    connect(&context, &EditorContext::drawingCreated, this, &DrawingInputController::attach);
    // Wheel events arrive through the context, not through attach, and run under the same guard.
    connect(&context, &EditorContext::wheelOverDrawing, this,
            [this](TFEV* drawing, QWheelEvent* event) { guarded([&] { wheelTurned(*drawing, *event); }); });
    // A restored state replaced the paths the tools pointed at.
    connect(&context, &EditorContext::stateRestored, this, [](TFEV* drawing) {
        // The tools are reset after a restore, and the cursor follows the tool that results.
        drawing->tools().reset();
        ShowToolCursor(*drawing->image(), drawing->tools().effectiveTool());
    });
}

void DrawingInputController::attach(TFEV* drawing) {
    // Each handler runs under a guard: a failure stops the edit where it is.
    const auto on = [this, drawing](auto signal, auto handler) {
        connect(drawing->image(), signal, drawing, [this, drawing, handler](QMouseEvent* event) {
            guarded([&] { (this->*handler)(*drawing, *event); });
        });
    };
    on(&DrawingImage::mousePressed, &DrawingInputController::mousePressed);
    on(&DrawingImage::mouseMoved, &DrawingInputController::mouseMoved);
    on(&DrawingImage::mouseReleased, &DrawingInputController::mouseReleased);
    on(&DrawingImage::mouseDoubleClicked, &DrawingInputController::mouseDoubleClicked);
    connect(drawing, &TFEV::keyPressed, this,
            [this, drawing](QKeyEvent* event) { guarded([&] { keyChanged(*drawing, *event, true); }); });
    connect(drawing, &TFEV::keyReleased, this,
            [this, drawing](QKeyEvent* event) { guarded([&] { keyChanged(*drawing, *event, false); }); });
}

void DrawingInputController::mousePressed(TFEV& drawing, QMouseEvent& event) {
    // A pointer mode receives presses of every button. Without one, only the left button reaches a
    // mode or the tools.
    if (const EditorContext::PointerMode& mode = context().pointerMode()) {
        mode(drawing, event.position().toPoint(), event.button());
        return;
    }
    if (event.button() != Qt::LeftButton) {
        return;
    }
    const Modifiers held = ModifiersOf(event.modifiers(), capsLockHeld_);
    if (MouseMode* mode = drawing.mouseMode()) {
        mode->mousePressed(screenPoint(event), held);
        showCursor(drawing);
        return;
    }
    finish(drawing, drawing.tools().mouseDown(screenPoint(event), held));
}

void DrawingInputController::mouseMoved(TFEV& drawing, QMouseEvent& event) {
    const drawing::PointI at = screenPoint(event);
    // The pointer's coordinates are shown even while a pointer mode holds the drawing.
    context().status().pointer->setText(QString::fromStdString(CoordinateText(at, drawing.document().view)));
    if (context().pointerMode()) {
        return;
    }
    const Modifiers held = ModifiersOf(event.modifiers(), capsLockHeld_);
    if (MouseMode* mode = drawing.mouseMode()) {
        mode->mouseMoved(at, held);
        showCursor(drawing);
        return;
    }
    finish(drawing, drawing.tools().mouseMove(at, held));
}

void DrawingInputController::mouseReleased(TFEV& drawing, QMouseEvent& event) {
    // Releases never reach a pointer mode; it gets only presses and double clicks.
    if (event.button() != Qt::LeftButton || context().pointerMode()) {
        return;
    }
    const Modifiers held = ModifiersOf(event.modifiers(), capsLockHeld_);
    if (MouseMode* mode = drawing.mouseMode()) {
        mode->mouseReleased(screenPoint(event), held);
        showCursor(drawing);
        return;
    }
    finish(drawing, drawing.tools().mouseUp(screenPoint(event), held));
}

void DrawingInputController::mouseDoubleClicked(TFEV& drawing, QMouseEvent& event) {
    if (const EditorContext::PointerMode& mode = context().pointerMode()) {
        mode(drawing, event.position().toPoint(), event.button()); // a second press of the mode
        return;
    }
    if (event.button() != Qt::LeftButton) {
        return;
    }
    const Modifiers held = ModifiersOf(event.modifiers(), capsLockHeld_);
    // The second press of a double-click arrives as the double-click alone.
    if (MouseMode* mode = drawing.mouseMode()) {
        mode->mousePressed(screenPoint(event), held);
        mode->doubleClicked(screenPoint(event), held);
        showCursor(drawing);
        return;
    }
    // The tools get a press and then the double click, like a mode does, and each outcome is
    // finished separately.
    finish(drawing, drawing.tools().mouseDown(screenPoint(event), held));
    finish(drawing, drawing.tools().doubleClick(screenPoint(event), held));
}

void DrawingInputController::keyChanged(TFEV& drawing, QKeyEvent& event, bool pressed) {
    // Caps Lock is tracked before the pointer-mode return, so its state stays right while a mode
    // holds the drawing.
    if (event.key() == Qt::Key_CapsLock) {
        capsLockHeld_ = pressed;
    }
    if (context().pointerMode()) {
        return; // the paths stay where they are while a pointer mode holds the drawing
    }
    const InputKey key = InputKeyOf(event.key());
    // A held key repeats as releases and presses: the arrows move at each
    // press, the other keys stay held.
    if (event.isAutoRepeat() && (!pressed || key == InputKey::Space)) {
        return;
    }
    // A MouseMode receives key presses only. Releases are dropped for it.
    if (MouseMode* mode = drawing.mouseMode()) {
        if (pressed) {
            mode->keyPressed(event.key());
            showCursor(drawing);
        }
        return;
    }
    const Modifiers held = ModifiersOfKey(event, pressed, capsLockHeld_);
    PointTools& tools = drawing.tools();
    finish(drawing, pressed ? tools.keyDown(key, held) : tools.keyUp(key, held));
}

void DrawingInputController::wheelTurned(TFEV& drawing, QWheelEvent& event) {
    PointTools& tools = drawing.tools();
    if (tools.buttonHeld() || drawing.mouseMode() != nullptr || context().pointerMode()) {
        return; // no wheel during a drag, nor while a mode holds the pointer or the paths
    }
    // Some systems turn the wheel sideways while Alt is held.
    const QPoint angle = event.angleDelta();
    // Fine-grained wheels and touchpads send parts of a notch: they add up.
    wheelRest_ += angle.y() != 0 ? angle.y() : angle.x();
    // Integer division truncates toward zero. Three touchpad events of 40 give 40, 80 and then
    // 120, which is one notch with nothing left over. -130 gives -1 notch with -10 kept for later.
    const int notches = wheelRest_ / kWheelNotch;
    wheelRest_ -= notches * kWheelNotch;
    if (notches == 0) {
        return;
    }
    const Modifiers held = ModifiersOf(event.modifiers(), capsLockHeld_);
    QMdiArea* area = context().parts().mdi;
    // The pointer's height is measured in the MDI area, because WheelStep compares it with the
    // area's height.
    const int pointerY = drawing.image()->mapTo(area, event.position().toPoint()).y();
    const WheelMove step = WheelStep(notches, held.shift, held.alt, drawing.zoom(), pointerY, area->height());
    // The step is worked out for the whole notch count, then scaled by how many notches there
    // were.
    const double count = std::abs(notches);
    // Wheel moving is flagged only around the move and the refresh it may cause.
    context().setWheelMoving(true);
    const InputOutcome outcome = tools.moveAllPathsBy({step.dx * count, step.dy * count});
    if (outcome.redraw) {
        drawing.setModified(true);
        // A wheel move that changed paths is refreshed with undo step 0.
        context().refreshAfterCommand(0);
    }
    context().setWheelMoving(false);
}

void DrawingInputController::finish(TFEV& drawing, InputOutcome outcome) {
    if (outcome.undoOperation > 0) {
        drawing.setModified(true);
        // Only the active drawing is refreshed with the outcome's undo step. A drawing that is not
        // active is just redrawn.
        if (&drawing == context().activeDrawing()) {
            context().refreshAfterCommand(outcome.undoOperation);
        } else {
            drawing.redraw();
        }
    } else if (outcome.redraw) {
        drawing.redraw();
    }
    showCursor(drawing);
}

void DrawingInputController::showCursor(TFEV& drawing) {
    const MouseMode* mode = drawing.mouseMode();
    // A mode supplies its own cursor; otherwise the cursor follows the tools' effective tool.
    ShowToolCursor(*drawing.image(), mode != nullptr ? mode->cursor() : drawing.tools().effectiveTool());
}

} // namespace editor
