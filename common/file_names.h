#pragma once

#include <string>
#include <string_view>

namespace common {

// The file name without its folder and without its extension (the text from
// the last full stop on). Both "/" and "\" end a folder.
std::string FileBaseName(std::string_view path);

} // namespace common
