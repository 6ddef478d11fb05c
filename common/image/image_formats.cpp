/*
 * Keeps one fixed table of picture formats and answers every extension question from it: lookup,
 * whether a format is offered for opening, filter patterns and texts, and the extension written
 * for a saved format. Lookups drop one leading dot and lower the letters before comparing with the
 * lower-case table entries.
 */
#include "common/image/image_formats.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace common {
namespace {

// The "jpeg" row shares Jpeg with "jpg" and sits after it, so SavedExtension gives ".jpg". Its
// false listed flag keeps it out of ListedFilterPatterns, while FindPictureFormat still finds it.
constexpr std::array<PictureFormat, 11> kFormats{{
    {"bmp", "BMP", true, ImageFormat::Bmp},
    {"jpg", "JPG", true, ImageFormat::Jpeg},
    {"gif", "GIF", true, ImageFormat::Gif},
    {"pcx", "PCX", true, std::nullopt},
    {"psd", "PSD", true, std::nullopt},
    {"tga", "TGA", true, std::nullopt},
    {"tif", "TIF", true, std::nullopt},
    {"emf", "EMF", true, std::nullopt},
    {"wmf", "WMF", true, std::nullopt},
    {"png", "PNG", true, ImageFormat::Png},
    // Read and written, but not offered in the lists of the programs.
    {"jpeg", "JPG", false, ImageFormat::Jpeg},
}};

std::string lowerWithoutDot(std::string_view extension) {
    if (!extension.empty() && extension.front() == '.') {
        extension.remove_prefix(1);
    }
    std::string lower(extension);
    // Each char goes through unsigned char so that std::tolower never receives a negative value.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

std::span<const PictureFormat> PictureFormats() {
    return kFormats;
}

const PictureFormat* FindPictureFormat(std::string_view extension) {
    const std::string lower = lowerWithoutDot(extension);
    const auto found = std::find_if(kFormats.begin(), kFormats.end(),
                                    [&](const PictureFormat& f) { return f.extension == lower; });
    // The pointer is into the static table, so it stays valid for the whole run.
    return found == kFormats.end() ? nullptr : &*found;
}

bool IsListedPictureExtension(std::string_view extension) {
    const PictureFormat* format = FindPictureFormat(extension);
    return format && format->listed;
}

std::string FilterPattern(const PictureFormat& format) {
    return "*." + std::string(format.extension);
}

std::string FilterText(const PictureFormat& format) {
    return "Fichiers " + std::string(format.label);
}

std::string ListedFilterPatterns() {
    std::string patterns;
    for (const PictureFormat& format : kFormats) {
        if (format.listed) {
            // Joins with ';' and no trailing separator, giving "*.bmp;*.jpg;...;*.png" without the
            // jpeg row.
            patterns += (patterns.empty() ? "" : ";") + FilterPattern(format);
        }
    }
    return patterns;
}

std::string SavedExtension(ImageFormat format) {
    // The first row of a saved format gives its extension.
    for (const PictureFormat& row : kFormats) {
        if (row.saved == format) {
            return "." + std::string(row.extension);
        }
    }
    return ".bmp";
}

} // namespace common
