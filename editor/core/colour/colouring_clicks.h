#pragma once
// The zone-colouring page's work on a layer's clicks: the click a pointer
// press makes from the page's mode and options, removal of the clicks under
// the pointer, "Initialiser", the layers the mode can colour, and the page's
// own undo and redo of clicks.

#include "drawing/drawing_document.h"
#include "drawing/model.h"

#include <cstdint>
#include <vector>

namespace editor {

// What a press on the drawing does in colouring mode.
enum class ColouringMode {
    Transparent, // "Transparence": kind 0, cursor 83
    Opaque,      // "Opacité": kind 1, cursor 84
    Colour,      // a colour or the checkerboard: kind 3, cursor 84
    Remove,      // "Supprimer les clics de coloriage", cursor 85
    Pipette,     // "Rechercher la couleur", cursor 54
};

struct ColouringOptions {
    bool allOpaque = false;    // "appliquer à toutes les zones opaques"
    bool sameColour = false;   // "… de même couleur ou type"
    bool greyedOthers = false; // "contours grisés / autres calques"
    bool hideOthers = false;   // "masquer les calques non sélectionnés"
    bool showClicks = false;   // "visualiser la position des clics"
};

// The checkerboard ("damier") a colour click may paint instead of a plain
// colour: two colours in square cells. Stored in the click as kind 3 with
// the first colour as its colour (what a reader that knows no pattern
// paints), the name "damier", the cell side in params[1] and the second
// colour in texts[0].
struct Checkerboard {
    std::int32_t first = 0;
    std::int32_t second = 16777215;
    int cell = 8;
};

// The cursor number of a mode.
int ModeCursor(ColouringMode mode);

// The click made by a press at `offset` (drawing pixels from the frame's
// top-left), or, when `outside`, outside the frame (x = y = -1, first
// parameter -1). Scope 2 wins over scope 1 when both options are ticked.
drawing::UnClic MakeColouringClick(ColouringMode mode, const ColouringOptions& options, std::int32_t colour,
                                   drawing::PointF offset, bool outside);
drawing::UnClic MakeCheckerboardClick(const ColouringOptions& options, const Checkerboard& board,
                                      drawing::PointF offset, bool outside);

// Removes every click whose rounded x and y lie within 2 drawing pixels of
// `offset` (from -2 to +2, right and bottom edges excluded). Returns how many.
int RemoveClicksNear(drawing::CalqClics& clicks, drawing::PointF offset);

// Drops the clicks whose fields are all zero (done on entering the mode).
void DropEmptyClicks(drawing::FichClics& clicks);

// The layers the colouring mode shows: layers with traces, less those whose
// texts are shown ("1") while every trace's text is blank.
std::vector<int> ColourableLayers(const drawing::DrawingDocument& document);

// The page's undo and redo of clicks: each change of the clicks records the
// state before it.
class ClickHistory {
public:
    void record(const drawing::FichClics& before);
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Restore the state before the last change (or after the last undo).
    bool undo(drawing::FichClics& clicks);
    bool redo(drawing::FichClics& clicks);
    void clear();
    // Whether the clicks differ from the state the history started from.
    bool changedSinceStart(const drawing::FichClics& clicks) const;
    void start(const drawing::FichClics& clicks);

private:
    std::vector<drawing::FichClics> undo_;
    std::vector<drawing::FichClics> redo_;
    drawing::FichClics start_;
};

// "Initialiser": clears the current layer's clicks, or every layer's.
// Returns whether anything was removed.
bool InitialiseClicks(drawing::DrawingDocument& document, bool allLayers);

} // namespace editor
