#pragma once
// Text written into HTML or SVG files.

#include <string>
#include <string_view>

namespace common {

// A Windows-1252 text as UTF-8 markup text: "&", "<", ">" and '"' become
// entities, and control characters other than the tab, which XML does not
// allow, are left out.
std::string MarkupTextFromCp1252(std::string_view cp1252);

} // namespace common
