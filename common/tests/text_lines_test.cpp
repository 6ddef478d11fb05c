/*
 * Checks line splitting. CR LF, a lone LF and a lone CR each end a line, a final line without an
 * ending still counts, and an empty text has no lines. ForEachLine hands out views into the text
 * itself, LineCursor reports where the next line begins, and LineCount agrees with TextLines.
 */
#include "common/text_lines.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(TextLines, SplitsLikeAStringList) {
    // LF followed by CR counts as two breaks, with an empty line between them. Any other byte, NUL
    // included, stays in its line.
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"\n\n", {"", ""}},
        {"\r\r", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\rb\r\nc\nd\re", {"a", "b", "c", "d", "e"}},
        {"\xE9t\xE9\xA4x\r\n", {"\xE9t\xE9\xA4x"}},
        {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(common::TextLines(text), lines) << text;
        EXPECT_EQ(common::LineCount(text), lines.size()) << text;
    }
}

TEST(TextLines, LinesAreViewsIntoTheText) {
    const std::string text = "ab\r\ncd\ref\n";
    std::vector<size_t> offsets;
    common::ForEachLine(text, [&](std::string_view line) {
        offsets.push_back(static_cast<size_t>(line.data() - text.data()));
    });
    // After "ab\r\n" the next line starts at 4, and after "cd\r" at 7.
    EXPECT_EQ(offsets, (std::vector<size_t>{0, 4, 7}));
}

TEST(TextLines, CursorTellsWhereTheNextLineBegins) {
    const std::string text = "\r\n\rhead\r\nbody";
    common::LineCursor cursor(text);
    std::string_view line;
    std::vector<size_t> positions;
    // The two empty lines end at 2 (after CR LF) and at 3 (after the lone CR). After "head\r\n"
    // the position is the start of "body".
    while (cursor.next(line) && line.empty()) {
        positions.push_back(cursor.position());
    }
    EXPECT_EQ(line, "head");
    EXPECT_EQ(positions, (std::vector<size_t>{2, 3}));
    EXPECT_EQ(text.substr(cursor.position()), "body");
}

// A text of lone CRs (an old Mac file, or a hostile one) is cut in linear
// time: the search for LF is not repeated for every line.
TEST(TextLines, ManyLoneCarriageReturnsStayLinear) {
    const std::string text(4'000'000, '\r');
    // Four million CRs give four million empty lines.
    EXPECT_EQ(common::LineCount(text), text.size());
}

} // namespace
