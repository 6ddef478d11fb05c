/*
 * Runs a transformation frame as the mouse mode of one drawing window. The frame object gets the
 * mouse and keys, the window is redrawn when the paths move, and the frame's lines and handles are
 * painted as an overlay on the window's picture. The constructor hooks the overlay; end() or the
 * destructor unhooks it. end() runs its work once, whichever of validate, cancel or abandon comes
 * first, and hands the operation to the `ended` callback. Both frame kinds are instantiated here
 * to match the extern declarations.
 */
#include "editor/ui/controllers/frame_mode.h"

#include "editor/ui/drawing_image.h"
#include "editor/ui/tfev.h"

#include "render/bezier_draw.h"

#include <QPainter>

namespace editor {

// Handles are numbered from 1 in kFrameLines and in the loop below, so handle 1 reads handles[0].
// The eight handles are drawn after the lines, so they sit on top of them.
void PaintFrame(QPainter& painter, const FrameDrawing& shown) {
    const auto at = [&shown](int handle) {
        const drawing::PointI p = shown.handles[static_cast<std::size_t>(handle - 1)];
        return QPoint(p.x, p.y);
    };
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(render::ToQColor(kFrameLineColour), 1, Qt::SolidLine));
    for (const auto& [from, to] : kFrameLines) {
        painter.drawLine(at(from), at(to));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(render::ToQColor(kFrameHandleColour));
    for (int handle = 1; handle <= 8; ++handle) {
        painter.drawEllipse(at(handle), kHandleRadius, kHandleRadius);
    }
}

template <typename Frame>
FrameMode<Frame>::FrameMode(TFEV& drawing, Frame frame, Ended ended)
    : drawing_(drawing), image_(drawing.image()), frame_(std::move(frame)), ended_(std::move(ended)) {
    // The overlay is keyed by this mode, so clearing it later under the same key removes only this
    // frame's drawing.
    image_->setOverlay(this, [this](QPainter& painter) { paint(painter); });
}

template <typename Frame> FrameMode<Frame>::~FrameMode() {
    // image_ is a QPointer: if the picture was deleted first, it reads null and there is nothing
    // to unhook.
    if (image_) {
        image_->setOverlay(this, {});
    }
}

template <typename Frame>
void FrameMode<Frame>::mousePressed(drawing::PointI pos, const Modifiers& modifiers) {
    frame_.mouseDown(pos, modifiers);
    // A press off every handle leaves cursor 0, so the moves that follow are hovers and never
    // redraw.
    dragging_ = frame_.cursor() != 0;
}

template <typename Frame> void FrameMode<Frame>::mouseMoved(drawing::PointI pos, const Modifiers& modifiers) {
    // A hover only changes the cursor; a drag moves the paths with the frame.
    if (frame_.mouseMove(pos, modifiers) && dragging_) {
        drawing_.redraw();
    }
}

template <typename Frame>
void FrameMode<Frame>::mouseReleased(drawing::PointI pos, const Modifiers& modifiers) {
    // The release may still move the paths, so it redraws when the frame reports a change. The
    // drag ends either way.
    if (frame_.mouseUp(pos, modifiers)) {
        drawing_.redraw();
    }
    dragging_ = false;
}

template <typename Frame> void FrameMode<Frame>::doubleClicked(drawing::PointI, const Modifiers&) {
    validate();
}

template <typename Frame> void FrameMode<Frame>::keyPressed(int key) {
    if (key == Qt::Key_Escape) {
        cancel();
    }
}

template <typename Frame> void FrameMode<Frame>::validate() {
    end(frame_.validate());
}

template <typename Frame> void FrameMode<Frame>::cancel() {
    frame_.cancel();
    // The frame puts every point back before the end reports 0, so no undo step is registered.
    end(0);
}

template <typename Frame> void FrameMode<Frame>::abandon() {
    // Unlike cancel, the frame is not asked to restore anything: the document it worked on has
    // been replaced.
    end(0);
}

template <typename Frame> void FrameMode<Frame>::end(int operation) {
    // A later validate, cancel or abandon does nothing, so `ended` is called at most once. Members
    // are touched before the call because `ended` may delete the mode.
    if (endedAlready_) {
        return;
    }
    endedAlready_ = true;
    dragging_ = false;
    if (image_) {
        image_->setOverlay(this, {});
    }
    ended_(operation);
}

template <typename Frame> void FrameMode<Frame>::paint(QPainter& painter) const {
    PaintFrame(painter, frame_.drawing());
}

template class FrameMode<FreeTransform>;
template class FrameMode<ProportionalPositioning>;

} // namespace editor
