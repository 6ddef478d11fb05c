/*
 * Keeps the colouring pictures of the layers the mode colours, indexed by layer. enter lists those
 * layers and builds their pictures, and rebuildLayer refreshes one picture after its clicks
 * change. compose draws them over the window's picture at the view's zoom. Frame and margin are
 * computed in rebuildAll and are shared by every picture, by compose and by clickOffset.
 */
#include "editor/core/colour/colouring_scene.h"

#include "drawing/layer_settings.h"
#include "render/export_pipeline.h"

#include <QPainter>

#include <algorithm>

namespace editor {

namespace {

// The grey of the other layers' outlines, and the click markers' circle.
constexpr QRgb kGreyedOutline = 0xFFB4B4B4u;
// The radius, in screen pixels, of the red circle drawn at each click.
constexpr int kClickRadius = 3;

} // namespace

void ColouringScene::enter(const drawing::DrawingDocument& document) {
    layers_ = ColourableLayers(document);
    // The scene is active only if at least one layer can be coloured, so a document with no traces
    // shows nothing.
    active_ = !layers_.empty();
    rebuildAll(document);
}

void ColouringScene::leave() {
    active_ = false;
    layers_.clear();
    pictures_.clear();
}

bool ColouringScene::colours(int layer) const {
    return std::find(layers_.begin(), layers_.end(), layer) != layers_.end();
}

render::ColouringRequest ColouringScene::request(const drawing::DrawingDocument& document, int layer) const {
    render::ColouringRequest r;
    r.geometry.frame = frame_;
    r.geometry.margin = margin_;
    r.geometry.zoom = document.view.zoom;
    r.geometry.scale = 1;
    // The texts-shown setting counts only when the layer has a settings entry equal to "1".
    r.textsShown = layer < static_cast<int>(document.settings.size()) &&
                   document.settings[layer][drawing::kTextsShown] == "1";
    r.brushColour = document.doc.layers[layer].background;
    return r;
}

void ColouringScene::rebuildLayer(const drawing::DrawingDocument& document, int layer) {
    // Does nothing outside the mode, for layers the mode does not colour, and for indices past the
    // document's layers.
    if (!active_ || !colours(layer) || layer >= document.layerCount()) {
        return;
    }
    // Makes sure the index is valid; resize keeps the other layers' pictures.
    pictures_.resize(document.layerCount());
    // Layers with no entry in the click lists are built with no clicks.
    static const drawing::CalqClics none;
    const drawing::CalqClics& clicks =
        layer < static_cast<int>(document.clicks.size()) ? document.clicks[layer] : none;
    pictures_[layer] =
        render::BuildLayerColouring(document.doc.layers[layer], clicks, request(document, layer));
}

void ColouringScene::rebuildAll(const drawing::DrawingDocument& document) {
    // Every picture is cleared first, so an inactive scene has no valid picture.
    pictures_.assign(document.layerCount(), {});
    if (!active_) {
        return;
    }
    // The frame and margin are set before the rebuild loop, because request reads them for each
    // layer.
    frame_ = render::ColouringFrameOf(document);
    margin_ = render::ColouringMargin(document.doc.layers);
    for (int layer : layers_) {
        rebuildLayer(document, layer);
    }
}

const render::LayerColouring* ColouringScene::colouring(int layer) const {
    // Returns null for bad indices and for layers whose picture was never built.
    if (layer < 0 || layer >= static_cast<int>(pictures_.size()) || !pictures_[layer].valid()) {
        return nullptr;
    }
    return &pictures_[layer];
}

void ColouringScene::compose(const drawing::DrawingDocument& document, const ColouringOptions& options,
                             QImage& picture) const {
    if (!active_) {
        return;
    }
    // The pictures start at the frame's top-left, moved back by the margin, converted to screen
    // pixels.
    const drawing::PointI at =
        document.view.toScreen({double(frame_.left - margin_), double(frame_.top - margin_)});
    const int current = document.currentLayer();
    for (int layer : layers_) {
        const render::LayerColouring* c = colouring(layer);
        if (!c || (options.hideOthers && layer != current)) {
            continue;
        }
        // Pixels marked as outline in the mask turn grey; all other pixels are set to 0.
        if (options.greyedOthers && layer != current) {
            // Only the outlines of the other layers, in grey.
            QImage outlines = render::ColouringPicture(*c);
            for (int y = 0; y < outlines.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(outlines.scanLine(y));
                const std::uint8_t* mask = c->mask.constScanLine(y);
                for (int x = 0; x < outlines.width(); ++x) {
                    line[x] = mask[x] == render::kMaskOutline ? kGreyedOutline : 0;
                }
            }
            QPainter(&picture).drawImage(at.x, at.y, outlines);
            continue;
        }
        render::ComposeColouring(*c, picture, {at.x, at.y});
    }
    // Only the current layer's clicks are marked; clicks stored outside the frame have no position
    // to draw.
    if (options.showClicks && current >= 0 && current < static_cast<int>(document.clicks.size())) {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::red, 1));
        for (const drawing::UnClic& click : document.clicks[current]) {
            if (render::ClickOutsideFrame(click)) {
                continue;
            }
            const drawing::PointI p = document.view.toScreen({frame_.left + click.x, frame_.top + click.y});
            painter.drawEllipse(QPoint(p.x, p.y), kClickRadius, kClickRadius);
        }
    }
}

std::optional<drawing::PointF> ColouringScene::clickOffset(const drawing::DrawingDocument& document,
                                                           drawing::PointI screen) const {
    const drawing::PointF model = document.view.toModel(screen);
    const drawing::PointF offset{model.x - frame_.left, model.y - frame_.top};
    // The frame edges are included: with a frame width of 400, an offset x of 400 is accepted and
    // 400.5 is refused.
    if (offset.x < 0 || offset.y < 0 || offset.x > frame_.width || offset.y > frame_.height) {
        return std::nullopt;
    }
    return offset;
}

} // namespace editor
