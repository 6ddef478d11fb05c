#pragma once
// The personal palette is kept in the preferences as the line starting with
// "M" (saved there by the preferences file). Earlier versions kept that line
// alone in the file "palette.txt" of the source folder: when it is there, it
// gives the palette held at start, which a new preferences file takes.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace editor {

inline constexpr const char* kLegacyPaletteFileName = "palette.txt";

// The text after "M" of the first line starting with "M", if any.
std::optional<std::string> PaletteFromPreferenceLines(const std::vector<std::string>& lines);

// The palette held at start: the one of an older "palette.txt" of the source
// folder, else the default palette (also when that file is unreadable or not
// a palette; bounded read).
std::string PaletteHeldAtStart(const std::filesystem::path& sourceFolder);

} // namespace editor
