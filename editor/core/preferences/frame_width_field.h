#pragma once
// The frame width fields of the preferences page: typing keeps the last valid
// value, an emptied field shows "0".

#include <string>
#include <string_view>

namespace editor {

// The frame width spin boxes' range.
inline constexpr int kMaxFrameWidth = 9999;

struct FrameWidthEdit {
    int width = 0;
    std::string text; // what the field shows afterwards
};

// The field's new text after an edit, given the last valid width: digits give
// their value (at most kMaxFrameWidth), an empty field 0, anything else the
// last valid width again.
FrameWidthEdit EditFrameWidth(std::string_view typed, int lastValid);

} // namespace editor
