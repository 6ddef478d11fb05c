#pragma once
// The display style s7 of a layer: colour of other layers' lines, colour of
// associated layers' lines, then the line widths of the current, other and
// associated layers, joined by "§".

#include <cstdint>
#include <string>
#include <string_view>

namespace drawing {

struct DisplayStylePreferences {
    std::int32_t otherLayersColour = 0;
    std::int32_t associatedLayersColour = 0;
};

// The five values of a display style, in their stored order.
struct DisplayStyleValues {
    std::int32_t otherLayersColour = 0;
    std::int32_t associatedLayersColour = 0;
    int currentWidth = 1;
    int otherWidth = 1;
    int associatedWidth = 1;
};

// The values as decimal integers joined by "§".
std::string FormatDisplayStyle(const DisplayStyleValues& values);

// Display-style check: whether the style needed normalising, and its
// normalised text.
struct contZ2 {
    bool changed = false;
    std::string style;
};

// Missing, empty or "0" gives the two preference colours and "§1§1§1"; a
// shorter list is padded, a missing colour takes its preference, and a width
// that is empty or "0" becomes "1". Fields past the fifth are dropped.
contZ2 NormaliseDisplayStyle(std::string_view s7, const DisplayStylePreferences& prefs);

} // namespace drawing
