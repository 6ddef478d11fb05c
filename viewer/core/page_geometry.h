#pragma once
// Where the picture goes on the printed page, in printer pixels.

#include <QSize>

namespace viewer {

struct PrintRequest {
    int sl = 0, sh = 0; // output size (screen pixels)
    int ratio = 3;      // printer pixels per screen pixel
    int marginTop = 150, marginLeft = 150, marginBottom = 150, marginRight = 150; // screen pixels
    bool centreH = false;
    bool centreV = false;
    bool fullPage = false;
};

struct PrintPlacement {
    bool print = false; // false: nothing is printed
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool operator==(const PrintPlacement&) const = default;
};

// The size checked before the print dialog: SL x r by SH x r; nothing is
// printed when either is not positive.
bool PrintSizeAllowed(const PrintRequest& request);

// The picture's place on a page of `page` printer pixels: the output size
// times r at the left and top margins times r, or centred by the boxes; full
// page, as wide as the page between the side margins, limited by the height
// between the top and bottom margins, with the proportions of the bordered
// picture ((SL + 20) x (SH + 20)), always centred. Nothing is printed when
// the result has no area or a side beyond what a picture can hold.
PrintPlacement PlaceOnPage(const PrintRequest& request, QSize page);

} // namespace viewer
