#pragma once
// The recent-files list source/anciens.txt: one full path per line, oldest
// first, newest last, Windows-1252 with CR LF. In memory the paths are the
// file system's (UTF-8); a path that has no Windows-1252 form cannot be
// written in the file and is not added. The list's length is bounded by the
// preference "Derniers fichiers ouverts".

#include <filesystem>
#include <string>
#include <vector>

namespace editor {

using RecentFiles = std::vector<std::string>; // oldest first

inline constexpr int kDefaultRecentFilesMaximum = 5;

// source/anciens.txt under the settings folder.
std::filesystem::path RecentFilesPath(const std::filesystem::path& sourceFolder);

// The maximum the preference may hold: 1 to 10, 15 or 20; any other value
// gives the default, 5.
int ValidRecentFilesMaximum(int maximum);

// The list in the file. A missing file is created empty; a file that cannot
// be read gives an empty list. Empty lines are kept as they are (they are
// lines of the list).
RecentFiles LoadRecentFiles(const std::filesystem::path& file);

// Writes the list atomically; false when it cannot be written.
bool SaveRecentFiles(const std::filesystem::path& file, const RecentFiles& list);

// Adds `path` as the newest entry: on an empty list it is appended; when the
// last line is already `path` nothing moves; otherwise the last earlier
// occurrence of `path` (searching from the second-to-last line backwards,
// the first match only) is removed and `path` appended. Then the oldest lines
// go while the list is longer than `maximum` (ValidRecentFilesMaximum).
void AddRecentFile(RecentFiles& list, const std::string& path, int maximum);

// The whole command: load the file, add, save. Returns the new list (what
// the menu shows). A path without a Windows-1252 form leaves the file as it
// was.
RecentFiles AddToRecentFilesFile(const std::filesystem::path& file, const std::string& path, int maximum);

// One item of the submenu "Derniers fichiers ouverts".
struct RecentMenuItem {
    std::string caption; // the file name only
    std::string hint;    // the full path
};

// The submenu's items, newest first.
std::vector<RecentMenuItem> RecentMenuItems(const RecentFiles& list);

// What choosing an item leads to.
enum class RecentChoice {
    Open,        // read and open the file
    Missing,     // message 222 "Fichier absent : " + path
    AlreadyOpen, // message 223: a drawing of the same file name is open
};

// True when one of `openPaths` has the same file name as `path`, whatever
// its folder (file names compared exactly).
bool IsSameFileNameOpen(const std::filesystem::path& path,
                        const std::vector<std::filesystem::path>& openPaths);

// The missing-file test first, then the open-file test.
RecentChoice CheckRecentChoice(const std::filesystem::path& path,
                               const std::vector<std::filesystem::path>& openPaths);

} // namespace editor
