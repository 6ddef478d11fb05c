/*
 * Reads and writes the viewer settings as key=value lines. Parsing starts from the defaults and
 * takes only valid values, so a damaged or partial file still gives usable settings. The heading
 * line has no '=' and is skipped, so it is never checked. Reading refuses anything but a regular
 * file of at most kMostSettingsBytes, and writing goes through common::WriteFileAtomically.
 */
#include "viewer/core/viewer_settings.h"

#include "common/atomic_file.h"
#include "common/base_folder.h"
#include "common/number_text.h"

#include <fstream>
#include <optional>
#include <system_error>

namespace viewer {

namespace {

constexpr std::string_view kLanguageKey = "langue";
constexpr std::string_view kBlurKey = "flou";
// A settings file is a few dozen bytes: anything much larger is not ours.
constexpr std::uintmax_t kMostSettingsBytes = 4096;

// Strips spaces, tabs and the CR of CRLF line ends from both sides; an all-blank text gives an
// empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Bounds are inclusive. Text that ParseInt32 rejects, or a number outside the bounds, gives
// nullopt.
std::optional<int> inRange(std::string_view value, int low, int high) {
    const auto v = common::ParseInt32(value);
    if (!v || *v < low || *v > high) {
        return std::nullopt;
    }
    return *v;
}

} // namespace

std::filesystem::path ViewerSettingsPath() {
    const std::filesystem::path folder = common::SuiteConfigFolder();
    // An unknown configuration folder stays an empty path, which reading and writing both treat as
    // no file.
    return folder.empty() ? folder : folder / "tramel-visuel.ini";
}

ViewerSettings ParseViewerSettings(std::string_view text) {
    ViewerSettings settings;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line is taken even without a final newline.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        // A key given twice keeps its last valid value: "flou=2" then "flou=9" leaves 2, since 9
        // is above kMaxBlur.
        if (key == kLanguageKey) {
            if (const auto v = inRange(value, 0, kViewerLanguages - 1)) {
                settings.language = *v;
            }
        } else if (key == kBlurKey) {
            if (const auto v = inRange(value, 1, kMaxBlur)) {
                settings.blur = *v;
            }
        }
    }
    return settings;
}

std::string ViewerSettingsText(const ViewerSettings& settings) {
    return "[tramel-visuel]\n" + std::string(kLanguageKey) + "=" + std::to_string(settings.language) + "\n" +
           std::string(kBlurKey) + "=" + std::to_string(settings.blur) + "\n";
}

ViewerSettings ReadViewerSettings(const std::filesystem::path& file) {
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) {
        return {};
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kMostSettingsBytes) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    text.resize(static_cast<size_t>(size));
    // A short read gives the defaults rather than a partial parse.
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        return {};
    }
    return ParseViewerSettings(text);
}

bool WriteViewerSettings(const std::filesystem::path& file, const ViewerSettings& settings) {
    if (file.empty()) {
        return false;
    }
    std::error_code error;
    // The folder creation error is not checked; the result returned is that of the atomic write.
    std::filesystem::create_directories(file.parent_path(), error);
    return common::WriteFileAtomically(file, ViewerSettingsText(settings));
}

} // namespace viewer
