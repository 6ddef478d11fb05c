#pragma once
// Which paths a transformation acts on, and the ending every transformation
// shares: the screen points of the moved paths, the layers' point frames and
// the colour clicks that follow the frame.
//
// The scope comes from the main window: the selected paths of the current
// layer (every path of it when none is selected), or whole layers when one
// of the two layer options is ticked ("op. sur tous les calques", "op. sur
// calques associés": the current layer's association list).

#include "drawing/drawing_document.h"
#include "editor/core/commands/restrict.h"
#include "editor/core/transform/frame_box.h"

#include <set>
#include <vector>

namespace editor {

struct PathRef {
    int layer = 0;
    int path = 0;
    bool operator==(const PathRef&) const = default;
    auto operator<=>(const PathRef&) const = default;
};

using TransformScope = std::vector<PathRef>; // sorted, distinct

// With a layer option on, every path of the working layers; else the
// selected paths of the current layer (all of them when none is selected).
TransformScope ScopeFromSelection(const drawing::DrawingDocument& document,
                                  const std::set<int>& selectedPaths, LayerOptions options);
// Every path of the given layers.
TransformScope ScopeOfLayers(const drawing::DrawingDocument& document, const std::vector<int>& layers);

// The box of every point of the scope (anchors and handles).
FrameBox FrameOf(const drawing::DrawingDocument& document, const TransformScope& scope);

// Remembers what the ending needs from before a transformation: the frame of
// the scope and the drawing's colouring frame, which the clicks are relative to.
class TransformEnding {
public:
    TransformEnding(const drawing::DrawingDocument& document, const TransformScope& scope);
    const FrameBox& frameBefore() const { return before_; }

    // After the points of the scope moved: recomputes their screen points
    // and the point frame (s4) of each touched layer, and moves each colour
    // click of a touched layer that lay in the frame by the change of the
    // frame's top-left. Clicks outside the layer frame stay outside; other
    // clicks keep their place in the drawing.
    void finish(drawing::DrawingDocument& document, const TransformScope& scope) const;

private:
    FrameBox before_;
    drawing::RectValues colouringBefore_;
};

// Moves each click of `clicks` that lay in `movedBox` by `delta` (drawing
// pixels); clicks are relative to the drawing's colouring frame, which went
// from `colouringBefore` to `colouringAfter`, so every other click is shifted
// back by that change and stays where it was in the drawing.
void FollowClicks(drawing::CalqClics& clicks, const FrameBox& movedBox, drawing::PointF delta,
                  const drawing::RectValues& colouringBefore, const drawing::RectValues& colouringAfter);

// Applies `map` to every point of the scope, then the ending.
void ApplyToScope(drawing::DrawingDocument& document, const TransformScope& scope, const Affine& map);

} // namespace editor
