#include "editor/ui/controllers/tools_controller.h"

#include "editor/core/input/tool_preconditions.h"
#include "editor/ui/controllers/tool_cursors.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/tfev.h"

#include <QAction>
#include <QCheckBox>

namespace editor {

ToolsController::ToolsController(EditorContext& context) : Controller(context) {
    // The tools of the drawing window's point tools, of the path operations
    // (their clicks reach the path operations through the point tools) and
    // the background image's move.
    for (const ActionSpec& spec : ActionTable()) {
        if (spec.kind == ActionKind::Tool &&
            (spec.feature == Feature::Tools || spec.feature == Feature::Paths ||
             spec.feature == Feature::Background) &&
            spec.toolbar != ToolbarPlace::None) {
            tools_.push_back(spec.id);
            handleToggle(spec.id, [this, id = spec.id](bool down) { toolToggled(id, down); });
        }
    }
    connect(&context, &EditorContext::activeDrawingChanged, this, &ToolsController::showToolOf);
}

bool ToolsController::mayChoose(ActionId id, TFEV& drawing) const {
    const drawing::DrawingDocument& document = drawing.document();
    const int current = document.currentLayer();
    const drawing::Calq* layer = current < 0 ? nullptr : &document.doc.layers[current];
    return ToolNeedMet(Spec(id).need, layer, context().status().background->isChecked());
}

void ToolsController::toolToggled(ActionId id, bool down) {
    if (settingButtons_) {
        return;
    }
    TFEV* drawing = context().activeDrawing();
    if (drawing != nullptr) {
        // A tool whose need is not met leaves the drawing without a tool.
        const bool chosen = down && mayChoose(id, *drawing);
        drawing->tools().setBaseTool(chosen ? Spec(id).toolCode : 0);
        drawing->redraw(); // the markers follow the tool
    }
    showToolOf(drawing);
}

void ToolsController::showToolOf(TFEV* drawing) {
    const int tool = drawing != nullptr ? drawing->tools().baseTool() : 0;
    settingButtons_ = true;
    for (const ActionId id : tools_) {
        // The menu twin follows its toolbar action.
        action(id)->setChecked(tool != 0 && Spec(id).toolCode == tool);
    }
    settingButtons_ = false;
    if (drawing != nullptr) {
        ShowToolCursor(*drawing->image(), drawing->tools().effectiveTool());
    }
}

} // namespace editor
