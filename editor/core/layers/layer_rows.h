#pragma once
// What the layers panel shows: one row (frame TEMLIMAG2, 282 x 24) per layer,
// the top layer first. The panel rebuilds its rows from LayerRows after every
// layer command, undo or redo, and when another drawing window becomes
// active; each row's controls call the functions of layer_flags.h,
// layer_names.h and layer_association.h with the row's layer.

#include "drawing/drawing_document.h"

#include <cstdint>
#include <string>
#include <vector>

namespace editor {

inline constexpr int kRowWidth = 282;
inline constexpr int kRowHeight = 24;
inline constexpr std::int32_t kRowBackground = 16250871;
inline constexpr std::int32_t kCurrentRowColour = 15396584; // red 232, green 238, blue 234
inline constexpr std::int32_t kOtherRowColour = 16777215;

struct LayerRow {
    int layer = 0;    // the row's tag
    std::string name; // the frame's object name: "fn" and layer + 1
    int left = 1;
    int top = 0;                 // (L - 1 - layer) x 24 + 1
    std::string label;           // the layer's name, also the label's hint
    bool current = false;        // current row colour; label blue bold, else black italic
    bool inGroup = false;        // the `ia` icon in front: a member of the current layer's group
    bool visible = false;        // settings [2]
    bool ownColourLines = false; // settings [4]
    bool textsShown = false;     // settings [7]
    bool pathsShown = false;     // settings [8]
    int thickness = 1;
    std::int32_t traceColour = 0;
};

struct LayerRows {
    std::vector<LayerRow> rows; // the top layer first
    int scrollRange = 0;        // (L - 1) x 24 + 26; the position goes back to 0
};

// The rows of the drawing, the top layer first.
LayerRows BuildLayerRows(const drawing::DrawingDocument& document);

} // namespace editor
