#pragma once
// The document-level commands of selections and filters: what each does to
// the document's pixels, mask, modified flag and history.

#include "raster/core/raster_document.h"
#include "raster/core/selection_edit.h"

#include <optional>

namespace raster {

// "Désélectionner": true when there was a selection to clear.
bool Deselect(RasterDocument& document);
// "Inverser la sélection": nothing for an empty selection.
bool InvertDocumentSelection(RasterDocument& document);
// "Tout sélectionner".
void SelectAll(RasterDocument& document);
// "Dilater", "Contracter", "Frange" by N; nothing without a selection.
bool ChangeDocumentSelection(RasterDocument& document, SelectionChange change, int n);

// "Effacer": the selected pixels take the back colour, then the result is
// saved as one history state. Nothing without a shown selection. True when
// pixels changed.
bool EraseSelection(RasterDocument& document, QRgb backColour);

// "Négatif" (602) and "Griser l'image" (603) on the selection shown or the
// whole picture; the modified flag is set and a history state saved.
void ApplyImmediateFilter(RasterDocument& document, int tool);

// "Luminosité" (604) and "Contraste" (605): the area and the snapshot are
// fixed when the command is chosen; each slider value recomputes the picture
// from the snapshot; leaving the slider saves a history state.
class AdjustmentSession {
public:
    void begin(RasterDocument& document, int tool);
    // False when no session was begun for this document.
    bool apply(RasterDocument& document, int level);
    void finish(RasterDocument& document);
    bool active() const { return document_ != nullptr; }
    // The document is going away.
    void forget(const RasterDocument& document);

private:
    const RasterDocument* document_ = nullptr;
    int tool_ = 0;
    std::optional<PixelMask> area_;
};

} // namespace raster
