#pragma once
// The steps of a semé: the defaults taken from the source layer, the
// remembered ones of "répartition par défaut", and a step typed in a row.

#include "drawing/layer_settings.h"

#include <optional>
#include <string_view>

namespace editor {

struct SemeSteps {
    int x = 0; // L
    int y = 0; // H
    bool operator==(const SemeSteps&) const = default;
};

// round(1.5 x width) and round(0.8 x height) of the source layer's point
// frame, raised to 1 for a layer without width or height.
SemeSteps DefaultSemeSteps(const drawing::RectValues& sourceFrame);

// The steps of a preview: the remembered ones when "répartition par défaut"
// is ticked and steps were remembered (both at least 1), else the defaults.
// The remembered steps start at 0; a semé is never laid out with them then.
SemeSteps PreviewSemeSteps(bool rememberedWanted, const SemeSteps& remembered,
                           const drawing::RectValues& sourceFrame);

// A step typed in a row's field: a number with "," or "." as decimal
// separator is rounded to the nearest whole number (ties to even) and kept
// within 1..999, the rows' range; nothing when the text is no number.
std::optional<int> TypedSemeStep(std::string_view text);

} // namespace editor
