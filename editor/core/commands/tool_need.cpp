#include "editor/core/commands/tool_need.h"

namespace editor {

// A cuttable trace also requires at least one counted trace. A need value outside the listed cases
// falls through the switch to false.
bool ToolNeedMet(ToolNeed need, const LayerFacts& layer) {
    switch (need) {
    case ToolNeed::None:
        return true;
    case ToolNeed::OneTrace:
        return layer.traceCount >= 1;
    case ToolNeed::TwoTraces:
        return layer.traceCount >= 2;
    case ToolNeed::CuttableTrace:
        return layer.traceCount >= 1 && layer.hasCuttableTrace;
    case ToolNeed::BackgroundShown:
        return layer.hasBackgroundImage && layer.backgroundShown;
    }
    return false;
}

} // namespace editor
