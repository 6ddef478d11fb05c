#pragma once
// The mouse gestures of the five selection tools (rectangle, ellipse,
// polygon, free-hand polygon, magic wand) on a document's selection mask.
// The controller changes the mask and says what rubber shape the window
// draws over the picture; it never touches the image's pixels.

#include "raster/core/raster_document.h"
#include "raster/core/region_fill.h"
#include "raster/core/tool_controller.h"

#include <QPoint>

#include <vector>

namespace raster {

// The rubber shape of a gesture in progress, drawn on the display only.
struct RubberShape {
    enum class Kind { None, Rectangle, Ellipse, Polyline };
    Kind kind = Kind::None;
    QPoint anchor;                // rectangle and ellipse
    QPoint corner;                // rectangle and ellipse
    std::vector<QPoint> vertices; // polyline, followed by the line to `mouse`
    QPoint mouse;
};

// A vertex this close to the first one in both directions closes the shape.
constexpr int kCloseDistance = 5;

class SelectionTool {
public:
    // Each returns true when the selection mask changed (the outline must be
    // rebuilt from `document.selectionShown()`).
    bool press(RasterDocument& document, int tool, QPoint pixel, Modifiers modifiers,
               const FillOptions& wand);
    void move(QPoint pixel, Modifiers modifiers);
    bool release(RasterDocument& document, QPoint pixel, Modifiers modifiers);
    bool doubleClick(RasterDocument& document);

    // Drops the gesture and any open polygon (another tool, deselection).
    void reset();

    RubberShape rubber() const;
    bool polygonOpen() const { return !vertices_.empty(); }
    // True when a press at `pixel` would close the open polygon.
    bool wouldClose(QPoint pixel) const;

private:
    void startGesture(RasterDocument& document, Modifiers modifiers);
    QPoint constrained(QPoint pixel) const;
    bool addVertex(RasterDocument& document, QPoint pixel, bool mayClose);
    bool finishPolygon(RasterDocument& document);

    int tool_ = 0;
    bool on_ = true; // set pixels (add) or clear them (subtract)
    bool dragging_ = false;
    bool square_ = false;
    bool freehandDown_ = false;
    QPoint anchor_;
    QPoint corner_;
    QPoint mouse_;
    std::vector<QPoint> vertices_;
};

// After a change of the mask: the outline is shown exactly when a pixel is set.
void RefreshSelectionShown(RasterDocument& document);

} // namespace raster
