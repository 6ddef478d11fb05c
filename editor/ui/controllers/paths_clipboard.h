#pragma once
// The paths on the system clipboard: the text form of the copied paths
// under the editor's own MIME type, so that they paste into another drawing
// window and into another running editor.

#include <optional>
#include <string>

namespace editor {

// Puts `text` (the paths' clipboard text, Windows-1252) on the clipboard.
void PutPathsOnClipboard(const std::string& text);
// The paths' text on the clipboard; nothing when it holds no paths.
std::optional<std::string> PathsOnClipboard();

} // namespace editor
