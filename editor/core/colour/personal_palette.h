#pragma once
// The personal palette kept in the preferences as the line starting with
// "M". Until the editor has its preferences file, the line is kept alone in
// the file "palette.txt" of the base's source/ folder, in the same form.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr const char* kPaletteFileName = "palette.txt";

// The text after "M" of the first line starting with "M", if any.
std::optional<std::string> PaletteFromPreferenceLines(const std::vector<std::string>& lines);

// Replaces the line starting with "M" by "M" + text (appended when missing).
void StorePaletteLine(std::vector<std::string>& lines, std::string_view text);

// The personal palette of the source folder, or the default palette when
// the file is missing, unreadable or not a palette (bounded read).
std::string LoadPersonalPalette(const std::filesystem::path& sourceFolder);

// Writes the "M" line into the source folder's palette file (Windows-1252,
// CR LF, written atomically). Returns false with a French message on failure.
bool SavePersonalPalette(const std::filesystem::path& sourceFolder, std::string_view text,
                         std::string* error = nullptr);

} // namespace editor
