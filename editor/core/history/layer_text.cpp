/*
 * Measures and writes a layer's file form from its shared pieces, skipping empty path pointers.
 */
#include "editor/core/history/layer_text.h"

#include "drawing/vtg_writer.h"

namespace editor {

std::size_t LayerText::size() const {
    std::size_t total = head ? head->size() : 0;
    bool anyPath = false;
    for (const SharedText& path : paths) {
        if (path) {
            total += path->size();
            anyPath = true;
        }
    }
    // The end of the layer adds one byte when some path was written and two when none was,
    // matching the flag passed to AppendLayerEnd.
    return total + (anyPath ? 1 : 2);
}

void LayerText::appendTo(std::string& out) const {
    if (head) {
        out += *head;
    }
    bool anyPath = false;
    for (const SharedText& path : paths) {
        if (path) {
            out += *path;
            anyPath = true;
        }
    }
    drawing::AppendLayerEnd(out, anyPath);
}

} // namespace editor
