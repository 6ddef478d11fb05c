#pragma once
// The frame of the free transformation (and of the proportional
// positioning) under the mouse: its handles and hot spots in screen pixels,
// and the drags that reshape, move and turn it.
//
// Where things are (screen pixels): the eight handles are blue discs of
// radius kHandleRadius, hit within that distance in x and y (cursors 41..48);
// inside the frame the whole frame moves (49); outside it, within
// kTurnReach of a corner, the frame turns about its centre (50 top-left,
// 51 top-right, 52 bottom-left, 53 bottom-right). The frame is drawn as the
// lines 1-2, 2-3, 1-4, 4-6, 3-5, 5-8, 6-7, 7-8, red and one pixel wide.
//
// The frame is kept as a quad in its own axes, an angle and the centre it is
// turned about; a handle drag reshapes the quad in those axes (see
// frame_quad.h), so a turned frame keeps the meaning of its sides.

#include "drawing/view_transform.h"
#include "editor/core/input/modifiers.h"
#include "editor/core/transform/frame_quad.h"

#include <array>
#include <cstdint>
#include <utility>

namespace editor {

inline constexpr int kHandleRadius = 4;
inline constexpr int kTurnReach = 20;
inline constexpr std::int32_t kFrameLineColour = 255;        // red
inline constexpr std::int32_t kFrameHandleColour = 16711680; // blue
inline constexpr std::array<std::pair<int, int>, 8> kFrameLines{
    {{1, 2}, {2, 3}, {1, 4}, {4, 6}, {3, 5}, {5, 8}, {6, 7}, {7, 8}}};

// What to draw: the eight handles in screen pixels (index 0 is handle 1).
struct FrameDrawing {
    std::array<drawing::PointI, 8> handles;
};

class FrameDrag {
public:
    FrameDrag() = default;
    FrameDrag(const FrameBox& box, bool turns);

    // The cursor for the pointer at `screen`: 41..53, or 0 off the frame.
    int toolAt(drawing::PointI screen, const drawing::ViewTransform& view) const;

    // Starts a drag when the press is on the frame; returns the tool.
    int press(drawing::PointI screen, const drawing::ViewTransform& view);
    // Follows the pointer; false when no drag runs.
    bool dragTo(drawing::PointI screen, const Modifiers& modifiers, const drawing::ViewTransform& view);
    void release() { dragTool_ = 0; }
    int dragTool() const { return dragTool_; }

    // The frame as shown (model coordinates) and its angle in degrees.
    FrameQuad shown() const { return TurnQuad(local_, pivot_, angle_); }
    double angle() const { return angle_; }
    FrameDrawing drawing(const drawing::ViewTransform& view) const;

private:
    bool turns_ = true;
    FrameQuad local_{};
    drawing::PointF pivot_;
    double angle_ = 0;

    int dragTool_ = 0;
    FrameQuad localAtPress_{};
    drawing::PointF pivotAtPress_;
    drawing::PointF pressModel_; // the press in model coordinates
    drawing::PointF pressLocal_; // the press in the frame's axes
    double angleAtPress_ = 0;
    double pointerAngleAtPress_ = 0;
};

} // namespace editor
