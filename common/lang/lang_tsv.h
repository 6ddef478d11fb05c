#pragma once
// The language tables are kept in the repository as UTF-8 tab-separated text,
// one row per entry, so that they are easy to review and translate:
//
//   entry<TAB>fr<TAB>en<TAB>it<TAB>de<TAB>es<TAB>nl<TAB>pt<TAB>br
//   0<TAB>TRAMEL<TAB>TRAMEL<TAB>...
//
// This file turns that text into the exact resource bytes the programs read.

#include <string>
#include <string_view>

namespace common {

inline constexpr std::string_view kLangTsvHeader = "entry\tfr\ten\tit\tde\tes\tnl\tpt\tbr";

struct LangTsvResult {
    bool ok = false;
    std::string resource; // Windows-1252, cells joined by 0xA4, CR LF after every line
    std::string error;    // the first fault found, with its line number, when not ok
};

// Checks the whole text (LF line ends, the header, exactly `expectedEntries`
// rows numbered 0, 1, 2 ... in order, eight cells per row, no "¤" and only
// characters that exist in Windows-1252) and builds the resource bytes.
LangTsvResult LangTsvToResource(std::string_view utf8, int expectedEntries);

} // namespace common
