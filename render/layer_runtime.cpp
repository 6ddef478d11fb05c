/*
 * Gives each layer its run-time data, created on first use. It also decodes the layer's background
 * image on demand and caches it against the file name it came from.
 */
#include "render/layer_runtime.h"

#include "common/cp1252.h"
#include "common/image/bitmap_load.h"

namespace render {

drawing::LayerRuntime& EnsureRuntime(drawing::Calq& layer) {
    if (!layer.runtime) {
        layer.runtime = std::make_shared<drawing::LayerRuntime>();
    }
    return *layer.runtime;
}

const QImage& LayerBackground(drawing::Calq& layer) {
    drawing::LayerRuntime& runtime = EnsureRuntime(layer);
    const std::string& file = layer.s[drawing::kBackgroundImage];
    // Decoding runs again only when the file name changes. A failed load is kept as a null image,
    // so the same missing file is not reopened on each call.
    if (!runtime.backgroundTried || runtime.backgroundFile != file) {
        runtime.backgroundTried = true;
        runtime.backgroundFile = file;
        runtime.background = QImage();
        if (!file.empty()) {
            // File names are held in Windows-1252; the file system speaks UTF-8.
            if (auto image = common::LoadAsBitmap24(common::Cp1252ToUtf8(file))) {
                runtime.background = std::move(*image);
            }
        }
    }
    return runtime.background;
}

} // namespace render
