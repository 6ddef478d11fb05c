#pragma once
// Inserting, deleting and swapping layers together with their settings and
// clicks, so the three stay parallel, the association lists follow and the
// current layer stays on its layer.

#include "drawing/drawing_document.h"

namespace editor {

// One layer with everything that runs parallel to it.
struct LayerRecord {
    drawing::Calq layer;
    drawing::St20 settings;
    drawing::CalqClics clicks;
};

LayerRecord TakeRecord(const drawing::DrawingDocument& document, int index);

// Inserts `record` at `index` (0 .. layer count) as a group of its own and
// renumbers the association lists. The current layer index follows its layer.
void InsertRecord(drawing::DrawingDocument& document, int index, LayerRecord record);

// Removes layer `index` and renumbers the lists. A current index at or above
// the removed one decreases by one, never below 0.
void RemoveRecord(drawing::DrawingDocument& document, int index);

// Swaps layers `a` and `b` and their numbers in every list.
void SwapRecords(drawing::DrawingDocument& document, int a, int b);

// Joins a layer's settings into its stored settings text (s2).
void StoreSettings(drawing::DrawingDocument& document, int index);
void StoreAllSettings(drawing::DrawingDocument& document);

// True when the settings and clicks run parallel to the layers.
bool RecordsParallel(const drawing::DrawingDocument& document);

} // namespace editor
