#pragma once
// The semé frame over a drawing window: the free transformation's frame
// (handles and move, no turning) that a semé fills. It starts at the screen
// corners (200, 20) and (w - 200, h - 20) of the window's picture, is drawn
// in red, and tells its owner of each step of a drag, of the drop and of a
// double-click; the owner lays the semé out.

#include "editor/core/semes/seme_layout.h"
#include "editor/core/transform/frame_drag.h"
#include "editor/ui/controllers/mouse_mode.h"

#include <QPointer>

#include <functional>

namespace editor {

class DrawingImage;
class TFEV;

class SemeFrameMode : public MouseMode {
public:
    struct Events {
        std::function<void()> dragged;         // a step of a drag
        std::function<void(int tool)> dropped; // the drag's tool: 41..48 a handle, 49 a move
        std::function<void()> doubleClicked;
    };
    SemeFrameMode(TFEV& drawing, Events events);
    ~SemeFrameMode() override;

    TFEV& drawing() const { return drawing_; }
    // Corners 1, 3 and 6 in screen pixels, as the layout takes them.
    SemeFrame frame() const;
    bool dragging() const { return frame_.dragTool() != 0; }

    void mousePressed(drawing::PointI pos, const Modifiers& modifiers) override;
    void mouseMoved(drawing::PointI pos, const Modifiers& modifiers) override;
    void mouseReleased(drawing::PointI pos, const Modifiers& modifiers) override;
    void doubleClicked(drawing::PointI pos, const Modifiers& modifiers) override;
    void keyPressed(int) override {}
    int cursor() const override { return cursor_; }

    // Shows the frame again over the picture (after a redraw).
    void repaint() const;

private:
    TFEV& drawing_;
    QPointer<DrawingImage> image_;
    FrameDrag frame_;
    Events events_;
    int cursor_ = 0;
};

} // namespace editor
