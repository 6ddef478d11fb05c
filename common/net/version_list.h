#pragma once
// The list of available versions on the public site: one line per program,
// its name, "/" and the version.

#include <string>
#include <string_view>

namespace common {

// The version after the "/" of the first line whose text before its first "/"
// is the program's name; empty when there is none.
std::string AvailableVersion(std::string_view versionList, std::string_view program);

} // namespace common
