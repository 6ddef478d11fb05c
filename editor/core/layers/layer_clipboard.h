#pragma once
// The layer clipboard of "Copier le calque" and "Coller le calque": one for
// the whole program, shared by every drawing window (the main window owns
// it). It holds the copied layer in its file text form (paths, settings and
// clicks), so a paste does not depend on the window it was copied from.

#include "drawing/drawing_document.h"
#include "editor/core/layers/layer_result.h"

#include <optional>
#include <string>

namespace editor {

class LayerClipboard {
public:
    bool empty() const { return !text_; }
    const std::optional<std::string>& text() const { return text_; }

    // Copies the current layer; no undo step. Nothing without a current layer.
    void copy(const drawing::DrawingDocument& document);

    // Inserts the copied layer just above the current layer (at the top of a
    // drawing without layers), its name made unique, in a group of its own;
    // it becomes current. Nothing while the clipboard is empty.
    LayerResult paste(drawing::DrawingDocument& document) const;

private:
    std::optional<std::string> text_;
};

} // namespace editor
