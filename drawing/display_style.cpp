/*
 * Formats and normalises the display style text s7: five numbers separated by "§", two layer
 * colours and then three widths. NormaliseDisplayStyle fills empty colours from the preferences
 * and empty or zero widths with 1, and reports whether the text changed.
 */
#include "drawing/display_style.h"

#include "common/text_fields.h"

namespace drawing {

namespace {
constexpr char kStyleSeparator = '\xA7'; // "§"
}

std::string FormatDisplayStyle(const DisplayStyleValues& v) {
    const std::string sep(1, kStyleSeparator);
    return std::to_string(v.otherLayersColour) + sep + std::to_string(v.associatedLayersColour) + sep +
           std::to_string(v.currentWidth) + sep + std::to_string(v.otherWidth) + sep +
           std::to_string(v.associatedWidth);
}

contZ2 NormaliseDisplayStyle(std::string_view s7, const DisplayStylePreferences& prefs) {
    std::vector<std::string> fields;
    // "" and "0" both mean no style, so all five fields come from the defaults; for example, "0"
    // becomes "A§B§1§1§1", where A and B are the preference colours.
    if (!s7.empty() && s7 != "0") {
        fields = common::SplitFields(s7, kStyleSeparator);
    }
    // Extra fields past the fifth are dropped and missing ones are added as empty.
    fields.resize(5);
    if (fields[0].empty()) {
        fields[0] = std::to_string(prefs.otherLayersColour);
    }
    if (fields[1].empty()) {
        fields[1] = std::to_string(prefs.associatedLayersColour);
    }
    for (size_t i = 2; i < 5; ++i) {
        if (fields[i].empty() || fields[i] == "0") {
            fields[i] = "1";
        }
    }
    contZ2 out;
    out.style = common::JoinFields(fields, kStyleSeparator);
    // Any padding, trimming or default makes this true, so the caller knows to store the new text.
    out.changed = out.style != s7;
    return out;
}

} // namespace drawing
