#pragma once
// A layer's file form kept in shared pieces: the head, then one text per path
// (empty pointer for a path without point, which the file form leaves out).
// States of the undo history hold layers by shared pointer and layers hold
// path texts by shared pointer, so a state costs what changed since the
// previous one.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace editor {

using SharedText = std::shared_ptr<const std::string>;

struct LayerText {
    SharedText head;
    std::vector<SharedText> paths;

    // Bytes of the layer's file form.
    std::size_t size() const;
    // Appends the layer's file form: head, path texts, end.
    void appendTo(std::string& out) const;
};

using SharedLayerText = std::shared_ptr<const LayerText>;

} // namespace editor
