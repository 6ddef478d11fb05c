#pragma once
// The keys of the preferences file, one character each, in the order a new
// file writes them: "A" to "Z", then "0" to "9". Each key says what kind of
// value follows it, where the live value is kept and what a new file holds.

#include "editor/core/preferences/preferences.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace editor {

enum class PreferenceKind {
    Reserved, // "A" .. "E", "7" .. "9": never read
    Colour,   // a decimal COLORREF
    Folder,   // flag and folder
    Palette,  // the personal palette text
    Flag,     // "0" / "1"
    ListIndex,
    Width, // a frame width in pixels, 0 or more
};

struct PreferenceKey {
    char key;
    PreferenceKind kind;
    // Where the live value is kept (colours, list indices, widths).
    std::int32_t Preferences::*number = nullptr;
    bool Preferences::*flag = nullptr;
    FolderKind folder = FolderKind::Count;
    std::span<const int> items{}; // the list's items
};

// The 36 keys in the order of a new file.
std::span<const PreferenceKey> PreferenceKeys();
// The key's row; nothing for a key outside the table.
const PreferenceKey* FindPreferenceKey(char key);

// Keys whose line, when it holds only the key, is given the value "0".
bool TakesZeroWhenEmpty(char key);

// The value written after the key for the live value (folders: flag and
// chosen folder; lists: the index; flags "0"/"1"; numbers in decimal).
// Reserved keys have none.
std::optional<std::string> PreferenceValueText(const PreferenceKey& key, const Preferences& prefs);

// The 36 lines of a new file for these values (a folder line holds "0" and
// the built-in folder, reserved lines "A0" .. "E0" and "7" .. "9").
std::vector<std::string> NewPreferenceLines(const Preferences& prefs);

} // namespace editor
