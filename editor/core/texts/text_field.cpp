/*
 * Turns the memo's lines into the one-line text a path carries, and compares field text with the
 * sample text after reducing runs of spaces.
 */
#include "editor/core/texts/text_field.h"

#include "common/text_lines.h"

namespace editor::texts {

std::string JoinedFieldText(std::string_view memoText) {
    std::string joined;
    bool first = true;
    common::ForEachLine(memoText, [&](std::string_view line) {
        if (!first) {
            joined += ' ';
        }
        joined += line;
        first = false;
    });
    return joined;
}

std::string SingleSpaced(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A space is dropped only right after a kept space, so one leading space stays and tabs
        // are left as they are.
        if (c == ' ' && !out.empty() && out.back() == ' ') {
            continue;
        }
        out += c;
    }
    return out;
}

bool IsSampleText(std::string_view fieldText, std::string_view sampleText) {
    return SingleSpaced(fieldText) == SingleSpaced(sampleText);
}

} // namespace editor::texts
