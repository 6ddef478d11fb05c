#pragma once
// What the drawing window shows in colouring mode: the coloured picture of
// each layer the mode colours, built over the drawing's colouring frame at
// the window's zoom, laid over the refreshed picture, with the options of
// the page (other layers hidden or greyed, click positions). Each layer's
// picture is rebuilt only when its clicks or outlines change.

#include "drawing/drawing_document.h"
#include "editor/core/colour/colouring_clicks.h"
#include "render/colouring.h"

#include <QImage>

#include <optional>
#include <vector>

namespace editor {

class ColouringScene {
public:
    // Takes the layers the mode colours and builds all their pictures.
    void enter(const drawing::DrawingDocument& document);
    void leave();
    bool active() const { return active_; }
    const std::vector<int>& layers() const { return layers_; }
    bool colours(int layer) const;

    // Rebuilds one layer's picture from its clicks (after a click, undo,
    // redo or "Initialiser"); the geometry follows the document's zoom.
    void rebuildLayer(const drawing::DrawingDocument& document, int layer);
    void rebuildAll(const drawing::DrawingDocument& document);

    // Lays the pictures over `picture`, already refreshed from the document.
    void compose(const drawing::DrawingDocument& document, const ColouringOptions& options,
                 QImage& picture) const;

    // The click offset (drawing pixels from the frame's top-left) of a
    // screen point, or nothing when the point falls outside the frame.
    std::optional<drawing::PointF> clickOffset(const drawing::DrawingDocument& document,
                                               drawing::PointI screen) const;

    const render::LayerColouring* colouring(int layer) const;

private:
    render::ColouringRequest request(const drawing::DrawingDocument& document, int layer) const;

    bool active_ = false;
    std::vector<int> layers_;
    std::vector<render::LayerColouring> pictures_; // by layer index
    drawing::RectValues frame_;
    int margin_ = render::kMinimumMargin;
};

} // namespace editor
