#pragma once
// The file source/preverences.txt: Windows-1252 lines, CR LF, each a
// one-character key and its value, applied in file order. Loading corrects
// key-only lines and vanished folders and writes the file back; validating
// rewrites only the lines of the table's keys. Every write is atomic.

#include "editor/core/preferences/preferences.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr const char* kPreferencesFileName = "preverences.txt";
// A preferences file larger than this is not a preferences file.
inline constexpr std::uintmax_t kMaxPreferencesFile = 1 << 20;

std::filesystem::path PreferencesPath(const std::filesystem::path& sourceFolder);

using FolderExists = std::function<bool(const std::filesystem::path& folder)>;

struct AppliedPreferences {
    Preferences values;
    std::vector<std::string> lines; // the lines as corrected
    bool corrected = false;         // a line was given "0" or a folder line rewritten
    int stoppedAt = -1;             // the line whose value did not convert, -1 when none
};

// Applies `lines` over `start` in file order: key-only lines of the keys
// that take "0" get it; folder lines take their flag, and their folder when
// it exists, else the line is rewritten with the built-in folder; a value that
// does not convert stops there, the values applied so far staying.
AppliedPreferences ApplyPreferenceLines(std::vector<std::string> lines, const Preferences& start,
                                        const FolderExists& exists);

// Replaces every line of a key of the table (reserved keys excepted) by the
// key and its live value; other lines stay, missing keys are not added.
std::vector<std::string> RewritePreferenceLines(std::vector<std::string> lines, const Preferences& prefs);

struct LoadedPreferences {
    AppliedPreferences applied;
    bool createdNew = false; // the file could not be read: the default lines were written
    std::string error;       // French text when writing the file failed
};

// Loads the file of `sourceFolder` over `start` (its folders built in, its
// palette the one held at start). A missing, unreadable or oversized file is
// replaced by the default lines; a corrected file is written back.
LoadedPreferences LoadPreferencesFile(const std::filesystem::path& sourceFolder, const Preferences& start,
                                      const FolderExists& exists);

// "Valider": re-reads the file, rewrites the table's keys with `prefs` and
// writes it. False when the file cannot be read or written (nothing changed).
bool ValidatePreferencesFile(const std::filesystem::path& sourceFolder, const Preferences& prefs);

// Replaces the first line starting with `key` by key + value (appended when
// missing) and writes the file; the personal palette is saved this way.
bool StorePreferenceLine(const std::filesystem::path& sourceFolder, char key, std::string_view value);

// The file's lines, or nothing when it is missing, unreadable or oversized.
std::optional<std::vector<std::string>> ReadPreferenceLines(const std::filesystem::path& file);

} // namespace editor
