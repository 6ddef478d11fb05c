#pragma once
// Association groups: each layer's settings [1] lists the layer numbers of
// its group joined by "!" (every member holds the same list, a lone layer its
// own number). The lists follow the layers when layers are inserted, deleted
// or swapped.

#include "drawing/drawing_document.h"
#include "editor/core/layers/layer_result.h"

#include <vector>

namespace editor {

// The numbers of `layer`'s group, ascending, the layer itself included;
// entries that are no layer number of the drawing are left out.
std::vector<int> GroupOf(const drawing::Arst20& settings, int layer);

// Writes `group` into settings [1] of every member.
void WriteGroup(drawing::Arst20& settings, const std::vector<int>& group);

// A layer was inserted at index `inserted`: every number from it up grows by one.
void RenumberAfterInsert(drawing::Arst20& settings, int inserted);
// Layer `deleted` was removed: it leaves every list, greater numbers shrink by one.
void RenumberAfterDelete(drawing::Arst20& settings, int deleted);
// Layers `a` and `b` changed places: the two numbers swap in every list.
void RenumberAfterSwap(drawing::Arst20& settings, int a, int b);

// Takes `layer` out of every other list and makes it a group of its own.
void IsolateLayer(drawing::Arst20& settings, int layer);

// Associates layer n with the current layer's group (the row's `ip` icon):
// n leaves its own group first. Nothing when n is the current layer.
LayerResult Associate(drawing::DrawingDocument& document, int n);
// Takes layer n out of the current layer's group (the row's `ia` icon).
// Nothing when n is the current layer.
LayerResult Dissociate(drawing::DrawingDocument& document, int n);

} // namespace editor
