#include "common/net/text_lines.h"

#include <gtest/gtest.h>

using common::TextLines;
using Lines = std::vector<std::string>;

TEST(TextLines, SplitsLikeAStringList) {
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\xE9t\xE9\xA4x\r\n", {"\xE9t\xE9\xA4x"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(TextLines(text), lines) << text;
    }
}
