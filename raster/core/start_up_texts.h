#pragma once
// What the raster editor reads from its maker's servers at start-up.

#include <string>
#include <string_view>

namespace raster {

// The program's name in the version list.
inline constexpr std::string_view kVersionListName = "pincello";
// The version list on the public site, and the help home on the data server.
inline constexpr std::string_view kVersionListPath = "logiciels/versions.txt";
inline constexpr std::string_view kHelpHomePath = "integral/pincello/aide/index.html";

// The available version in the text of the version list: after the "/" of
// the first line whose text before its first "/" is the program's name;
// empty when there is none.
std::string AvailableVersion(std::string_view versionList, std::string_view program = kVersionListName);

} // namespace raster
