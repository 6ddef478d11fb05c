#pragma once
// Server-relative paths of the collection's pages and pictures, all under
// kRegisterFolder. Every number is written with leading zeros and keeps
// only its last digits when it has more than its field.

#include <cstdint>
#include <string>
#include <string_view>

namespace registers {

// `value` in `width` digits: zero-padded, or its last `width` digits.
std::string LastDigits(std::uint64_t value, int width);

// Names paths (the folder of a names list) and their pages.
inline constexpr const char* kAllNamesPath = "noms3/00/";
// "regions3/" + the region's 2-digit position (1-based in aN1) + "/".
std::string RegionNamesPath(int regionNumber);
// "registres3/" + characters 2-3 of the register code + "/".
std::string RegisterNamesPath(std::string_view registerCode);
// kRegisterFolder + names path + 5-digit page + ".html".
std::string NamesPageUrl(std::string_view namesPath, int page);

// kRegisterFolder + "cl3/" + class (2 digits) + sub-class (5) + field (2) +
// sort keys 1 to 3 (2 each) + ".html"; each the 1-based choice, 1 for a
// disabled list.
std::string ClassPageUrl(int classNumber, int subClass, int field, int sort1, int sort2, int sort3);
// kRegisterFolder + "co3/" + community (2) + heading (5) + city (2) + "010101.html".
std::string CommunityPageUrl(int community, int heading, int city);

// kRegisterFolder + "jpgmod/" + the key's first 3 characters + "/" + key + ".jpg",
// and the same under "jpgorig/" for the full drawing.
std::string ThumbnailUrl(std::string_view key);
std::string FullDrawingUrl(std::string_view key);

} // namespace registers
