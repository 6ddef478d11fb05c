#pragma once
// The selections: the five selection tools' gestures, the animated outline,
// deselect, invert, select all, grow, shrink, fringe and "Effacer".

#include "raster/core/selection_tool.h"
#include "raster/ui/controllers/controller.h"

#include <QPoint>

class QTimer;

namespace raster {

class SelectionController : public Controller {
    Q_OBJECT
public:
    explicit SelectionController(RasterContext& context);

    void actSE01deselect();
    void actSE02inversion();
    void actSE03tout();
    void actSEmodifier(int tag);
    void actED01couper();

    // The selection tools' gestures with `tool` chosen; press answers false
    // when `tool` is not a selection tool.
    bool press(TFD* document, int tool, QPoint pixel, Modifiers modifiers);
    void move(TFD* document, int tool, QPoint pixel, Modifiers modifiers);
    void release(TFD* document, QPoint pixel, Modifiers modifiers);
    // A double click closes a polygon or freehand outline; false for the
    // other tools, which take it as a press.
    bool doubleClick(TFD* document, int tool);
    // A tool was chosen over `document`: the polygon and freehand tools start afresh.
    void toolChosen(TFD* document, int tool);
    // The gesture under way is dropped.
    void resetTool() { selectionTool_.reset(); }

    // Rebuilds the outline of the document's selection (hidden when none is shown).
    void showOutline(TFD* document);
    void hideOutline();

private:
    void outlineStep();

    SelectionTool selectionTool_;
    QTimer* outlineTimer_ = nullptr;
    TFD* outlined_ = nullptr; // the window whose outline is animated
};

} // namespace raster
