#pragma once
// Building a sample drawing: layers of paths and colour clicks given at
// absolute drawing points, turned into clicks of the colouring frame and
// saved as the editor saves a drawing. The heraldic tinctures as colour values.

#include "drawing/drawing_document.h"
#include "heraldic_shapes.h"
#include "sample_drawings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace viewer::samples {

// Tinctures as the file's colour values (0x00BBGGRR).
constexpr std::int32_t rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}
constexpr std::int32_t kOr = rgb(232, 188, 38);
constexpr std::int32_t kArgent = rgb(255, 255, 255);
constexpr std::int32_t kGules = rgb(196, 28, 40);
constexpr std::int32_t kAzure = rgb(28, 72, 170);
constexpr std::int32_t kVert = rgb(28, 128, 62);
constexpr std::int32_t kSable = rgb(28, 28, 28);
constexpr std::int32_t kPurpure = rgb(118, 46, 128);

// A UTF-8 text in Windows-1252 (kept as it is when it has no such form).
std::string cp1252(std::string_view utf8);

class SampleBuilder {
public:
    SampleBuilder();

    int addLayer(const std::string& name);
    drawing::St20& settings(int layer) { return document_.settings[layer]; }
    void add(int layer, drawing::Segm path) { document_.doc.layers[layer].paths.push_back(std::move(path)); }
    void colour(int layer, PointF seed, std::int32_t tincture) { seeds_[layer].push_back({seed, tincture}); }

    // The drawing's text, with `blazon` (UTF-8) as its first free text.
    SampleDrawing finish(const std::string& fileName, const std::string& blazon);

private:
    drawing::DrawingDocument document_;
    std::vector<std::vector<std::pair<PointF, std::int32_t>>> seeds_;
};

// The two lines of a chevron: from the apex down to both flanks, the
// second `thickness` (a fraction of the height) below the first.
void AddChevron(SampleBuilder& b, const Shield& shield, double apexY, double thickness);

} // namespace viewer::samples
