#pragma once
// "Couper", "Copier", "Coller" of paths, and the clipboard form between
// windows and between editors.
//
// What the selection holds: the selected paths when paths are selected;
// otherwise, for each path in index order, each run of consecutive
// selected anchors as a path of its own (a lone selected anchor gives a
// lone point, a closed path whose anchors are all selected is taken whole;
// a run across the two ends of a closed path gives two pieces).
//
// The clipboard holds those paths as the text of a one-layer drawing (the
// edition, the layer in its file form, the document strings), under a MIME
// type of our own; reading it back goes through the drawing reader, with
// its checks, and keeps the stored points. Pasted paths land where they
// were copied and are appended to the current layer, named after their
// positions; the window then starts the free transformation on them.
//
// Cut removes what was copied: the selected paths, or the selected anchors
// as "Supprimer les points" does.

#include "drawing/model.h"
#include "drawing/view_transform.h"
#include "editor/core/input/point_moves.h"
#include "editor/core/paths/path_operations.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace editor::paths {

inline constexpr const char* kPathsMimeType = "application/x-tramel-traces";

std::vector<drawing::Segm> SelectionPieces(const drawing::Tracet& paths, const std::set<int>& selectedPaths,
                                           const AnchorSet& selectedAnchors);

// The clipboard text of `paths` (Windows-1252, like a drawing's text).
std::string PathsClipboardText(const std::vector<drawing::Segm>& paths);

// The paths of a clipboard text; nothing when it is not one.
std::optional<std::vector<drawing::Segm>> ReadPathsClipboardText(std::string_view text);

// "Copier": `clipboard` receives the text of the selection.
EditResult CopySelection(const drawing::Tracet& paths, const std::set<int>& selectedPaths,
                         const AnchorSet& selectedAnchors, std::string& clipboard);

// "Couper": copies, then removes the selection.
EditResult CutSelection(drawing::Tracet& paths, const std::set<int>& selectedPaths,
                        const AnchorSet& selectedAnchors, const drawing::ViewTransform& view,
                        std::string& clipboard);

// "Coller": appends the clipboard's paths; `pasted` receives their indices.
EditResult PastePaths(drawing::Tracet& paths, std::string_view clipboard, const drawing::ViewTransform& view,
                      std::set<int>* pasted = nullptr);

} // namespace editor::paths
