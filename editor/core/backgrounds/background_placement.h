#pragma once
// A layer's background image: its file (s0, Windows-1252) and its placement
// (s5, width "!" height "!" left "!" top in drawing pixels, "0!0!0!0" when
// none). The picture itself is known here by its size only; the window
// decodes it.

#include "drawing/layer_settings.h"
#include "drawing/model.h"

#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr std::string_view kNoPlacement = "0!0!0!0";

// True when s0 names an image: neither empty nor "0".
bool HasBackgroundImage(const drawing::Calq& layer);

// The layers a change of background image touches: every layer when one
// image serves them all (the preference), else the current layer.
enum class BackgroundScope { CurrentLayer, EveryLayer };

// Gives the layers of `scope` the image `path` (empty: no image) with no
// placement yet. Returns the indices of the layers changed, whose decoded
// pictures are now out of date.
std::vector<int> AssignBackground(drawing::FicCQS& doc, int current, BackgroundScope scope,
                                  const std::string& path);

// The placement of a picture of `width` x `height` just read for a layer
// whose placement text is `s5`: a placement already there (its height not 0)
// keeps its left and top and takes the picture's size; otherwise the picture
// is centred in the image area of `areaWidth` x `areaHeight`, the halves
// rounded to whole pixels (ties to even).
drawing::RectValues PlacementOnLoad(std::string_view s5, int width, int height, int areaWidth,
                                    int areaHeight);

// Writes `placement` into s5 of every layer.
void WritePlacementToEveryLayer(drawing::FicCQS& doc, const drawing::RectValues& placement);

// The layers showing the same picture as `layer`: those whose s0 names the
// same file (every layer when one image serves them all). Empty when
// `layer` has no image.
std::vector<int> LayersSharingBackground(const drawing::FicCQS& doc, int layer);

// The placement `start` moved by (dx, dy) drawing pixels, rounded to whole
// pixels (ties to even); its size is kept.
drawing::RectValues MovedPlacement(const drawing::RectValues& start, double dx, double dy);

} // namespace editor
