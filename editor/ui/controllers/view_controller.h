#pragma once
// The view: showing and hiding the main toolbar, the secondary toolbars and
// the side panel, and the window menu's arrangements of the drawing windows.

#include "editor/ui/controllers/controller.h"

namespace editor {

class ViewController : public Controller {
    Q_OBJECT
public:
    explicit ViewController(EditorContext& context);

private:
    void showSidePanel(bool shown);
    // Drawing windows side by side: in rows (one above the other) or in columns.
    void tile(Qt::Orientation rows);
    void minimiseAll();
    // The minimised windows in a row along the bottom of the area.
    void arrangeIcons();
};

} // namespace editor
