/*
 * Checks MarkupTextFromCp1252. The characters &, <, > and " become entities, control bytes other
 * than tab (newline included) are dropped, and Windows-1252 letters come out as UTF-8.
 */
#include "common/markup_text.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkupText, EscapesTheMarkupCharactersAndDropsControls) {
    struct Case {
        std::string cp1252;
        std::string markup;
    };
    const Case cases[] = {
        {"Azur & or", "Azur &amp; or"},
        {"<b>\"fasce\"</b>", "&lt;b&gt;&quot;fasce&quot;&lt;/b&gt;"},
        {"de gueules\x01\tplein\n", "de gueules\tplein"},
        {"\xE9\x63u", "\xC3\xA9\x63u"}, // "écu" in Windows-1252 gives its UTF-8 form
    };
    for (const Case& c : cases) {
        EXPECT_EQ(common::MarkupTextFromCp1252(c.cp1252), c.markup) << c.cp1252;
    }
}

} // namespace
