#pragma once
// The path operations of the main window on the active drawing's current
// layer: "Soudure automatique" with its preview and question, the
// selection commands, cut, copy and paste through the system clipboard,
// deleting, coordinating, adjusting, aligning and spacing the selected
// points, the point placement page and its "Appliquer", the symmetries and
// the reversal of a path. Each edit registers its undo step through the
// common refresh. The path tools' buttons are the tools controller's; their
// clicks reach the path operations through each drawing's point tools.

#include "editor/core/input/selection_commands.h"
#include "editor/core/paths/path_operations.h"
#include "editor/core/paths/point_commands.h"
#include "editor/core/paths/symmetry.h"
#include "editor/ui/controllers/controller.h"

#include "drawing/model.h"

#include <functional>
#include <map>
#include <set>

namespace editor {

class PointPlacementPanel;
class TFEV;
class TransformController;

class PathsController : public Controller {
    Q_OBJECT
public:
    // A paste ends with the free transformation of `transform`.
    PathsController(EditorContext& context, TransformController& transform);

private:
    // Runs `run` on the active drawing's current layer; a change registers
    // its undo step. With `renumbers`, what pointed at the paths by index
    // (selection, current path, the tools' chosen path) starts afresh.
    using Edit = std::function<paths::EditResult(TFEV& drawing, drawing::Tracet& paths)>;
    bool edit(const Edit& run, bool renumbers);

    void autoWeld();
    void selectAllPaths();
    void invertSelection();
    void reselect();
    void copy();
    void cut();
    void paste();
    void deletePoints();
    void coordinate();
    void adjust(paths::AdjustAxes axes);
    void arrange(int group);
    void mirrorJoined(paths::Axis axis);
    void mirrorCopies(paths::Axis axis);
    void reverse();
    void showPlacement();
    void applyPlacement();
    // The placement fields show the active drawing's first selected anchor.
    void showPlacementPosition();

    // Chooses the point or the trace selection tool through its button.
    void chooseSelectionTool(bool points);
    // Releases the button of the drawing's tool: the drawing has no tool.
    void releaseTool();
    void attach(TFEV* drawing);
    // Notes the drawing's selection for "Resélectionner".
    void observeSelection(TFEV* drawing);
    void applyLanguage();

    TransformController& transform_;
    std::map<const TFEV*, SelectionMemory> selections_;
    PointPlacementPanel* placement_ = nullptr;
};

} // namespace editor
