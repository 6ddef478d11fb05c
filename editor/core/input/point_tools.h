#pragma once
// The drawing window's tool state machine, without widgets. It owns the base
// tool, the effective tool shown while hovering, the modifier states, the
// path under creation and the drag in progress; it edits the document's
// current layer and keeps the selection, hover and marker mode in the
// display state the refresh draws from.
//
// Driving it from a drawing window:
//   PointTools tools(document, display);        // both owned by the window
//   tools.setBaseTool(code);                     // the main window chose a tool
//   left press   -> out = tools.mouseDown(pos, modifiers)
//   mouse move   -> out = tools.mouseMove(pos, modifiers)   (button held or not)
//   left release -> out = tools.mouseUp(pos, modifiers)
//   double-click -> the press as mouseDown, then tools.doubleClick(...)
//   key press / release -> tools.keyDown(key, modifiers) / keyUp(...)
//                          (Space, arrows, and the modifier keys themselves;
//                          auto-repeated Space presses may be passed or not)
//   after each call: if out.undoOperation != 0, register that undo step;
//   if out.redraw, RenderRefresh(document, display, image) and paint the
//   selectionRectangle() in red over it; set the cursor to effectiveTool();
//   on every move show CoordinateText(pos, document.view).
// `pos` is in screen pixels of the image; modifiers come from
// Modifiers::fromKeys (Shift or Caps Lock, Ctrl, Alt). After the document is
// replaced (undo, redo, loading), call reset().

#include "drawing/drawing_document.h"
#include "editor/core/input/hit_test.h"
#include "editor/core/input/modifiers.h"
#include "editor/core/input/point_moves.h"
#include "editor/core/input/selection_rect.h"
#include "render/display_state.h"

#include "drawing/layer_settings.h"

#include <functional>
#include <optional>

namespace editor {

// What an input event did: an undo step to register (0 when none) and
// whether the picture must be redrawn.
struct InputOutcome {
    int undoOperation = 0;
    bool redraw = false;
    bool operator==(const InputOutcome&) const = default;
};

enum class InputKey { Left, Right, Up, Down, Space, Other };

// A press of a path tool (19 and 21 .. 40: join, split, remove, add, cut,
// weld, the resets and their path-choosing variants), handed to the path
// operations, which live in a library of their own.
struct PathToolClick {
    int tool = 0; // the effective tool
    HitResult hit;
    drawing::PointF clickModel;
    Modifiers modifiers;
    int chosenPath = -1;  // the path chosen so far (or the path of the first end of a join)
    int chosenPoint = -1; // the first end of a join, -1 when none
};

struct PathToolOutcome {
    InputOutcome outcome;
    int chosenPath = -1;
    int chosenPoint = -1;
};

using PathToolHandler = std::function<PathToolOutcome(const PathToolClick&)>;

// The main window's background-image boxes the tools follow.
struct BackgroundOptions {
    bool attached = false;          // "attaché": the image moves with the whole drawing
    bool showWhileDragging = false; // "G": the image stays drawn while paths or points are dragged
};

class PointTools {
public:
    PointTools(drawing::DrawingDocument& document, render::DisplayState& display);

    // The tool the main window chose (0: none). Ends a creation and any drag.
    void setBaseTool(int tool);
    int baseTool() const { return base_; }
    int effectiveTool() const { return effective_; }
    Modifiers modifiers() const { return modifiers_; }

    // The path "Créer un point" extends, -1 when the next click starts one.
    int pathUnderCreation() const;
    void endCreation();

    // The path chosen by a path tool (the first end of a join, the path to
    // split); -1 when none. Only read by the hover table here.
    int chosenPath() const { return chosenPath_; }
    void setChosenPath(int path) { chosenPath_ = path; }
    int chosenPoint() const { return chosenPoint_; }

    // What a press of a path tool does (see PathToolClick); without a
    // handler those presses do nothing.
    void setPathToolHandler(PathToolHandler handler) { pathTools_ = std::move(handler); }

    void setBackgroundOptions(BackgroundOptions options) { background_ = options; }
    BackgroundOptions backgroundOptions() const { return background_; }

    InputOutcome mouseDown(drawing::PointI pos, Modifiers modifiers);
    InputOutcome mouseMove(drawing::PointI pos, Modifiers modifiers);
    InputOutcome mouseUp(drawing::PointI pos, Modifiers modifiers);
    InputOutcome doubleClick(drawing::PointI pos, Modifiers modifiers);
    InputOutcome keyDown(InputKey key, Modifiers modifiers);
    InputOutcome keyUp(InputKey key, Modifiers modifiers);

    // Selects every path of the current layer ("Sélectionner tous les tracés").
    InputOutcome selectAllPaths();
    // The wheel's move: every path of the current layer is selected and
    // moved by `offset` drawing pixels, with the background image when it
    // is attached. It records no undo step; nothing moves while a button is
    // held.
    InputOutcome moveAllPathsBy(drawing::PointF offset);

    // The red rectangle to draw while a selection rectangle is dragged.
    std::optional<ScreenRect> selectionRectangle() const;
    bool buttonHeld() const { return buttonHeld_; }

    // Forgets the creation, the drag, the hover and the chosen path (the
    // document was replaced); the selection is the display state's.
    void reset();

private:
    enum class Drag { None, Inflexion, Entries, Rectangle, Background };

    drawing::Calq* layer();
    bool hover(drawing::PointI pos);
    void setEffective(int tool, const HitResult& hit);
    int markerMode() const;
    InputOutcome createPoint();
    InputOutcome closePath();
    InputOutcome startInflexion(const HitResult& hit);
    InputOutcome startPointSelection(const HitResult& hit);
    InputOutcome startPathSelection(const HitResult& hit);
    InputOutcome startEntryMove(EntryMove move, int operation);
    // Takes the placement of the current layer's background image and the
    // layers showing it; false when the layer has none.
    bool takeBackground();
    void moveBackgroundBy(drawing::PointF offset);
    void dragTo(drawing::PointI pos);
    void finishRectangle(drawing::PointI pos);
    InputOutcome moveSelectionBy(drawing::PointF offset);
    InputOutcome pathToolPress(const HitResult& hit);

    drawing::DrawingDocument& document_;
    render::DisplayState& display_;
    int base_ = 0;
    int effective_ = 0;
    Modifiers modifiers_;
    bool spaceHeld_ = false;
    int creationLayer_ = -1;
    int pathUnderCreation_ = -1;
    int chosenPath_ = -1;
    int chosenPoint_ = -1;
    PathToolHandler pathTools_;
    drawing::PointI pointer_;
    HitResult lastHit_; // what hover() found under the pointer

    // The press and the drag it started.
    bool buttonHeld_ = false;
    drawing::PointI clickScreen_;
    drawing::PointF clickModel_;
    Drag drag_ = Drag::None;
    bool moved_ = false;
    int dragOperation_ = 0;
    std::optional<InflexionDrag> inflexion_;
    EntryMove entries_;
    int rectangleTool_ = 0;
    BackgroundOptions background_;
    // The background image moved by the drag: its placement at the press
    // and the layers showing it (none when the drag leaves it in place).
    drawing::RectValues backgroundStart_;
    std::vector<int> backgroundLayers_;
    bool rectangleAdds_ = false;
    std::optional<std::pair<int, int>> toggledAnchor_; // a Shift-click on an anchor that did not move
};

} // namespace editor
