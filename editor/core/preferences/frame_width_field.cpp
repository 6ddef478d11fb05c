/*
 * Turns a frame width field's typed text into the width it stands for and the text the field
 * should show.
 */
#include "editor/core/preferences/frame_width_field.h"

#include <algorithm>

namespace editor {

FrameWidthEdit EditFrameWidth(std::string_view typed, int lastValid) {
    if (typed.empty()) {
        return {0, "0"};
    }
    // Capping the length at nine digits keeps the value below 10^9, so std::stoi cannot overflow.
    if (!std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        typed.size() > 9) {
        return {lastValid, std::to_string(lastValid)};
    }
    const int width = std::min(std::stoi(std::string(typed)), kMaxFrameWidth);
    const std::string text = std::to_string(width);
    // The shown text is normalised. For example, "007" gives 7 and "7", and "12345" is capped to
    // 9999.
    return {width, text == typed ? std::string(typed) : text};
}

} // namespace editor
