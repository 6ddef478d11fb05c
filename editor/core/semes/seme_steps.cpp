/*
 * Chooses the horizontal and vertical steps a semé is laid out with. They are defaults scaled from
 * the source layer's frame, the remembered steps when wanted and set, or a step typed as text, and
 * each result is at least 1.
 */
#include "editor/core/semes/seme_steps.h"

#include "common/number_text.h"
#include "common/rounding.h"
#include "editor/core/semes/seme_layout.h"

#include <algorithm>

namespace editor {

SemeSteps DefaultSemeSteps(const drawing::RectValues& sourceFrame) {
    // A 40 by 8 frame gives steps 60 and round(6.4) = 6. A zero width gives 0, which is raised to
    // 1.
    return {std::max(kLeastSemeStep, common::RoundHalfEven(1.5 * sourceFrame.width)),
            std::max(kLeastSemeStep, common::RoundHalfEven(0.8 * sourceFrame.height))};
}

SemeSteps PreviewSemeSteps(bool rememberedWanted, const SemeSteps& remembered,
                           const drawing::RectValues& sourceFrame) {
    if (rememberedWanted && remembered.x >= kLeastSemeStep && remembered.y >= kLeastSemeStep) {
        return remembered;
    }
    return DefaultSemeSteps(sourceFrame);
}

std::optional<int> TypedSemeStep(std::string_view text) {
    const std::optional<double> value = common::ParseDecimal(text);
    if (!value) {
        return std::nullopt;
    }
    // "2,5" rounds to 2; "0.3" rounds to 0 and is raised to 1; "1500" is lowered to 999.
    return std::clamp(common::RoundHalfEven(*value), kLeastSemeStep, kMostSemeStep);
}

} // namespace editor
