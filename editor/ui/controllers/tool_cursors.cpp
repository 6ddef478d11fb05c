/*
 * Maps each tool number to the cursor shape shown over a drawing, and puts that shape on a widget.
 * ToolCursor scans a constant table of inclusive tool-number ranges from top to bottom, and the
 * first row whose range holds the code decides the shape. A code that no row covers gets the plain
 * arrow. ShowToolCursor looks up the shape and sets it on the picture only when the shape differs
 * from the one already there. Most rows cover one code. The rest let one row serve a span, such as
 * two frame handles or the rotation zones.
 */
#include "editor/ui/controllers/tool_cursors.h"

#include "editor/core/input/tool_codes.h"
#include "editor/core/transform/transform_numbers.h"

#include <QWidget>

#include <array>

namespace editor {
namespace {

// A span of tool numbers that share one cursor shape. A single tool has first equal to last.
struct ToolCursorRow {
    int first, last; // tool numbers, both included
    Qt::CursorShape shape;
};

// One row per tool or family of tools. A path tool shows a cross while it
// waits, a pointing hand over what it acts on and a question mark while it
// chooses its path (Ctrl over a curve).
constexpr std::array kCursors{
    ToolCursorRow{tool::kCreatePoint, tool::kCreatePoint, Qt::CrossCursor},
    ToolCursorRow{tool::kClosePath, tool::kClosePath, Qt::PointingHandCursor},
    ToolCursorRow{tool::kSymmetricInflexion, tool::kSymmetricInflexion, Qt::SizeFDiagCursor},
    ToolCursorRow{tool::kAsymmetricInflexion, tool::kAsymmetricInflexion, Qt::SizeBDiagCursor},
    ToolCursorRow{tool::kSelectPoints, tool::kSelectPoints, Qt::UpArrowCursor},
    ToolCursorRow{tool::kSelectPaths, tool::kSelectPaths, Qt::DragMoveCursor},
    ToolCursorRow{tool::kMoveBackground, tool::kMoveBackground, Qt::SizeAllCursor},
    ToolCursorRow{tool::kMoveDrawing, tool::kMoveDrawing, Qt::OpenHandCursor},
    ToolCursorRow{tool::kJoin, tool::kJoin, Qt::CrossCursor},
    ToolCursorRow{tool::kJoinOverEnd, tool::kJoinOverEnd, Qt::PointingHandCursor},
    ToolCursorRow{tool::kSplit, tool::kSplit, Qt::CrossCursor},
    ToolCursorRow{tool::kSplitOverPoint, tool::kSplitOverPoint, Qt::PointingHandCursor},
    ToolCursorRow{tool::kSplitChoosePath, tool::kSplitChoosePath, Qt::WhatsThisCursor},
    ToolCursorRow{tool::kDeletePoint, tool::kDeletePoint, Qt::CrossCursor},
    ToolCursorRow{tool::kDeletePointOverPoint, tool::kDeletePointOverPoint, Qt::PointingHandCursor},
    ToolCursorRow{tool::kDeletePointChoosePath, tool::kDeletePointChoosePath, Qt::WhatsThisCursor},
    ToolCursorRow{tool::kAddPoint, tool::kAddPoint, Qt::CrossCursor},
    ToolCursorRow{tool::kAddPointOverSegment, tool::kAddPointOverSegment, Qt::PointingHandCursor},
    ToolCursorRow{tool::kAddPointChoosePath, tool::kAddPointChoosePath, Qt::WhatsThisCursor},
    ToolCursorRow{tool::kCut, tool::kCut, Qt::CrossCursor},
    ToolCursorRow{tool::kCutOverSegment, tool::kCutOverSegment, Qt::PointingHandCursor},
    ToolCursorRow{tool::kCutChoosePath, tool::kCutChoosePath, Qt::WhatsThisCursor},
    ToolCursorRow{tool::kWeld, tool::kWeld, Qt::CrossCursor},
    ToolCursorRow{tool::kWeldOverEnds, tool::kWeldOverEnds, Qt::PointingHandCursor},
    ToolCursorRow{tool::kResetPoint, tool::kResetPoint, Qt::CrossCursor},
    ToolCursorRow{tool::kResetPointOverPoint, tool::kResetPointOverPoint, Qt::PointingHandCursor},
    ToolCursorRow{tool::kResetPointChoosePath, tool::kResetPointChoosePath, Qt::WhatsThisCursor},
    ToolCursorRow{tool::kResetHandle, tool::kResetHandle, Qt::CrossCursor},
    ToolCursorRow{tool::kResetHandleOverHandle, tool::kResetHandleOverHandle, Qt::PointingHandCursor},
    ToolCursorRow{tool::kResetHandleChoosePath, tool::kResetHandleChoosePath, Qt::WhatsThisCursor},
    // The free-transformation frame: each handle shows the way it pulls
    // (1 top-left ... 8 bottom-right), the inside moves the frame, the zones
    // just outside the corners turn it.
    ToolCursorRow{tool::FrameHandleTool(1), tool::FrameHandleTool(1), Qt::SizeFDiagCursor},
    ToolCursorRow{tool::FrameHandleTool(2), tool::FrameHandleTool(2), Qt::SizeVerCursor},
    ToolCursorRow{tool::FrameHandleTool(3), tool::FrameHandleTool(3), Qt::SizeBDiagCursor},
    ToolCursorRow{tool::FrameHandleTool(4), tool::FrameHandleTool(5), Qt::SizeHorCursor},
    ToolCursorRow{tool::FrameHandleTool(6), tool::FrameHandleTool(6), Qt::SizeBDiagCursor},
    ToolCursorRow{tool::FrameHandleTool(7), tool::FrameHandleTool(7), Qt::SizeVerCursor},
    ToolCursorRow{tool::FrameHandleTool(8), tool::FrameHandleTool(8), Qt::SizeFDiagCursor},
    ToolCursorRow{tool::kFrameMove, tool::kFrameMove, Qt::SizeAllCursor},
    ToolCursorRow{tool::kFrameRotateFirst, tool::kFrameLast, Qt::ClosedHandCursor},
};

} // namespace

// Linear scan in table order, so where two ranges overlap the earlier row takes precedence. For
// example, the codes of frame handles 4 and 5 both fall in the one row from FrameHandleTool(4) to
// FrameHandleTool(5), and both get Qt::SizeHorCursor. Adding a row below an existing range that
// already covers its codes would have no effect.
Qt::CursorShape ToolCursor(int toolCode) {
    for (const ToolCursorRow& row : kCursors) {
        if (toolCode >= row.first && toolCode <= row.last) {
            return row.shape;
        }
    }
    // Reached by any code that no row covers, not only by 0.
    return Qt::ArrowCursor; // 0, no tool
}

void ShowToolCursor(QWidget& picture, int toolCode) {
    const Qt::CursorShape shape = ToolCursor(toolCode);
    // The comparison skips setting the shape again when the picture already shows it.
    if (picture.cursor().shape() != shape) {
        picture.setCursor(shape);
    }
}

} // namespace editor
