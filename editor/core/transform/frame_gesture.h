#pragma once
// What the free transformation and the proportional positioning share: a
// frame dragged with the mouse over the drawing window (screen pixels), the
// cursor of the hot spot under the pointer, and the model following the
// frame at every step of the drag.

#include "drawing/drawing_document.h"
#include "editor/core/input/modifiers.h"
#include "editor/core/transform/frame_drag.h"

namespace editor {

class FrameGesture {
public:
    virtual ~FrameGesture() = default;

    // True when there is nothing to move: the gesture then ignores the mouse.
    virtual bool empty() const = 0;

    // Each returns whether the window must be redrawn.
    bool mouseMove(drawing::PointI pos, const Modifiers& modifiers);
    bool mouseDown(drawing::PointI pos, const Modifiers& modifiers);
    bool mouseUp(drawing::PointI pos, const Modifiers& modifiers);
    // The cursor: the hot spot under the pointer, or the one being dragged.
    int cursor() const { return cursor_; }

    FrameDrawing drawing() const { return frame_.drawing(document_.view); }

protected:
    explicit FrameGesture(drawing::DrawingDocument& document) : document_(document) {}
    // Moves the model to the frame as it is now shown.
    virtual void follow() = 0;

    drawing::DrawingDocument& document_;
    FrameDrag frame_;
    int cursor_ = 0;
};

} // namespace editor
