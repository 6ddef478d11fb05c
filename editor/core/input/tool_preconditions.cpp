/*
 * Decides whether the current layer satisfies a tool's need, by counting its paths, looking for
 * one path that CanBeCut accepts, or checking the shown background.
 */
#include "editor/core/input/tool_preconditions.h"

#include "editor/core/backgrounds/background_placement.h"

#include <algorithm>

namespace editor {

// True when n() is at least 6; ToolNeedMet needs just one such path in the layer.
bool CanBeCut(const drawing::Segm& path) {
    return path.n() >= 6;
}

bool ToolNeedMet(ToolNeed need, const drawing::Calq* layer, bool backgroundShown) {
    if (need == ToolNeed::None) {
        return true;
    }
    // A null layer fails every need except None, which has already returned true above.
    if (!layer) {
        return false;
    }
    switch (need) {
    case ToolNeed::None:
        return true;
    case ToolNeed::OneTrace:
        return !layer->paths.empty();
    case ToolNeed::TwoTraces:
        return layer->paths.size() >= 2;
    case ToolNeed::CuttableTrace:
        return std::any_of(layer->paths.begin(), layer->paths.end(), CanBeCut);
    case ToolNeed::BackgroundShown:
        // The box must be ticked and the layer must also hold a background image.
        return backgroundShown && HasBackgroundImage(*layer);
    }
    return false;
}

} // namespace editor
