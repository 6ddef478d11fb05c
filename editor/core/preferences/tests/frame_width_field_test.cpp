/*
 * Checks that EditFrameWidth turns typed text into a width and the text to show. Text with
 * non-digits, a minus sign or too many digits to parse keeps the last valid width. Empty text
 * gives 0, leading zeros are dropped and large values are capped at kMaxFrameWidth.
 */
#include "editor/core/preferences/frame_width_field.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(FrameWidthField, KeepsTheLastValidValue) {
    struct Case {
        std::string_view typed;
        int last;
        int width;
        std::string_view shown;
    };
    const Case cases[] = {
        {"25", 10, 25, "25"},       {"", 10, 0, "0"},   {"2a", 10, 10, "10"},
        {"-3", 7, 7, "7"},          {"007", 1, 7, "7"}, {"123456", 1, kMaxFrameWidth, "9999"},
        {"99999999999", 4, 4, "4"},
    };
    for (const Case& c : cases) {
        const FrameWidthEdit edit = EditFrameWidth(c.typed, c.last);
        EXPECT_EQ(edit.width, c.width) << c.typed;
        EXPECT_EQ(edit.text, c.shown) << c.typed;
    }
}

} // namespace
} // namespace editor
