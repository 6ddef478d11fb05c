#pragma once
// Where a drawing of the library is kept once downloaded: the user's drawings
// folder, under the drawing's name made a valid file name, with a number
// added when that name is taken ("Lion.vtg", "Lion 2.vtg", "Lion 3.vtg" …),
// so that a drawing of the user is never overwritten.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace editor {

// The drawing's name (Windows-1252) without the characters a file name
// refuses (" * / : < > ? \ | and control characters), trimmed; "dessin" when
// nothing is left.
std::string LibraryFileStem(std::string_view name);

// The first free path in `folder` for the drawing `name`; `taken` says
// whether a path is already used.
std::filesystem::path LibraryCopyPath(const std::filesystem::path& folder, std::string_view name,
                                      const std::function<bool(const std::filesystem::path&)>& taken);

} // namespace editor
