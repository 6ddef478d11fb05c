#pragma once
// The transformations of whole paths: flips and quarter turns, the free
// transformation's frame, the typed transformation of the panel and its
// "Appliquer", centring and the automatic centring. Each acts on the paths
// the selection and the layer options choose in the active drawing and
// registers the undo step the transformation core returns.
//
// While a free transformation runs, its drawing's mouse goes to the frame
// and only the transformation commands stay enabled; a double-click
// validates it, Escape, another tool or another active drawing cancels it.
// A transformation command chosen meanwhile first validates the frame.
//
// "Positionnement proportionnel" runs the same way on the layers of the
// working set, with the actions of its own group left enabled.

#include "editor/core/transform/transform_scope.h"
#include "editor/ui/controllers/controller.h"

#include <QPointer>

#include <functional>
#include <set>

namespace editor {

class FrameModeBase;
class ParametricPanel;
class TFEV;

class TransformController : public Controller {
    Q_OBJECT
public:
    explicit TransformController(EditorContext& context);

    // The free transformation of `paths` of the current layer of `drawing`
    // (every path of the layer when `paths` is empty), as a paste ends.
    // False when there is nothing to transform.
    bool startFreeTransform(TFEV& drawing, const std::set<int>& paths);

    ParametricPanel* panel() const { return panel_; }

private:
    // The paths of `drawing` a transformation acts on.
    TransformScope scopeOf(const TFEV& drawing) const;
    // Runs `transform` on the active drawing's scope and registers the
    // operation it returns (none when it returns 0).
    void transformActive(const std::function<int(TFEV& drawing, const TransformScope& scope)>& transform);

    bool startFrame(TFEV& drawing, TransformScope scope);
    // "Positionnement proportionnel" on the layers of the working set of the
    // active drawing; nothing unless one of the two layer options is ticked.
    void startProportionalPositioning();
    // Hands `drawing`'s mouse to `mode` with the actions of `group` alone
    // enabled; false (and `mode` deleted) when it has nothing to move.
    bool runFrame(TFEV& drawing, FrameModeBase* mode, bool empty, int group, int cursor);
    void frameEnded(int operation);
    // A running frame's positions become final (one undo step).
    void validateFrame();
    void cancelFrame();
    // Releases the tool buttons: the frame takes the mouse from the tools.
    void releaseTools(TFEV& drawing);

    // "Appliquer": the ticked lines of the panel; message 135 when one holds no number.
    int applyParametric(TFEV& drawing, const TransformScope& scope);
    // "centrage automatique": the whole drawing centred in its area, no undo step.
    void autoCentre(TFEV& drawing);
    void attach(TFEV* drawing);
    // The option boxes of the layers panel; a box it does not show counts as unticked.
    bool layerOptionTicked(const char* name) const;

    ParametricPanel* panel_ = nullptr;
    QPointer<FrameModeBase> frame_;
    // Restrict holds the actions to the transformations while a frame runs.
    bool frameRestricts_ = false;
};

} // namespace editor
