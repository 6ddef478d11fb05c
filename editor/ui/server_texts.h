#pragma once
// The three texts tramel reads from its maker's server at start-up: the
// banner, the list of available versions and the list of mottos. Fetched off
// the window thread; each file under its own guard, a failure leaving its
// list empty.

#include "common/net/server_settings.h"

#include <string>
#include <vector>

namespace editor {

inline constexpr std::string_view kBannerPath = "integral/tramel/pub6.txt";
inline constexpr std::string_view kVersionListPath = "logiciels/versions.txt";
inline constexpr std::string_view kMottoListPath = "logiciels/tramel6/lezdevis.txt";
// The help and exercises pages of the public site.
inline constexpr std::string_view kFrenchHelpHomePath = "logiciels/tramel6/aide/index.html";
inline constexpr std::string_view kOtherHelpHomePath = "logiciels/tramel6/help/index.html";
inline constexpr std::string_view kExercisesHomePath = "logiciels/tramel6/exercices/index.html";

// The help home page of a language: the French pages for French (language
// 0), the "help" pages for every other language.
constexpr std::string_view HelpHomePath(int language) {
    return language == 0 ? kFrenchHelpHomePath : kOtherHelpHomePath;
}

// The program's name in the version list.
inline constexpr std::string_view kVersionListName = "tramel";

struct ServerTexts {
    std::vector<std::string> banner;   // line 0 the banner's text, line 1 its height in pixels
    std::vector<std::string> versions; // program "/" version
    std::vector<std::string> mottos;   // decoded (Windows-1252)
    std::string availableVersion;      // this program's line of the versions, empty when none
};

// Blocks while downloading: call it off the window thread.
ServerTexts FetchServerTexts(const common::ServerAccess& server);

} // namespace editor
