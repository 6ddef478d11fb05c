/*
 * Converts Windows-1252 text to UTF-8 first, then copies it byte by byte, escaping the four markup
 * characters and dropping control bytes other than the tab.
 */
#include "common/markup_text.h"

#include "common/cp1252.h"

namespace common {

std::string MarkupTextFromCp1252(std::string_view cp1252) {
    std::string out;
    for (char c : Cp1252ToUtf8(cp1252)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // The cast makes UTF-8 bytes of 0x80 and above, which are negative as char, count as
            // at least 0x20, so they are kept; CR and LF are dropped.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
                out += c;
            }
        }
    }
    return out;
}

} // namespace common
