#pragma once
// "Transformation libre": the frame around the paths in scope, driven by the
// mouse in screen pixels, the paths following it at every step.
//
// Driving it from a drawing window:
//   FreeTransform frame(document, scope);      // the command (or a paste)
//   mouse move   -> redraw = frame.mouseMove(pos, modifiers); cursor: frame.cursor()
//   left press   -> frame.mouseDown(pos, modifiers)
//   left release -> frame.mouseUp(pos, modifiers)
//   double-click -> operation = frame.validate(): register it, end the mode
//   after each call that returns true, refresh the picture and draw
//   frame.drawing() over it (kFrameLines in kFrameLineColour, the handles as
//   discs of kHandleRadius in kFrameHandleColour).
// Every step sets each point from its place in the starting frame, so a long
// drag gathers no error and a step allocates nothing.

#include "drawing/drawing_document.h"
#include "editor/core/transform/frame_drag.h"
#include "editor/core/transform/frame_gesture.h"
#include "editor/core/transform/transform_scope.h"

#include <vector>

namespace editor {

class FreeTransform : public FrameGesture {
public:
    FreeTransform(drawing::DrawingDocument& document, TransformScope scope);

    bool empty() const override { return scope_.empty(); }
    const TransformScope& scope() const { return scope_; }

    // Ends the transformation: the positions are final, the layers' frames
    // recomputed and the clicks moved; returns the undo operation number.
    int validate();
    // Puts every point back where it started.
    void cancel();

    FrameQuad quad() const { return frame_.shown(); }

private:
    void follow() override;

    TransformScope scope_;
    TransformEnding ending_;
    std::vector<std::size_t> firstPoint_; // per path of the scope, into places_ / starts_
    std::vector<drawing::PointF> places_; // (u, v) of each point in the starting frame
    std::vector<drawing::PointF> starts_;
};

} // namespace editor
