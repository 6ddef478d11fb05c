/*
 * Reads, corrects, rewrites and stores the editor's preferences file, kept as CR LF lines of one
 * key character followed by its value. Lines are read whole within a size cap and applied one by
 * one over start values through the key table. When loading had to add missing lines or correct
 * any, the file is written back atomically. Loading goes through ReadPreferenceLines,
 * ApplyPreferenceLines and writeLines. Validating and storing a line re-read the file at call time
 * instead of reusing the loaded lines, so lines outside the table survive.
 */
#include "editor/core/preferences/preferences_file.h"

#include "editor/core/preferences/frame_width_field.h"
#include "editor/core/preferences/preference_keys.h"

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/number_text.h"
#include "common/small_file.h"
#include "common/text_lines.h"

#include <algorithm>

namespace editor {
namespace {

// Every line, the last one included, ends with CR LF. The whole text is built first so that one
// atomic write replaces the file.
bool writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return common::WriteFileAtomically(file, bytes);
}

// Applies one line whose key is in the table; false when its value does not convert.
bool applyLine(std::string& line, const PreferenceKey& key, Preferences& prefs, const FolderExists& exists,
               bool& corrected) {
    // The key is the first character and the value is everything after it. Callers pass only
    // non-empty lines, so substr(1) never runs past the end.
    const std::string_view value = std::string_view(line).substr(1);
    switch (key.kind) {
    // Reserved keys are accepted and change nothing.
    case PreferenceKind::Reserved:
        return true;
    case PreferenceKind::Colour: {
        const std::optional<std::int32_t> colour = common::ParseInt32(value);
        if (!colour) {
            return false;
        }
        // key.number is a pointer to an int member of Preferences, so this one case serves every
        // colour key.
        prefs.*key.number = *colour;
        return true;
    }
    case PreferenceKind::ListIndex: {
        const std::optional<std::int32_t> index = common::ParseInt32(value);
        // An index past the list selects no item, whose number does not convert.
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= key.items.size()) {
            return false;
        }
        prefs.*key.number = *index;
        return true;
    }
    case PreferenceKind::Width: {
        const std::optional<std::int32_t> width = common::ParseInt32(value);
        if (!width) {
            return false;
        }
        // Out-of-range widths are clamped rather than rejected: "-4" gives 0, and anything above
        // kMaxFrameWidth gives kMaxFrameWidth. Only text that does not parse stops the load.
        prefs.*key.number = std::clamp(*width, 0, static_cast<std::int32_t>(kMaxFrameWidth));
        return true;
    }
    case PreferenceKind::Flag:
        // Only the exact value "1" sets the flag. Any other text, empty included, clears it and
        // never fails.
        prefs.*key.flag = value == "1";
        return true;
    case PreferenceKind::Palette:
        // An empty line keeps the palette held at start.
        if (!value.empty()) {
            prefs.palette = std::string(value);
        }
        return true;
    case PreferenceKind::Folder: {
        PreferenceFolder& folder = prefs.folder(key.folder);
        // The first value character is the folder's flag, '0' when the line holds only the key.
        // The rest is the path, stored in Windows-1252 and held here as UTF-8.
        folder.flag = value.empty() ? '0' : value.front();
        const std::string chosen = value.size() > 1 ? common::Cp1252ToUtf8(value.substr(1)) : std::string();
        // The folder is checked through the caller's exists callback, so tests decide which
        // folders count as present.
        if (!chosen.empty() && exists(FolderPath(chosen))) {
            folder.chosen = chosen;
            return true;
        }
        // No folder, or one that is gone: the built-in folder, flag kept.
        folder.chosen = folder.builtIn;
        // The rewritten line keeps the key and flag and spells the built-in folder in
        // Windows-1252. It falls back to the UTF-8 text when that folder has no Windows-1252 form.
        // Setting corrected makes the loader write the file back.
        line = std::string(1, key.key) + folder.flag +
               common::Utf8ToCp1252(folder.builtIn).value_or(folder.builtIn);
        corrected = true;
        return true;
    }
    }
    return true;
}

} // namespace

std::filesystem::path PreferencesPath(const std::filesystem::path& sourceFolder) {
    return sourceFolder / kPreferencesFileName;
}

AppliedPreferences ApplyPreferenceLines(std::vector<std::string> lines, const Preferences& start,
                                        const FolderExists& exists) {
    // The start values are copied, so keys absent from the file keep them.
    AppliedPreferences out{start, std::move(lines)};
    // Padding runs over the whole file before anything is applied, so key-only lines after a
    // stopping line are still corrected and written back.
    for (std::string& line : out.lines) {
        // Only keys for which TakesZeroWhenEmpty holds get "0"; other key-only lines stay as they
        // are.
        if (line.size() == 1 && TakesZeroWhenEmpty(line.front())) {
            line += '0';
            out.corrected = true;
        }
    }
    // Lines apply in order, so a key seen twice ends with its last value. Empty lines and
    // characters with no table entry are skipped. The first value that does not convert stops the
    // pass and is recorded by index; the values applied before it stay.
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        std::string& line = out.lines[i];
        const PreferenceKey* key = line.empty() ? nullptr : FindPreferenceKey(line.front());
        if (key != nullptr && !applyLine(line, *key, out.values, exists, out.corrected)) {
            out.stoppedAt = static_cast<int>(i);
            break;
        }
    }
    return out;
}

std::vector<std::string> RewritePreferenceLines(std::vector<std::string> lines, const Preferences& prefs) {
    for (std::string& line : lines) {
        const PreferenceKey* key = line.empty() ? nullptr : FindPreferenceKey(line.front());
        if (key == nullptr) {
            continue;
        }
        // A key for which PreferenceValueText gives nothing keeps its line as read, and other
        // table keys are rebuilt from the live value. Keys missing from the file are not added,
        // and unknown lines are left alone.
        if (const std::optional<std::string> value = PreferenceValueText(*key, prefs)) {
            line = std::string(1, key->key) + *value;
        }
    }
    return lines;
}

std::optional<std::vector<std::string>> ReadPreferenceLines(const std::filesystem::path& file) {
    // The read is capped at kMaxPreferencesFile bytes (1 << 20). A larger, missing or unreadable
    // file gives nullopt, and callers treat these cases alike.
    const std::optional<std::string> bytes = common::ReadSmallFile(file, kMaxPreferencesFile);
    if (!bytes) {
        return std::nullopt;
    }
    return common::TextLines(*bytes);
}

LoadedPreferences LoadPreferencesFile(const std::filesystem::path& sourceFolder, const Preferences& start,
                                      const FolderExists& exists) {
    const std::filesystem::path file = PreferencesPath(sourceFolder);
    LoadedPreferences loaded;
    std::optional<std::vector<std::string>> lines = ReadPreferenceLines(file);
    bool write = false;
    // With no readable file, the default lines built from start go through the same apply pass as
    // a read file and are always written.
    if (!lines) {
        lines = NewPreferenceLines(start);
        loaded.createdNew = true;
        write = true;
    }
    loaded.applied = ApplyPreferenceLines(std::move(*lines), start, exists);
    // A readable file is written back only when the apply pass corrected a line. A stop at a bad
    // value alone writes nothing.
    write = write || loaded.applied.corrected;
    if (write && !writeLines(file, loaded.applied.lines)) {
        // A failed write is reported in error, and the loaded values are still returned.
        loaded.error = "Impossible d'écrire le fichier des préférences : " + file.string();
    }
    return loaded;
}

bool ValidatePreferencesFile(const std::filesystem::path& sourceFolder, const Preferences& prefs) {
    const std::filesystem::path file = PreferencesPath(sourceFolder);
    const std::optional<std::vector<std::string>> lines = ReadPreferenceLines(file);
    // The write happens only after a successful read, so an unreadable file is left untouched and
    // false is returned.
    return lines && writeLines(file, RewritePreferenceLines(*lines, prefs));
}

bool StorePreferenceLine(const std::filesystem::path& sourceFolder, char key, std::string_view value) {
    const std::filesystem::path file = PreferencesPath(sourceFolder);
    // A missing or unreadable file starts from no lines, so the written file then holds only this
    // line.
    std::vector<std::string> lines = ReadPreferenceLines(file).value_or(std::vector<std::string>{});
    std::string stored = std::string(1, key) + std::string(value);
    // Only the first line with this key is replaced. Later duplicates stay and, being applied
    // later, win on the next load.
    const auto at = std::find_if(lines.begin(), lines.end(), [key](const std::string& line) {
        return !line.empty() && line.front() == key;
    });
    if (at != lines.end()) {
        *at = std::move(stored);
    } else {
        lines.push_back(std::move(stored));
    }
    std::error_code ignored;
    // The source folder is created first so that storing works before any load. An error here is
    // not reported by itself; only the write's result is returned.
    std::filesystem::create_directories(sourceFolder, ignored);
    return writeLines(file, lines);
}

} // namespace editor
