/*
 * Fetches the banner, the version list and the mottos, each as lines. Each mottos line is decoded,
 * and the first version line naming this program becomes availableVersion.
 */
#include "editor/ui/server_texts.h"

#include "common/net/version_list.h"
#include "common/swap_alphabet.h"
#include "common/text_lines.h"

#include <exception>
#include <functional>

namespace editor {
namespace {

// Any std::exception from the download or the line split gives an empty list, so one failing file
// never stops the other two.
std::vector<std::string> guardedLines(const std::function<std::string()>& fetch) {
    try {
        return common::TextLines(fetch());
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

ServerTexts FetchServerTexts(const common::ServerAccess& server) {
    ServerTexts texts;
    // The banner lies in the data server's protected folder.
    texts.banner = guardedLines([&] { return server.FetchData(kBannerPath); });
    texts.versions = guardedLines([&] { return server.FetchPublic(kVersionListPath); });
    texts.mottos = guardedLines([&] { return server.FetchPublic(kMottoListPath); });
    // Decoded line by line after the split.
    for (std::string& motto : texts.mottos) {
        motto = common::SwapAlphabet(motto, common::SwapDirection::Decode);
    }
    for (const std::string& line : texts.versions) {
        // Stops at the first line that gives a non-empty version; with none, availableVersion
        // stays empty.
        if (std::string version = common::AvailableVersion(line, kVersionListName); !version.empty()) {
            texts.availableVersion = std::move(version);
            break;
        }
    }
    return texts;
}

} // namespace editor
