#pragma once
// Where the picture goes on the printed page, in printer dots: the output
// size times the ratio r of printer dots per screen pixel, placed by the
// margins, the centring boxes or the full-page rule.

#include <QRect>
#include <QSize>

#include <optional>

namespace raster {

struct PrintSettings {
    QSize picture;                                        // W0 x H0
    QSize output;                                         // output width and height, in screen pixels
    int ratio = 5;                                        // r
    int top = 100, left = 100, bottom = 100, right = 100; // margins, in screen pixels
    bool centreAcross = false;                            // "centrage H"
    bool centreDown = false;                              // "centrage V"
    bool fullPage = false;                                // "impression pleine page"
};

// The printed picture's size before the page is known: output x r; nothing
// when either side is 0 or less (nothing is printed).
std::optional<QSize> PrintedSize(const PrintSettings& settings);

// The picture's rectangle on a printable page of PW x PH dots; nothing when
// nothing is to be printed.
std::optional<QRect> PrintPlacement(const PrintSettings& settings, QSize page);

} // namespace raster
