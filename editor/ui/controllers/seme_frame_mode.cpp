/*
 * Runs the semé frame as the mouse mode of one drawing window. A FrameDrag holds the frame, and
 * the handlers pass it screen positions along with the window's view transform. A press starts a
 * drag and sets the cursor. A move either only updates the cursor or, during a drag, moves the
 * frame, reports the step and repaints. A release finishes the drag and reports its tool. The
 * frame is drawn as an overlay on the window's DrawingImage, keyed by this object and removed by
 * the destructor; frame() converts three of its corners back to screen pixels for the layout.
 */
#include "editor/ui/controllers/seme_frame_mode.h"

#include "editor/ui/controllers/frame_mode.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/tfev.h"

#include <QPainter>

namespace editor {
namespace {

// The frame's first place: 200 pixels in from the sides, 20 from the top and bottom.
constexpr int kSideInset = 200;
constexpr int kTopInset = 20;

// Example: in a 1000 × 600 picture the screen corners (200, 20) and (800, 580) are converted to
// model coordinates through the window's view.
FrameBox startingBox(const TFEV& drawing) {
    const drawing::ViewTransform& view = drawing.document().view;
    const int w = drawing.picture().width(), h = drawing.picture().height();
    FrameBox box;
    box.add(view.toModel({kSideInset, kTopInset}));
    box.add(view.toModel({w - kSideInset, h - kTopInset}));
    return box;
}

// Scales about (cx, cy), the point that stays put: with cx = 100 and zoom 2, model x = 150 lands
// on screen at 200.
drawing::PointF onScreen(const drawing::ViewTransform& view, drawing::PointF model) {
    return {(model.x - view.cx) * view.zoom + view.cx, (model.y - view.cy) * view.zoom + view.cy};
}

} // namespace

SemeFrameMode::SemeFrameMode(TFEV& drawing, Events events)
    : drawing_(drawing), image_(drawing.image()), frame_(startingBox(drawing), false),
      events_(std::move(events)) {
    repaint();
}

SemeFrameMode::~SemeFrameMode() {
    // image_ is a QPointer, so a picture destroyed before the mode leaves no overlay to clear.
    if (image_) {
        image_->setOverlay(this, {});
    }
}

SemeFrame SemeFrameMode::frame() const {
    const drawing::ViewTransform& view = drawing_.document().view;
    const FrameQuad quad = frame_.shown();
    return SemeFrameOf(onScreen(view, quad[0]), onScreen(view, quad[1]), onScreen(view, quad[2]));
}

void SemeFrameMode::repaint() const {
    if (image_) {
        image_->setOverlay(this, [this](QPainter& painter) {
            // The overlay captures this, which is why the destructor clears it.
            PaintFrame(painter, frame_.drawing(drawing_.document().view));
        });
    }
}

void SemeFrameMode::mousePressed(drawing::PointI pos, const Modifiers&) {
    cursor_ = frame_.press(pos, drawing_.document().view);
}

void SemeFrameMode::mouseMoved(drawing::PointI pos, const Modifiers& modifiers) {
    const drawing::ViewTransform& view = drawing_.document().view;
    // A drag tool of 0 means no drag is under way: a move only updates the cursor.
    if (frame_.dragTool() == 0) {
        cursor_ = frame_.toolAt(pos, view);
        return;
    }
    frame_.dragTo(pos, modifiers, view);
    if (events_.dragged) {
        events_.dragged();
    }
    repaint();
}

void SemeFrameMode::mouseReleased(drawing::PointI pos, const Modifiers& modifiers) {
    // The tool is read before release so that dropped receives the drag's tool.
    const int tool = frame_.dragTool();
    if (tool == 0) {
        return;
    }
    const drawing::ViewTransform& view = drawing_.document().view;
    // A last dragTo puts the frame at the release point even when no move event reached it.
    frame_.dragTo(pos, modifiers, view);
    frame_.release();
    cursor_ = frame_.toolAt(pos, view);
    if (events_.dropped) {
        events_.dropped(tool);
    }
    repaint();
}

void SemeFrameMode::doubleClicked(drawing::PointI, const Modifiers&) {
    if (events_.doubleClicked) {
        events_.doubleClicked();
    }
}

} // namespace editor
