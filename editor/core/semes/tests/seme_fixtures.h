#pragma once
// Small motifs for the semé tests: a square path of `size` drawing pixels at
// (left, top), written in the layer form a semé keeps.

#include "drawing/clicks_text.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_writer.h"
#include "editor/core/semes/seme_library.h"

#include <string>

namespace editor::seme_fixtures {

inline drawing::Segm Square(double left, double top, double size) {
    drawing::Segm path;
    const drawing::PointF corners[] = {
        {left, top}, {left + size, top}, {left + size, top + size}, {left, top + size}, {left, top}};
    for (const drawing::PointF c : corners) {
        path.modelPoints.insert(path.modelPoints.end(), {c, c, c});
    }
    path.m = 4;
    path.segmentLengths.assign(4, 0);
    path.closed = 1;
    return path;
}

// A motif layer of `paths` squares side by side, its point frame s4 and
// display style set as a window writes them, with `clicks`.
inline std::string MotifText(int paths, const drawing::CalqClics& clicks = {}, int left = 10, int top = 20) {
    drawing::Calq layer;
    layer.thickness = 1;
    layer.s[drawing::kLayerOffset] = "0,000\xA7"
                                     "0,000";
    layer.s[drawing::kPointFrame] = drawing::FormatRectString({paths * 10, 8, left, top});
    layer.s[drawing::kImagePlacement] = "0!0!0!0";
    layer.s[drawing::kSixth] = "0";
    layer.s[drawing::kDisplayStyle] = "8421504\xA7"
                                      "255\xA7"
                                      "1\xA7"
                                      "1\xA7"
                                      "1";
    for (int k = 0; k < paths; ++k) {
        layer.paths.push_back(Square(left + 10.0 * k, top, 8));
    }
    return drawing::WriteLayerText(layer, drawing::NewLayerSettings(0), clicks, false, ',');
}

inline Seme MotifSeme(int staggered, int stepX, int stepY, int paths = 1,
                      const drawing::CalqClics& clicks = {}) {
    Seme seme;
    seme.staggered = staggered;
    seme.stepX = stepX;
    seme.stepY = stepY;
    seme.motif = MotifText(paths, clicks);
    seme.name = "Sem\xE9 1"; // Windows-1252, as the library holds it
    return seme;
}

} // namespace editor::seme_fixtures
