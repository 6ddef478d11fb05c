/*
 * Passes mouse events to the FrameDrag. While a drag runs, each move reshapes the frame and calls
 * follow so the model tracks it; otherwise only the hot-spot cursor is updated.
 */
#include "editor/core/transform/frame_gesture.h"

namespace editor {

bool FrameGesture::mouseMove(drawing::PointI pos, const Modifiers& modifiers) {
    if (frame_.dragTool() != 0) {
        frame_.dragTo(pos, modifiers, document_.view);
        follow();
        return true;
    }
    const int before = cursor_;
    cursor_ = empty() ? 0 : frame_.toolAt(pos, document_.view);
    return cursor_ != before;
}

bool FrameGesture::mouseDown(drawing::PointI pos, const Modifiers&) {
    cursor_ = empty() ? 0 : frame_.press(pos, document_.view);
    return false;
}

bool FrameGesture::mouseUp(drawing::PointI pos, const Modifiers& modifiers) {
    if (frame_.dragTool() == 0) {
        return false;
    }
    // The release point is applied and followed before release clears the drag; the cursor is then
    // looked up as a plain hover.
    frame_.dragTo(pos, modifiers, document_.view);
    follow();
    frame_.release();
    cursor_ = frame_.toolAt(pos, document_.view);
    return true;
}

} // namespace editor
