#pragma once
// A frame dragged over one drawing window's picture: the free
// transformation, or the proportional positioning of layers. The frame of
// the transformation core takes the picture's mouse, and is drawn over the
// picture (red lines, blue handles). A double-click validates it, Escape
// cancels it; either way the mode reports its end and its owner takes it off
// the window.

#include "editor/core/transform/free_transform.h"
#include "editor/core/transform/proportional_positioning.h"
#include "editor/ui/controllers/mouse_mode.h"

#include <QPointer>

#include <functional>

class QPainter;

namespace editor {

class DrawingImage;
class TFEV;

// The frame drawn over a picture: red lines, blue handles, no antialiasing.
void PaintFrame(QPainter& painter, const FrameDrawing& shown);

// What the owner of a running frame drives, whichever frame it is.
class FrameModeBase : public MouseMode {
public:
    virtual TFEV& drawing() const = 0;
    // The positions become final; reports the operation to register.
    virtual void validate() = 0;
    // Every point goes back where it started; reports 0.
    virtual void cancel() = 0;
    // The document was replaced under the frame (a stored state restored):
    // the mode ends without touching it.
    virtual void abandon() = 0;
};

// `Frame` is FreeTransform or ProportionalPositioning: mouseDown, mouseMove,
// mouseUp, cursor, validate, cancel, drawing and empty.
template <typename Frame> class FrameMode : public FrameModeBase {
public:
    // `ended` gets the undo operation to register (0 when cancelled); the
    // mode may be deleted from there on.
    using Ended = std::function<void(int operation)>;
    // `frame` works on the document of `drawing`.
    FrameMode(TFEV& drawing, Frame frame, Ended ended);
    ~FrameMode() override;

    bool empty() const { return frame_.empty(); }
    TFEV& drawing() const override { return drawing_; }

    void mousePressed(drawing::PointI pos, const Modifiers& modifiers) override;
    void mouseMoved(drawing::PointI pos, const Modifiers& modifiers) override;
    void mouseReleased(drawing::PointI pos, const Modifiers& modifiers) override;
    void doubleClicked(drawing::PointI pos, const Modifiers& modifiers) override;
    void keyPressed(int key) override;
    int cursor() const override { return frame_.cursor(); }

    void validate() override;
    void cancel() override;
    void abandon() override;

private:
    void paint(QPainter& painter) const;
    void end(int operation);

    TFEV& drawing_;
    // The window's picture; it may go before the mode when the window closes.
    QPointer<DrawingImage> image_;
    Frame frame_;
    Ended ended_;
    bool dragging_ = false;
    bool endedAlready_ = false;
};

extern template class FrameMode<FreeTransform>;
extern template class FrameMode<ProportionalPositioning>;

using FreeTransformMode = FrameMode<FreeTransform>;
using ProportionalPositioningMode = FrameMode<ProportionalPositioning>;

} // namespace editor
