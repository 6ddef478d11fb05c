#pragma once
// "Positionnement proportionnel": the layers of the working set (every layer,
// or the current layer's associated layers) in one frame. Each layer's frame
// is its extent grown by 2 on every side; the overall frame is the union of
// those frames (its edges start from 7000 and -7000). The overall frame is
// dragged as the free transformation's frame, without turning: its handles
// reshape it with the same keys, inside it the whole frame moves. The
// layers keep their size and shape; each is moved so that the centre of its
// frame keeps its proportional place in the overall frame. A double-click
// validates it.

#include "drawing/drawing_document.h"
#include "editor/core/transform/frame_drag.h"
#include "editor/core/transform/frame_gesture.h"
#include "editor/core/transform/transform_scope.h"

#include <vector>

namespace editor {

class ProportionalPositioning : public FrameGesture {
public:
    ProportionalPositioning(drawing::DrawingDocument& document, std::vector<int> layers);

    bool empty() const override { return layers_.empty(); }
    const FrameBox& overallFrame() const { return overall_; }
    // The frame of each layer of the set (extent grown by 2).
    const std::vector<FrameBox>& layerFrames() const { return frames_; }

    // Ends the positioning; returns the undo operation number.
    int validate();
    void cancel();

private:
    void follow() override;
    void moveLayer(std::size_t i, drawing::PointF offset);

    std::vector<int> layers_;
    std::vector<FrameBox> frames_;
    std::vector<drawing::PointF> places_;              // centre of each layer frame in the overall frame
    std::vector<std::vector<drawing::PointF>> starts_; // the layer's points, path after path
    std::vector<drawing::PointF> offsets_;             // the move of each layer so far
    FrameBox overall_;
    drawing::RectValues colouringBefore_;
};

} // namespace editor
