#pragma once
// Where the editor's printed picture goes: the output size and margins (in
// screen pixels) times the screen / printer ratio, at the margins or centred;
// on a full page with the proportions of the framed picture (output size
// plus the frame on every side).

#include "common/print_placement.h"
#include "editor/core/export/export_sizes.h"

#include <optional>

namespace editor {

struct PrintLayoutRequest {
    PixelSize output;   // output width and height (screen pixels)
    int frameWidth = 0; // w
    int ratio = 3;      // printer dots per screen pixel
    int marginTop = 150, marginLeft = 150, marginBottom = 150, marginRight = 150;
    bool centreAcross = false;
    bool centreDown = false;
    bool fullPage = false;
};

// The printed size output x ratio must be positive for anything to print.
bool PrintSizeAllowed(const PrintLayoutRequest& request);

// The picture's place on a page of pageWidth x pageHeight dots; nothing when
// nothing is printed.
std::optional<common::PagePlacement> PrintLayout(const PrintLayoutRequest& request, int pageWidth,
                                                 int pageHeight);

} // namespace editor
