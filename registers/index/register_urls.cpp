/*
 * Builds server-relative paths for names pages, class and community pages, and drawing pictures.
 * Each path joins kRegisterFolder, a fixed folder, numbers written by LastDigits in fixed widths,
 * and an extension. Negative numbers are first clamped to 0 by nonNegative, so that they never
 * reach the unsigned conversion.
 */
#include "registers/index/register_urls.h"

#include "registers/index/register_index.h"

namespace registers {
namespace {

// Example: key "B070000000006" under "jpgmod/" gives
// "integral/dravosk/jpgmod/B07/B070000000006.jpg". A key shorter than 3 characters is used whole
// as its folder.
std::string picture(const char* folder, std::string_view key) {
    std::string url = kRegisterFolder;
    url += folder;
    url += key.substr(0, kCodeLength);
    url += '/';
    url += key;
    url += ".jpg";
    return url;
}

int nonNegative(int value) {
    return value < 0 ? 0 : value;
}

} // namespace

std::string LastDigits(std::uint64_t value, int width) {
    // The digits are filled from the right over a string of zeros. Example: 7 in width 2 gives
    // "07", 123456 in width 5 gives "23456", and a width of 0 or less gives "".
    std::string digits(static_cast<std::size_t>(width > 0 ? width : 0), '0');
    for (auto it = digits.rbegin(); it != digits.rend() && value > 0; ++it, value /= 10) {
        *it = static_cast<char>('0' + value % 10);
    }
    return digits;
}

std::string RegionNamesPath(int regionNumber) {
    return "regions3/" + LastDigits(nonNegative(regionNumber), 2) + "/";
}

std::string RegisterNamesPath(std::string_view registerCode) {
    // Example: "B07" gives "registres3/07/". A one-character code gives an empty number and
    // "registres3//".
    const std::string_view number = registerCode.size() > 1 ? registerCode.substr(1, 2) : std::string_view();
    return "registres3/" + std::string(number) + "/";
}

std::string NamesPageUrl(std::string_view namesPath, int page) {
    return kRegisterFolder + std::string(namesPath) + LastDigits(nonNegative(page), 5) + ".html";
}

std::string ClassPageUrl(int classNumber, int subClass, int field, int sort1, int sort2, int sort3) {
    return std::string(kRegisterFolder) + "cl3/" + LastDigits(nonNegative(classNumber), 2) +
           LastDigits(nonNegative(subClass), 5) + LastDigits(nonNegative(field), 2) +
           LastDigits(nonNegative(sort1), 2) + LastDigits(nonNegative(sort2), 2) +
           LastDigits(nonNegative(sort3), 2) + ".html";
}

// Example: community 3, heading 12, city 0 give "integral/dravosk/co3/030001200010101.html".
std::string CommunityPageUrl(int community, int heading, int city) {
    return std::string(kRegisterFolder) + "co3/" + LastDigits(nonNegative(community), 2) +
           LastDigits(nonNegative(heading), 5) + LastDigits(nonNegative(city), 2) + "010101.html";
}

std::string ThumbnailUrl(std::string_view key) {
    return picture("jpgmod/", key);
}

std::string FullDrawingUrl(std::string_view key) {
    return picture("jpgorig/", key);
}

} // namespace registers
