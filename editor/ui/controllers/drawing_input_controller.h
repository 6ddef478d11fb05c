#pragma once
// The drawing windows' input: mouse, keys and wheel go to the tools of the
// drawing they reach, or to the drawing's mouse mode while one runs (the
// free transformation's frame). An edit registers the undo step the tools report
// through the common refresh; otherwise the picture is redrawn when the tools
// ask. The pointer's position shows in the status bar on every move and the
// cursor follows the effective tool.

#include "editor/core/input/point_tools.h"
#include "editor/ui/controllers/controller.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace editor {

class TFEV;

class DrawingInputController : public Controller {
    Q_OBJECT
public:
    explicit DrawingInputController(EditorContext& context);

private:
    void attach(TFEV* drawing);
    void mousePressed(TFEV& drawing, QMouseEvent& event);
    void mouseMoved(TFEV& drawing, QMouseEvent& event);
    void mouseReleased(TFEV& drawing, QMouseEvent& event);
    void mouseDoubleClicked(TFEV& drawing, QMouseEvent& event);
    void keyChanged(TFEV& drawing, QKeyEvent& event, bool pressed);
    // Every path of the current layer moves by one notch's step; no undo step.
    void wheelTurned(TFEV& drawing, QWheelEvent& event);
    // What follows every event: the undo step or the redraw, and the cursor.
    void finish(TFEV& drawing, InputOutcome outcome);
    // The cursor of the drawing's mode, else of its effective tool.
    static void showCursor(TFEV& drawing);

    // Caps Lock counts as Shift while its key is held.
    bool capsLockHeld_ = false;
    // The wheel's turn not yet making a whole notch.
    int wheelRest_ = 0;
};

} // namespace editor
