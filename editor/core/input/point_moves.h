#pragma once
// Moving points of the current layer's paths: anchors with their handles,
// whole paths, and the handle drags of the inflexion tools. A closed path's
// first and last anchors are one point: moving either moves both.
//
// Every move keeps the positions it started from and sets each entry to its
// start plus the whole offset so far, so a long drag gathers no error; the
// screen points of the moved entries are recomputed.

#include "drawing/model.h"
#include "drawing/view_transform.h"

#include <set>
#include <utility>
#include <vector>

namespace editor {

using AnchorSet = std::set<std::pair<int, int>>; // (path, entry of the anchor)

class EntryMove {
public:
    EntryMove() = default;
    // The anchors, each with its two handles (and its closed path's twin).
    static EntryMove OfAnchors(const drawing::Tracet& paths, const AnchorSet& anchors);
    // Every entry of the paths.
    static EntryMove OfPaths(const drawing::Tracet& paths, const std::set<int>& indices);

    bool empty() const { return entries_.empty(); }
    void apply(drawing::Tracet& paths, drawing::PointF offset, const drawing::ViewTransform& view) const;

private:
    struct Entry {
        int path;
        int point;
        drawing::PointF origin;
    };
    std::vector<Entry> entries_;
};

// The anchor a handle belongs to: entry + 1 for an incoming handle (entry
// mod 3 = 0), entry - 1 for an outgoing one.
int AnchorOf(int entry);
bool IsAnchorEntry(int entry);

// On a closed path, copies the triple of its first or last anchor (entry
// `anchor`) onto the other end; any other anchor is left alone.
void SyncClosedTwin(drawing::Segm& path, int anchor, const drawing::ViewTransform& view);

// The drag of an inflexion tool on one point of a path.
// Symmetric ("Inflexion symétrique"): a held handle follows the pointer and
// the opposite handle is its mirror about the anchor; a held anchor pulls
// its outgoing handle to the pointer and the incoming one to the mirror, so
// a straight corner becomes a smooth curve.
// Asymmetric ("Inflexion dyssymétrique"): a held handle moves alone; a held
// anchor moves with its two handles.
class InflexionDrag {
public:
    InflexionDrag(const drawing::Segm& path, int pathIndex, int point, bool symmetric);
    void apply(drawing::Tracet& paths, drawing::PointF offset, const drawing::ViewTransform& view) const;
    bool holdsAnchor() const { return IsAnchorEntry(point_); }

private:
    int path_;
    int point_;
    int anchor_;
    bool symmetric_;
    drawing::PointF in_, at_, out_; // the anchor's triple when the drag began
};

} // namespace editor
