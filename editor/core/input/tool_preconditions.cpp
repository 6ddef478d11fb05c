#include "editor/core/input/tool_preconditions.h"

#include "editor/core/input/tool_codes.h"

#include <algorithm>

namespace editor {

ToolPrecondition PreconditionOf(int toolCode) {
    using namespace tool;
    switch (toolCode) {
    case kAddPoint:
    case kDeletePoint:
    case kSymmetricInflexion:
    case kAsymmetricInflexion:
    case kSelectPoints:
    case kSelectPaths:
    case kSplit:
    case kResetPoint:
    case kResetHandle:
        return ToolPrecondition::OnePath;
    case kJoin:
    case kWeld:
        return ToolPrecondition::TwoPaths;
    case kCut:
        return ToolPrecondition::CuttablePath;
    case kMoveBackground:
        return ToolPrecondition::ShownBackgroundImage;
    default:
        return ToolPrecondition::None;
    }
}

bool CanBeCut(const drawing::Segm& path) {
    return path.n() >= 6;
}

bool ToolAvailable(int toolCode, const drawing::Calq* layer, bool backgroundShown) {
    const ToolPrecondition precondition = PreconditionOf(toolCode);
    if (precondition == ToolPrecondition::None) {
        return true;
    }
    if (!layer) {
        return false;
    }
    switch (precondition) {
    case ToolPrecondition::OnePath:
        return !layer->paths.empty();
    case ToolPrecondition::TwoPaths:
        return layer->paths.size() >= 2;
    case ToolPrecondition::CuttablePath:
        return std::any_of(layer->paths.begin(), layer->paths.end(), CanBeCut);
    case ToolPrecondition::ShownBackgroundImage:
        return backgroundShown && !layer->s[drawing::kBackgroundImage].empty();
    case ToolPrecondition::None:
        break;
    }
    return true;
}

} // namespace editor
