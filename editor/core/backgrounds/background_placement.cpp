/*
 * Keeps each layer's background file name (s0) and placement text (s5) consistent.
 * AssignBackground sets both, PlacementOnLoad places the picture once its size is known, and
 * WritePlacementToEveryLayer stores the result in every layer.
 */
#include "editor/core/backgrounds/background_placement.h"

#include "common/rounding.h"

namespace editor {

bool HasBackgroundImage(const drawing::Calq& layer) {
    const std::string& file = layer.s[drawing::kBackgroundImage];
    // An empty name and "0" both count as no image.
    return !file.empty() && file != "0";
}

std::vector<int> AssignBackground(drawing::FicCQS& doc, int current, BackgroundScope scope,
                                  const std::string& path) {
    std::vector<int> changed;
    const int count = static_cast<int>(doc.layers.size());
    for (int i = 0; i < count; ++i) {
        // With CurrentLayer, an out-of-range `current` matches no index, so nothing changes and
        // the result is empty.
        if (scope == BackgroundScope::EveryLayer || i == current) {
            drawing::Calq& layer = doc.layers[static_cast<std::size_t>(i)];
            layer.s[drawing::kImagePlacement] = kNoPlacement;
            layer.s[drawing::kBackgroundImage] = path;
            changed.push_back(i);
        }
    }
    return changed;
}

drawing::RectValues PlacementOnLoad(std::string_view s5, int width, int height, int areaWidth,
                                    int areaHeight) {
    const drawing::RectValues kept = drawing::ParseRectString(s5);
    // Example: an 800 x 600 area and a 301 x 200 picture give left RoundHalfEven(249.5) = 250 and
    // top 200. A picture wider than the area gets a negative left.
    if (kept.height != 0) {
        return {width, height, kept.left, kept.top};
    }
    return {width, height, common::RoundHalfEven((areaWidth - width) / 2.0),
            common::RoundHalfEven((areaHeight - height) / 2.0)};
}

void WritePlacementToEveryLayer(drawing::FicCQS& doc, const drawing::RectValues& placement) {
    const std::string text = drawing::FormatRectString(placement);
    for (drawing::Calq& layer : doc.layers) {
        layer.s[drawing::kImagePlacement] = text;
    }
}

std::vector<int> LayersSharingBackground(const drawing::FicCQS& doc, int layer) {
    std::vector<int> sharing;
    if (layer < 0 || layer >= static_cast<int>(doc.layers.size()) ||
        !HasBackgroundImage(doc.layers[static_cast<std::size_t>(layer)])) {
        return sharing;
    }
    const std::string& file = doc.layers[static_cast<std::size_t>(layer)].s[drawing::kBackgroundImage];
    for (int i = 0; i < static_cast<int>(doc.layers.size()); ++i) {
        // The match is an exact string comparison, and the result includes `layer` itself.
        if (doc.layers[static_cast<std::size_t>(i)].s[drawing::kBackgroundImage] == file) {
            sharing.push_back(i);
        }
    }
    return sharing;
}

drawing::RectValues MovedPlacement(const drawing::RectValues& start, double dx, double dy) {
    // Ties go to even: a dx of 2.5 moves by 2, and 3.5 moves by 4.
    return {start.width, start.height, start.left + common::RoundHalfEven(dx),
            start.top + common::RoundHalfEven(dy)};
}

} // namespace editor
