#pragma once
// What the viewer remembers between runs: the language and the blur
// coefficient, in a small settings file of the user's configuration folder
// ("langue=1" and "flou=4" lines under a "[tramel-visuel]" heading).

#include "viewer/core/viewer_session.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace viewer {

// The viewer offers the first seven languages of the table.
inline constexpr int kViewerLanguages = 7;

struct ViewerSettings {
    int language = 0;        // 0..kViewerLanguages - 1
    int blur = kDefaultBlur; // 1..kMaxBlur
    bool operator==(const ViewerSettings&) const = default;
};

// $XDG_CONFIG_HOME/heraldique/tramel-visuel.ini, or ~/.config/heraldique/...
// when XDG_CONFIG_HOME is not an absolute path; empty when neither is known.
std::filesystem::path ViewerSettingsPath();

// The settings a text gives: each known key whose value is a whole number in
// its range is taken; anything else (unknown keys, bad or out-of-range values,
// other lines) leaves that setting at its default.
ViewerSettings ParseViewerSettings(std::string_view text);
std::string ViewerSettingsText(const ViewerSettings& settings);

// Reads the file; a missing, unreadable or oversized file gives the defaults.
ViewerSettings ReadViewerSettings(const std::filesystem::path& file);
// Writes the file atomically, creating its folder. False when it could not be written.
bool WriteViewerSettings(const std::filesystem::path& file, const ViewerSettings& settings);

} // namespace viewer
