#pragma once
// The mouse gestures of the drawing tools on a document: pencil, line,
// eraser, colour picker and paint pot. The document window hands over the
// image pixel under the mouse and the modifier keys; the controller changes
// the document's pixels, flags and history, and the colour panel.
// The pencil and the eraser join each mouse position to the previous one with
// a segment of the tool's width: mouse events arrive far apart when the hand
// is quick, and unjoined dots would leave a dotted trace.

#include "raster/core/colour_panel_model.h"
#include "raster/core/raster_document.h"
#include "raster/core/region_fill.h"

#include <QPoint>

#include <string>

namespace raster {

struct ToolSettings {
    int tool = 0;
    std::string pencilWidth = "1"; // penC
    std::string lineWidth = "1";   // penT
    std::string eraserWidth = "1"; // penG
    FillOptions fill;              // tkTolPot, ckPotpeintTIM
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// A width field's value: a whole number from 0 up, nothing otherwise.
std::optional<int> StrokeWidth(const std::string& text);

class ToolController {
public:
    explicit ToolController(ColourPanelModel& colours) : colours_(colours) {}

    // Each returns true when the document's pixels or the colours changed and
    // the window must be redrawn.
    bool press(RasterDocument& document, QPoint pixel, const ToolSettings& settings, Modifiers modifiers);
    bool move(RasterDocument& document, QPoint pixel, const ToolSettings& settings, Modifiers modifiers);
    bool release(RasterDocument& document, QPoint pixel, const ToolSettings& settings, Modifiers modifiers);

    bool drawing() const { return drawing_; }
    // Drops a gesture in progress (another document became active, a tool changed).
    void cancel();

private:
    bool pressStroke(RasterDocument& document, QPoint pixel, const std::string& widthText, QRgb colour);
    bool pressLine(RasterDocument& document, QPoint pixel, const ToolSettings& settings, Modifiers modifiers);
    bool finishGesture(RasterDocument& document);
    bool pick(RasterDocument& document, QPoint pixel, Modifiers modifiers);
    bool paintPot(RasterDocument& document, QPoint pixel, const ToolSettings& settings);

    ColourPanelModel& colours_;
    int tool_ = 0;
    bool drawing_ = false;
    bool picking_ = false;
    bool outlineWasShown_ = false;
    int width_ = 1;
    QRgb colour_ = 0;
    QPoint lastPoint_; // the pencil's or eraser's previous position, joined to the next one
    QPoint lineStart_;
    QPoint lineEnd_;
    QPoint previousLineStart_;
};

} // namespace raster
