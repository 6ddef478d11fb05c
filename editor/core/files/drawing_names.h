#pragma once
// The names the editor gives drawings: new drawings ("En attente n.vtg" in
// the drawings folder), the name of an opened drawing, and the names "Save
// as" proposes. Paths are the file system's (UTF-8); the background image
// name comes from the drawing (Windows-1252).
//
// Letter case: a file counts as a drawing when its extension is ".vtg" in any
// letter case ("Blason.VTG" is a drawing, not "Blason.VTG.vtg"); names are
// otherwise compared exactly, as the file system does.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace editor {

inline constexpr std::string_view kVtgExtension = ".vtg";
// The first ten characters of the name of a drawing never saved under a name.
inline constexpr std::string_view kWaitingPrefix = "En attente";

// True when the path's extension is ".vtg", in any letter case.
bool HasVtgExtension(const std::filesystem::path& path);

// New drawing number n: drawings folder / "En attente <n>.vtg".
std::filesystem::path NewDrawingPath(const std::filesystem::path& drawingsFolder, int n);

// The path "Enregistrer" gives a drawing that has none:
// drawings folder / "En attente.vtg".
std::filesystem::path UnnamedDrawingPath(const std::filesystem::path& drawingsFolder);

// True when the file name starts with "En attente": the drawing has no name
// of its own yet and "Enregistrer" runs "Enregistrer sous".
bool IsWaitingName(const std::filesystem::path& drawingPath);

// The name of an opened drawing: its file name without the last four
// characters (the extension ".vtg"); empty for a name of four or fewer.
std::string DrawingNameOf(const std::filesystem::path& drawingPath);

// The base names (file name without extension) of the ".vtg" files of a
// folder; empty when the folder cannot be read.
std::set<std::string> VtgBaseNames(const std::filesystem::path& folder);

// `stem` followed by a space and the first k >= 1 such that the result is not
// in `taken`: "VTG DESSIN 1", "Blason (copie) 2".
std::string FirstFreeNumberedName(std::string_view stem, const std::set<std::string>& taken);

// The name "Enregistrer sous" proposes (without extension, UTF-8):
// - a drawing with a name of its own: "<name> (copie) k";
// - an "En attente" drawing: the base name of the current layer's background
//   image (`backgroundImage`, Windows-1252, empty when none), else
//   "VTG DESSIN k";
// k being the first number not taken by a .vtg file in `drawingBaseNames`.
std::string ProposeSaveAsName(const std::filesystem::path& drawingPath, std::string_view backgroundImage,
                              const std::set<std::string>& drawingBaseNames);

// The file "Enregistrer sous" writes: folder / name, with ".vtg" added when
// the name's extension is not ".vtg" (any case). Nothing when the name is
// empty or is not a plain file name of that folder (a "/" in it, "." or "..").
std::optional<std::filesystem::path> SaveAsTargetPath(const std::filesystem::path& folder,
                                                      std::string_view name);

} // namespace editor
