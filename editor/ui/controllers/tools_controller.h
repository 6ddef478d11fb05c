#pragma once
// The drawing tools: the tool buttons of the main toolbar and their menu
// twins. A button going down chooses its tool in the active drawing when the
// current layer offers what the tool needs; otherwise, with no drawing, or
// when it goes up, the button is released and the drawing has no tool. One
// tool at a time; the buttons follow the active drawing's tool.

#include "editor/ui/controllers/controller.h"

#include <vector>

namespace editor {

class TFEV;

class ToolsController : public Controller {
    Q_OBJECT
public:
    explicit ToolsController(EditorContext& context);

private:
    void toolToggled(ActionId id, bool down);
    // The current layer of `drawing` offers what the tool of `id` needs.
    bool mayChoose(ActionId id, TFEV& drawing) const;
    // Checks the button of the drawing's tool and releases the others,
    // without running their handlers.
    void showToolOf(TFEV* drawing);

    std::vector<ActionId> tools_; // the toolbar action of each handled tool
    bool settingButtons_ = false;
};

} // namespace editor
