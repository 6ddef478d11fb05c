/*
 * Builds a window document layer by layer while keeping colour seeds apart until finish. finish
 * refreshes every path, computes the colouring frame from the finished document, and turns each
 * seed into a click relative to that frame before saving the text.
 */
#include "sample_builder.h"

#include "common/cp1252.h"
#include "render/export_pipeline.h"
#include "render/path_texts.h"

#include <cmath>

namespace viewer::samples {

// When the text has no Windows-1252 form, its UTF-8 bytes are returned unchanged.
std::string cp1252(std::string_view utf8) {
    if (auto converted = common::Utf8ToCp1252(utf8)) {
        return std::move(*converted);
    }
    return std::string(utf8);
}

SampleBuilder::SampleBuilder() {
    drawing::LayerPreferences prefs;
    prefs.previewThickness = 2;
    // The window is centred on the shield (300 x 360 from (100, 100)), so the
    // saved drawing opens in the middle of the editor's window.
    document_ = drawing::NewWindowDocument(prefs, cp1252("Écu"), drawing::ViewTransform{1, 250, 280});
    // seeds_ holds one seed list per layer, kept in step with the document's layers; this first
    // list serves layer 0.
    seeds_.resize(1);
}

int SampleBuilder::addLayer(const std::string& name) {
    drawing::LayerPreferences prefs;
    prefs.previewThickness = 2;
    const int index = document_.addLayer(prefs);
    document_.renameLayer(index, cp1252(name));
    seeds_.resize(document_.layerCount());
    return index;
}

SampleDrawing SampleBuilder::finish(const std::string& fileName, const std::string& blazon) {
    for (drawing::Calq& layer : document_.doc.layers) {
        layer.stateMark.assign(1, '0');
        for (drawing::Segm& path : layer.paths) {
            drawing::RefreshScreenPoints(path, document_.view);
            render::LayOutPathLengths(path);
        }
    }
    const drawing::RectValues frame = render::ColouringFrameOf(document_);
    for (size_t i = 0; i < seeds_.size(); ++i) {
        for (const auto& [seed, tincture] : seeds_[i]) {
            drawing::UnClic click;
            click.kind = 3; // colour the zone under the seed
            click.x = std::round(seed.x) - frame.left;
            // Seeds are rounded, then made relative to the frame's top-left corner: with left 100
            // and top 100, a seed at (249.6, 136.2) becomes the click (150, 36).
            click.y = std::round(seed.y) - frame.top;
            click.colour = tincture;
            document_.clicks[i].push_back(click);
        }
    }
    drawing::SaveOptions options;
    options.freeTexts[0] = cp1252(blazon);
    options.colouringFrame = render::ColouringFrameHook(document_);
    return {fileName, document_.saveText(options).text};
}

void AddChevron(SampleBuilder& b, const Shield& shield, double apexY, double thickness) {
    // Both lines leave their apex at the same slopes, so they are parallel and the band between
    // them is the chevron. On the samples' shield, apexY 0.24 and thickness 0.12 put the apexes at
    // (250, 186.4) and (250, 229.6).
    const PointF down{0.8, 1};
    for (double y : {apexY, apexY + thickness}) {
        const PointF apex = shield.at(0.5, y);
        b.add(0, Polyline({EdgeHit(shield, apex, {-down.x, down.y}), apex, EdgeHit(shield, apex, down)}));
    }
}

} // namespace viewer::samples
