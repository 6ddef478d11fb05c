/*
 * Keeps the recent-files list. The file is read as Windows-1252 lines converted to UTF-8, changed
 * in memory by AddRecentFile and written back as Windows-1252 with CR LF. AddToRecentFilesFile
 * chains load, add and save, and refuses a path that has no Windows-1252 form before anything is
 * written. The menu items and the choice checks then work on the in-memory list.
 */
#include "editor/core/files/recent_files.h"

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/small_file.h"
#include "common/text_lines.h"

namespace editor {
namespace {

// A list of at most twenty short lines: a file larger than this is not ours
// and is read as an empty list rather than loaded whole.
constexpr std::uintmax_t kMostRecentFilesBytes = 1 << 20;

} // namespace

std::filesystem::path RecentFilesPath(const std::filesystem::path& sourceFolder) {
    return sourceFolder / "anciens.txt";
}

int ValidRecentFilesMaximum(int maximum) {
    // Examples: 7 and 20 are kept as they are; 0, 12 or -3 each give 5.
    return (maximum >= 1 && maximum <= 10) || maximum == 15 || maximum == 20 ? maximum
                                                                             : kDefaultRecentFilesMaximum;
}

RecentFiles LoadRecentFiles(const std::filesystem::path& file) {
    const std::string bytes = common::ReadOrCreateListFile(file, kMostRecentFilesBytes).bytes;
    RecentFiles list;
    common::ForEachLine(bytes, [&](std::string_view line) { list.push_back(common::Cp1252ToUtf8(line)); });
    return list;
}

bool SaveRecentFiles(const std::filesystem::path& file, const RecentFiles& list) {
    std::string bytes;
    for (const std::string& path : list) {
        // Lines were read from the file or checked when added: each has its form.
        bytes += common::Utf8ToCp1252(path).value_or(std::string());
        bytes += "\r\n";
    }
    return common::WriteFileAtomically(file, bytes);
}

void AddRecentFile(RecentFiles& list, const std::string& path, int maximum) {
    if (list.empty()) {
        list.push_back(path);
    } else if (list.back() != path) {
        // Starts at the second-to-last index, since the last one was already compared, and walks
        // back. With [a, b, c] and b, index 1 matches, so the list becomes [a, c] before b is
        // appended.
        for (size_t i = list.size() - 1; i-- > 0;) {
            if (list[i] == path) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        list.push_back(path);
    }
    const size_t bound = static_cast<size_t>(ValidRecentFilesMaximum(maximum));
    // Drops lines from the front, where the oldest are: [a, c, b] with maximum 2 keeps [c, b].
    if (list.size() > bound) {
        list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(bound));
    }
}

RecentFiles AddToRecentFilesFile(const std::filesystem::path& file, const std::string& path, int maximum) {
    RecentFiles list = LoadRecentFiles(file);
    // The check comes before adding, so the file is not rewritten and the loaded list is returned
    // unchanged.
    if (!common::Utf8ToCp1252(path)) {
        return list;
    }
    AddRecentFile(list, path, maximum);
    SaveRecentFiles(file, list);
    return list;
}

std::vector<RecentMenuItem> RecentMenuItems(const RecentFiles& list) {
    std::vector<RecentMenuItem> items;
    items.reserve(list.size());
    // Reverse order puts the newest path, which is stored last, first in the menu.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        items.push_back({std::filesystem::path(*it).filename().string(), *it});
    }
    return items;
}

bool IsSameFileNameOpen(const std::filesystem::path& path,
                        const std::vector<std::filesystem::path>& openPaths) {
    const std::filesystem::path name = path.filename();
    for (const std::filesystem::path& open : openPaths) {
        if (open.filename() == name) {
            return true;
        }
    }
    return false;
}

RecentChoice CheckRecentChoice(const std::filesystem::path& path,
                               const std::vector<std::filesystem::path>& openPaths) {
    std::error_code error;
    // With the error_code overload, a path that cannot be checked also counts as missing.
    if (!std::filesystem::exists(path, error)) {
        return RecentChoice::Missing;
    }
    return IsSameFileNameOpen(path, openPaths) ? RecentChoice::AlreadyOpen : RecentChoice::Open;
}

} // namespace editor
