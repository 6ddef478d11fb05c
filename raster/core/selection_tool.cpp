/*
 * Turns mouse presses, moves, releases and double-clicks into changes of the document's selection
 * mask. Rectangle and ellipse drags keep an anchor and a corner and paint on release. Polygon and
 * free-hand tools collect vertices until a press near the first vertex or a double-click closes
 * the shape, and the wand fills a region at once. Shift adds, Alt alone subtracts and neither
 * replaces. Switching tool drops any gesture in progress.
 */
#include "raster/core/selection_tool.h"

#include "raster/core/selection_shapes.h"
#include "raster/core/tool_tags.h"

#include <cstdlib>

namespace raster {

void RefreshSelectionShown(RasterDocument& document) {
    document.setSelectionShown(document.selection().any());
}

void SelectionTool::reset() {
    dragging_ = false;
    square_ = false;
    freehandDown_ = false;
    vertices_.clear();
}

void SelectionTool::startGesture(RasterDocument& document, Modifiers modifiers) {
    if (!modifiers.shift && !modifiers.alt) {
        // Replace: the new shape stands alone.
        document.setSelectionShown(false);
        document.selection().clear();
    }
    // Alt together with Shift still adds; only Alt alone clears pixels.
    on_ = !(modifiers.alt && !modifiers.shift);
}

QPoint SelectionTool::constrained(QPoint pixel) const {
    // Square mode copies the horizontal offset to the vertical one: anchor (10, 10) and mouse (30,
    // 17) give corner (30, 30).
    return square_ ? QPoint(pixel.x(), anchor_.y() + (pixel.x() - anchor_.x())) : pixel;
}

bool SelectionTool::wouldClose(QPoint pixel) const {
    if (vertices_.empty()) {
        return false;
    }
    const QPoint first = vertices_.front();
    return std::abs(pixel.x() - first.x()) < kCloseDistance &&
           std::abs(pixel.y() - first.y()) < kCloseDistance;
}

bool SelectionTool::press(RasterDocument& document, int tool, QPoint pixel, Modifiers modifiers,
                          const FillOptions& wand) {
    if (tool != tool_) {
        reset();
        tool_ = tool;
    }
    switch (tool) {
    case kToolRectangle:
    case kToolEllipse: {
        const bool hadSelection = document.selection().any();
        // Shift squares the shape only when it starts a new selection; with a selection already
        // present it means adding.
        square_ = modifiers.shift && !hadSelection;
        // This is worked out before startGesture clears the mask, because afterwards no selection
        // would be left to report.
        const bool cleared = !modifiers.shift && !modifiers.alt && hadSelection;
        startGesture(document, modifiers);
        anchor_ = corner_ = pixel;
        dragging_ = true;
        return cleared;
    }
    case kToolPolygon:
    case kToolFreehand: {
        bool changed = false;
        if (vertices_.empty()) {
            changed = !modifiers.shift && !modifiers.alt && document.selection().any();
            startGesture(document, modifiers);
        }
        changed = addVertex(document, pixel, true) || changed;
        // Free-hand tracing lasts only while the button is held and the polygon is still open; a
        // press that closed the polygon stops tracing.
        freehandDown_ = tool == kToolFreehand && polygonOpen();
        return changed;
    }
    case kToolWand:
        // A plain wand click on a shown selection only deselects; a second click is needed to
        // select a region.
        if (document.selectionShown() && !modifiers.shift && !modifiers.alt) {
            reset();
            document.setSelectionShown(false);
            document.selection().clear();
            return true;
        }
        SelectRegion(document.image(), pixel, wand, document.selection());
        RefreshSelectionShown(document);
        return true;
    default:
        return false;
    }
}

void SelectionTool::move(QPoint pixel, Modifiers) {
    mouse_ = pixel;
    if (dragging_) {
        corner_ = constrained(pixel);
    } else if (freehandDown_ && polygonOpen() && vertices_.back() != pixel) {
        vertices_.push_back(pixel);
    }
}

bool SelectionTool::release(RasterDocument& document, QPoint pixel, Modifiers) {
    freehandDown_ = false;
    if (!dragging_) {
        return false;
    }
    dragging_ = false;
    if (pixel == anchor_) {
        return false;
    }
    corner_ = constrained(pixel);
    const EdgeBox box = NormalisedBox(anchor_, corner_);
    // A box must span at least two pixels on each axis: from (4, 4) to (5, 9) is dropped.
    if (box.right - box.left <= 1 || box.bottom - box.top <= 1) {
        return false;
    }
    if (tool_ == kToolEllipse) {
        PaintEllipse(document.selection(), box, on_);
    } else {
        PaintRectangle(document.selection(), box, on_);
    }
    RefreshSelectionShown(document);
    return true;
}

bool SelectionTool::addVertex(RasterDocument& document, QPoint pixel, bool mayClose) {
    if (mayClose && wouldClose(pixel) && vertices_.size() >= 1) {
        vertices_.push_back(vertices_.front());
        return finishPolygon(document);
    }
    vertices_.push_back(pixel);
    return false;
}

bool SelectionTool::doubleClick(RasterDocument& document) {
    if (!polygonOpen()) {
        return false;
    }
    freehandDown_ = false;
    // A double-click closes the shape from its last vertex back to the first.
    vertices_.push_back(vertices_.front());
    return finishPolygon(document);
}

bool SelectionTool::finishPolygon(RasterDocument& document) {
    std::vector<QPoint> shape;
    // Swapping empties the list first, so the polygon ends even when it is too small to paint.
    shape.swap(vertices_);
    freehandDown_ = false;
    // A closed shape needs three corners besides the closing vertex.
    if (shape.size() < 4) {
        return false;
    }
    PaintPolygon(document.selection(), shape, on_);
    RefreshSelectionShown(document);
    return true;
}

RubberShape SelectionTool::rubber() const {
    RubberShape shape;
    shape.mouse = mouse_;
    if (dragging_) {
        shape.kind = tool_ == kToolEllipse ? RubberShape::Kind::Ellipse : RubberShape::Kind::Rectangle;
        shape.anchor = anchor_;
        shape.corner = corner_;
    } else if (polygonOpen()) {
        shape.kind = RubberShape::Kind::Polyline;
        shape.vertices = vertices_;
    }
    return shape;
}

} // namespace raster
