#pragma once
// Removing and resetting anchors and handles, deleting and reversing paths.
//
// Removing the anchor at entry c: a lone point is deleted with its path. On
// an open path, or on a closed one when c is neither its first nor its last
// anchor, the entries c - 1 .. c + 1 go (N - 3, M - 1). On a closed path at
// its first or last anchor, the last triple is dropped and the new last
// triple copied over entries 0 .. 2: the former next-to-last anchor becomes
// both ends. Here a path counts as closed when its last three screen points
// equal its first three.
//
// Resetting an anchor puts both its handles on it; resetting a handle puts
// it on its anchor. On a closed path (closed flag), the first and last
// anchors are one point: the reset applies to the twin triple too.
//
// Deleting a path moves the later paths down one place and renames them.

#include "drawing/model.h"
#include "drawing/view_transform.h"
#include "editor/core/paths/path_operations.h"

namespace editor::paths {

EditResult RemoveAnchor(drawing::Tracet& paths, int path, int entry, const drawing::ViewTransform& view);
EditResult ResetAnchor(drawing::Tracet& paths, int path, int entry, const drawing::ViewTransform& view);
EditResult ResetHandle(drawing::Tracet& paths, int path, int entry, const drawing::ViewTransform& view);
EditResult DeletePath(drawing::Tracet& paths, int path);
// "Inverser le sens du tracé": the path runs the other way.
EditResult ReverseDirection(drawing::Tracet& paths, int path);

} // namespace editor::paths
