/*
 * Drives the point and path tools of the current layer from mouse and key events. hover works out
 * the effective tool from the base tool, Space, the modifiers and a hit test, and sets the
 * highlight and marker mode. mouseDown dispatches on that tool to create or close a path, start an
 * inflexion, a selection, an entry or background move, or call the path-tool callback. dragTo
 * applies the offset from the press. mouseUp finishes the drag, reports an undo operation only
 * when the pointer moved, and clears the drag state.
 */
#include "editor/core/input/point_tools.h"

#include "editor/core/backgrounds/background_placement.h"
#include "editor/core/input/edit_operations.h"
#include "editor/core/input/hover_table.h"
#include "editor/core/input/key_moves.h"
#include "editor/core/input/point_creation.h"
#include "editor/core/input/tool_codes.h"
#include "editor/core/input/tool_markers.h"

namespace editor {

namespace {

// The hover highlight of a tool: the whole path under the pointer for path
// selection and the path-choosing variants, the segment for the tools that
// act on a segment, nothing for the others.
void highlight(render::DisplayState& display, int tool, const HitResult& hit) {
    using namespace tool;
    // Every call starts from no highlight, so changing the tool clears the previous one.
    display.hoverPath = -1;
    display.hoverSegment = -1;
    display.hoverWholePath = true;
    switch (tool) {
    case kSelectPaths:
        display.hoverPath = hit.anyPath();
        break;
    case kSplitChoosePath:
    case kDeletePointChoosePath:
    case kAddPointChoosePath:
    case kCutChoosePath:
    case kResetPointChoosePath:
    case kResetHandleChoosePath:
        display.hoverPath = hit.curvePath;
        break;
    case kAddPointOverSegment:
    case kCutOverSegment:
        display.hoverPath = hit.curvePath;
        display.hoverSegment = hit.curveSegment;
        display.hoverWholePath = false;
        break;
    default:
        break;
    }
}

// The part of the display that hover changes. Comparing it before and after a hover tells whether
// a redraw is needed.
struct ShownState {
    int markerMode, hoverPath, hoverSegment;
    bool hoverWholePath;
    bool operator==(const ShownState&) const = default;
};

ShownState shown(const render::DisplayState& d) {
    return {d.markerMode, d.hoverPath, d.hoverSegment, d.hoverWholePath};
}

} // namespace

PointTools::PointTools(drawing::DrawingDocument& document, render::DisplayState& display)
    : document_(document), display_(display) {}

drawing::Calq* PointTools::layer() {
    const int current = document_.currentLayer();
    // Null when no layer is current. mouseDown returns early on null, so the press handlers it
    // dispatches to use the layer without checking.
    return current < 0 ? nullptr : &document_.doc.layers[current];
}

int PointTools::pathUnderCreation() const {
    const int current = document_.currentLayer();
    // Creation goes on only on the layer where it started, and only while its path exists and
    // stays open. Otherwise this gives -1, even though the stored indices remain.
    if (pathUnderCreation_ < 0 || current != creationLayer_ || current < 0) {
        return -1;
    }
    const drawing::Tracet& paths = document_.doc.layers[current].paths;
    if (pathUnderCreation_ >= static_cast<int>(paths.size()) || paths[pathUnderCreation_].closed == 1) {
        return -1;
    }
    return pathUnderCreation_;
}

void PointTools::endCreation() {
    pathUnderCreation_ = -1;
    creationLayer_ = -1;
}

void PointTools::reset() {
    endCreation();
    buttonHeld_ = false;
    drag_ = Drag::None;
    inflexion_.reset();
    entries_ = {};
    backgroundLayers_.clear();
    chosenPath_ = -1;
    chosenPoint_ = -1;
    display_.draggingPoint = false;
    display_.backgroundHiddenForDrag = false;
    // While Space is held, a reset keeps the tool that moves the drawing.
    setEffective(spaceHeld_ ? tool::kMoveDrawing : base_, {});
}

void PointTools::setBaseTool(int t) {
    base_ = t;
    reset();
}

int PointTools::markerMode() const {
    MarkerContext context;
    // The flags for a held anchor or handle count only during an inflexion drag.
    if (drag_ == Drag::Inflexion && inflexion_) {
        context.holdingAnchor = inflexion_->holdsAnchor();
        context.holdingHandle = !inflexion_->holdsAnchor();
    }
    context.pathChosen = chosenPath_ >= 0;
    return MarkerModeOf(effective_, context);
}

void PointTools::setEffective(int t, const HitResult& hit) {
    effective_ = t;
    highlight(display_, t, hit);
    display_.markerMode = markerMode();
}

// The effective tool for the pointer at `pos`; true when what is shown changed.
bool PointTools::hover(drawing::PointI pos) {
    pointer_ = pos;
    // The hit is cleared first, so a hover that runs no hit test (Space, an empty layer, no base
    // tool) leaves no old hit for mouseDown.
    lastHit_ = {};
    const ShownState before = shown(display_);
    const drawing::Calq* current = layer();
    if (spaceHeld_) {
        setEffective(tool::kMoveDrawing, {});
    } else if (!current || current->paths.empty() || base_ == tool::kNone) {
        setEffective(base_, {});
    } else {
        HoverInput in;
        in.baseTool = base_;
        in.modifiers = modifiers_;
        in.hit = lastHit_ = HitTest(current->paths, pos);
        in.chosenPath = chosenPath_;
        in.overClosableStart = ClosableStartUnder(current->paths, pathUnderCreation(), in.hit);
        // Coincident open ends matter only to the weld tool.
        in.overCoincidentEnds = base_ == tool::kWeld && CoincidentOpenEnd(current->paths, in.hit).has_value();
        setEffective(EffectiveTool(in), in.hit);
    }
    return !(shown(display_) == before);
}

InputOutcome PointTools::mouseDown(drawing::PointI pos, Modifiers modifiers) {
    modifiers_ = modifiers;
    // The hover at the press sets effective_ and lastHit_, which the switch below relies on.
    hover(pos);
    buttonHeld_ = true;
    clickScreen_ = pos;
    // The press in drawing coordinates is the origin that every drag offset is measured from.
    clickModel_ = document_.view.toModel(pos);
    moved_ = false;
    drag_ = Drag::None;
    backgroundLayers_.clear();
    drawing::Calq* current = layer();
    if (!current) {
        return {};
    }
    const HitResult hit = lastHit_;
    switch (effective_) {
    case tool::kCreatePoint:
        return createPoint();
    case tool::kClosePath:
        return closePath();
    case tool::kSymmetricInflexion:
    case tool::kAsymmetricInflexion:
        return startInflexion(hit);
    case tool::kSelectPoints:
        return startPointSelection(hit);
    case tool::kSelectPaths:
        return startPathSelection(hit);
    case tool::kMoveDrawing: {
        std::set<int> all;
        for (int p = 0; p < static_cast<int>(current->paths.size()); ++p) {
            all.insert(p);
        }
        // With the background attached, the layers that share its image are taken, so dragTo moves
        // the image along with the paths.
        if (background_.attached) {
            takeBackground();
        }
        return startEntryMove(EntryMove::OfPaths(current->paths, all), operation::kDrawingMoved);
    }
    case tool::kMoveBackground:
        if (!takeBackground()) {
            return {};
        }
        drag_ = Drag::Background;
        dragOperation_ = operation::kDrawingMoved;
        // No undo operation yet, only a redraw. The operation in dragOperation_ is reported on
        // release.
        return {0, true};
    default:
        // The join tool and every code from kSplitOverPoint to kResetHandleChoosePath, inclusive,
        // go to the path-tool callback.
        if (effective_ == tool::kJoinOverEnd ||
            (effective_ >= tool::kSplitOverPoint && effective_ <= tool::kResetHandleChoosePath)) {
            return pathToolPress(hit);
        }
        // The transformation frame acts elsewhere.
        return {};
    }
}

InputOutcome PointTools::pathToolPress(const HitResult& hit) {
    // Without a callback, a path-tool press does nothing.
    if (!pathTools_) {
        return {};
    }
    PathToolClick click;
    click.tool = effective_;
    click.hit = hit;
    click.clickModel = clickModel_;
    click.modifiers = modifiers_;
    click.chosenPath = chosenPath_;
    click.chosenPoint = chosenPoint_;
    const PathToolOutcome result = pathTools_(click);
    // The chosen path and point returned by the callback are sent back with the next click.
    // chosenPath_ also sets the path-chosen flag of the marker mode.
    chosenPath_ = result.chosenPath;
    chosenPoint_ = result.chosenPoint;
    // The paths under the pointer may have changed.
    hover(pointer_);
    InputOutcome out = result.outcome;
    out.redraw = true;
    return out;
}

InputOutcome PointTools::createPoint() {
    drawing::Tracet& paths = layer()->paths;
    int index = pathUnderCreation();
    // No open path on this layer, so a new one is started and remembered together with its layer.
    if (index < 0) {
        index = StartPath(paths);
        pathUnderCreation_ = index;
        creationLayer_ = document_.currentLayer();
    }
    drawing::Segm& path = paths[index];
    const drawing::PointF at = NextAnchorPosition(path, clickModel_, modifiers_.shiftHeld());
    // A second press on the last anchor (the press of a double-click) adds
    // no empty segment.
    if (path.n() >= 3 && document_.view.toScreen(at) == path.screenPoints[path.n() - 2]) {
        return {};
    }
    AppendAnchor(path, at, document_.view);
    display_.currentPath = index;
    // Entry n-2 is the anchor just appended.
    display_.currentPoint = path.n() - 2;
    return {operation::kPointCreated, true};
}

InputOutcome PointTools::closePath() {
    const int index = pathUnderCreation();
    if (index < 0) {
        return {};
    }
    drawing::Segm& path = layer()->paths[index];
    // After closing, the path no longer counts as under creation, and the base tool is shown
    // again.
    ClosePathUnderCreation(path, document_.view);
    display_.currentPath = index;
    display_.currentPoint = path.n() - 2;
    endCreation();
    setEffective(base_, {});
    return {operation::kPathClosed, true};
}

InputOutcome PointTools::startInflexion(const HitResult& hit) {
    // Inflexion tools act only when a point or handle was hit.
    if (!hit.onPoint()) {
        return {};
    }
    const bool symmetric = effective_ == tool::kSymmetricInflexion;
    inflexion_.emplace(layer()->paths[hit.path], hit.path, hit.point, symmetric);
    drag_ = Drag::Inflexion;
    if (symmetric) {
        dragOperation_ = operation::kInflexion;
    } else {
        // The asymmetric tool moves a held anchor with its handles, so it records a point drag for
        // an anchor and a handle move for a handle.
        dragOperation_ = hit.onAnchor ? operation::kPointsDragged : operation::kHandleMoved;
    }
    display_.currentPath = hit.path;
    display_.currentPoint = hit.point;
    display_.draggingPoint = true;
    // markerMode now sees the inflexion drag and reports whether an anchor or a handle is held.
    display_.markerMode = markerMode();
    return {0, true};
}

InputOutcome PointTools::startEntryMove(EntryMove move, int operation) {
    entries_ = std::move(move);
    drag_ = Drag::Entries;
    dragOperation_ = operation;
    return {0, true};
}

InputOutcome PointTools::startPointSelection(const HitResult& hit) {
    const bool shift = modifiers_.shiftHeld();
    if (hit.onAnchor) {
        display_.currentPath = hit.path;
        display_.currentPoint = hit.point;
    }
    if (hit.onAnchor && !shift) {
        // A press on an unselected anchor selects it alone; on a selected
        // one it keeps the selection, so that several anchors are dragged.
        const std::pair<int, int> anchor{hit.path, hit.point};
        if (!display_.selectedAnchors.count(anchor)) {
            display_.selectedAnchors = {anchor};
        }
        display_.selectedPaths.clear();
        // Every selected anchor moves together with its handles and its closed-path twin.
        return startEntryMove(EntryMove::OfAnchors(layer()->paths, display_.selectedAnchors),
                              operation::kPointsDragged);
    }
    // Any other press draws a rectangle. After a Shift press on an anchor, a release without
    // moving toggles that anchor instead.
    drag_ = Drag::Rectangle;
    rectangleTool_ = tool::kSelectPoints;
    rectangleAdds_ = shift;
    toggledAnchor_.reset();
    if (shift && hit.onAnchor) {
        toggledAnchor_ = std::pair{hit.path, hit.point};
    }
    return {0, true};
}

InputOutcome PointTools::startPathSelection(const HitResult& hit) {
    const int path = hit.anyPath();
    const bool shift = modifiers_.shiftHeld();
    // A press on no path draws a selection rectangle of paths.
    if (path < 0) {
        drag_ = Drag::Rectangle;
        rectangleTool_ = tool::kSelectPaths;
        rectangleAdds_ = shift;
        toggledAnchor_.reset();
        return {0, true};
    }
    display_.currentPath = path;
    display_.currentPoint = -1;
    display_.selectedAnchors.clear();
    auto& selected = display_.selectedPaths;
    if (shift) {
        // Shift-click toggles the path in the selection.
        if (!selected.erase(path)) {
            selected.insert(path);
        }
    } else if (!selected.count(path)) {
        selected = {path};
    }
    // A Shift-click that removed the path from the selection starts no drag.
    if (!selected.count(path)) {
        return {0, true};
    }
    return startEntryMove(EntryMove::OfPaths(layer()->paths, selected), operation::kPathsDragged);
}

bool PointTools::takeBackground() {
    const int current = document_.currentLayer();
    // The current layer's placement is the start for every layer that shares the image, so they
    // all end at the same placement.
    backgroundLayers_ = LayersSharingBackground(document_.doc, current);
    if (backgroundLayers_.empty()) {
        return false;
    }
    backgroundStart_ = drawing::ParseRectString(document_.doc.layers[current].s[drawing::kImagePlacement]);
    return true;
}

void PointTools::moveBackgroundBy(drawing::PointF offset) {
    // Each move rebuilds the placement from its start plus the whole offset, so repeated moves
    // gather no error.
    const std::string text = drawing::FormatRectString(MovedPlacement(backgroundStart_, offset.x, offset.y));
    for (const int i : backgroundLayers_) {
        document_.doc.layers[static_cast<std::size_t>(i)].s[drawing::kImagePlacement] = text;
    }
}

void PointTools::dragTo(drawing::PointI pos) {
    // Until the pointer leaves the pressed pixel nothing moves: a press on
    // an anchor with the symmetric inflexion would fold its handles.
    moved_ = moved_ || !(pos == clickScreen_);
    drawing::Calq* current = layer();
    if (!current || !moved_) {
        return;
    }
    const drawing::PointF model = document_.view.toModel(pos);
    // The offset is measured from the press, not from the last move, because the move classes add
    // it to their saved origins.
    const drawing::PointF offset{model.x - clickModel_.x, model.y - clickModel_.y};
    if (drag_ == Drag::Inflexion && inflexion_) {
        inflexion_->apply(current->paths, offset, document_.view);
    } else if (drag_ == Drag::Entries) {
        entries_.apply(current->paths, offset, document_.view);
    }
    // Only kMoveDrawing with an attached background, or kMoveBackground, takes background layers.
    if (!backgroundLayers_.empty()) {
        moveBackgroundBy(offset);
    }
    // Without "G" the image is left out while paths or points follow the pointer.
    display_.backgroundHiddenForDrag =
        !background_.showWhileDragging && (drag_ == Drag::Inflexion || drag_ == Drag::Entries);
}

InputOutcome PointTools::mouseMove(drawing::PointI pos, Modifiers modifiers) {
    modifiers_ = modifiers;
    // With no button down, a move only hovers. The redraw flag tells whether the tool or highlight
    // shown has changed.
    if (!buttonHeld_) {
        return {0, hover(pos)};
    }
    pointer_ = pos;
    // A press that started no drag, such as creating a point or closing a path, ignores the
    // movement.
    if (drag_ == Drag::None) {
        return {};
    }
    dragTo(pos);
    return {0, true};
}

void PointTools::finishRectangle(drawing::PointI pos) {
    const drawing::Tracet& paths = layer()->paths;
    const ScreenRect rect = RectFromCorners(clickScreen_, pos);
    if (rectangleTool_ == tool::kSelectPoints) {
        // toggledAnchor_ is set only by a Shift press on an anchor. Any movement turns that press
        // into a rectangle instead.
        if (!moved_ && toggledAnchor_) {
            // Shift-click on an anchor without dragging toggles it.
            if (!display_.selectedAnchors.erase(*toggledAnchor_)) {
                display_.selectedAnchors.insert(*toggledAnchor_);
            }
        } else {
            // rectangleAdds_ keeps the Shift state from the press and is passed on to
            // CombineSelection.
            CombineSelection(display_.selectedAnchors, AnchorsInside(paths, rect), rectangleAdds_);
        }
        // The point selection and the path selection are kept apart: filling one empties the
        // other.
        display_.selectedPaths.clear();
    } else {
        CombineSelection(display_.selectedPaths, PathsInside(paths, rect), rectangleAdds_);
        display_.selectedAnchors.clear();
    }
}

InputOutcome PointTools::mouseUp(drawing::PointI pos, Modifiers modifiers) {
    modifiers_ = modifiers;
    if (!buttonHeld_) {
        return {};
    }
    buttonHeld_ = false;
    InputOutcome out;
    if (drag_ != Drag::None && layer()) {
        // The release position is applied as a last drag step before the drag ends.
        dragTo(pos);
        out.redraw = true;
        if (drag_ == Drag::Rectangle) {
            finishRectangle(pos);
        } else if (moved_) {
            // A press and release on one pixel moves nothing, so no undo step is recorded. A
            // rectangle never records one.
            out.undoOperation = dragOperation_;
        }
    }
    // The drag state is cleared whether or not a drag ran.
    drag_ = Drag::None;
    inflexion_.reset();
    entries_ = {};
    backgroundLayers_.clear();
    display_.draggingPoint = false;
    display_.backgroundHiddenForDrag = false;
    // hover is written first, so it runs even when a redraw is already needed.
    out.redraw = hover(pos) || out.redraw;
    return out;
}

InputOutcome PointTools::doubleClick(drawing::PointI, Modifiers modifiers) {
    // Double-clicks validate the transformation frame and the placements,
    // which are not point tools.
    modifiers_ = modifiers;
    return {};
}

InputOutcome PointTools::moveSelectionBy(drawing::PointF offset) {
    drawing::Calq* current = layer();
    // While a drag holds the button, the arrows would move under it.
    if (!current || buttonHeld_ || (offset.x == 0 && offset.y == 0)) {
        return {};
    }
    // Selected anchors take precedence over selected paths.
    if (!display_.selectedAnchors.empty()) {
        EntryMove::OfAnchors(current->paths, display_.selectedAnchors)
            .apply(current->paths, offset, document_.view);
        return {operation::kPointsMovedByKeys, true};
    }
    if (!display_.selectedPaths.empty()) {
        EntryMove::OfPaths(current->paths, display_.selectedPaths)
            .apply(current->paths, offset, document_.view);
        return {operation::kPathsMovedByKeys, true};
    }
    return {};
}

InputOutcome PointTools::keyDown(InputKey key, Modifiers modifiers) {
    modifiers_ = modifiers;
    const double zoom = document_.view.zoom;
    switch (key) {
    case InputKey::Left:
        return moveSelectionBy(ArrowOffset(ArrowKey::Left, modifiers_, zoom));
    case InputKey::Right:
        return moveSelectionBy(ArrowOffset(ArrowKey::Right, modifiers_, zoom));
    case InputKey::Up:
        return moveSelectionBy(ArrowOffset(ArrowKey::Up, modifiers_, zoom));
    case InputKey::Down:
        return moveSelectionBy(ArrowOffset(ArrowKey::Down, modifiers_, zoom));
    case InputKey::Space:
        spaceHeld_ = true;
        break;
    case InputKey::Other:
        break;
    }
    // Space switches the effective tool to moving the drawing, and modifiers can change the hover
    // result. The refresh is skipped while the button is held.
    return {0, !buttonHeld_ && hover(pointer_)};
}

InputOutcome PointTools::keyUp(InputKey key, Modifiers modifiers) {
    modifiers_ = modifiers;
    if (key == InputKey::Space) {
        spaceHeld_ = false;
    }
    // Releasing Space gives the hover tool back on the next refresh, except during a drag.
    return {0, !buttonHeld_ && hover(pointer_)};
}

InputOutcome PointTools::selectAllPaths() {
    drawing::Calq* current = layer();
    if (!current) {
        return {};
    }
    display_.selectedAnchors.clear();
    display_.selectedPaths.clear();
    for (int p = 0; p < static_cast<int>(current->paths.size()); ++p) {
        display_.selectedPaths.insert(p);
    }
    return {0, true};
}

InputOutcome PointTools::moveAllPathsBy(drawing::PointF offset) {
    drawing::Calq* current = layer();
    if (!current || buttonHeld_) {
        return {};
    }
    // All paths become the selection and move together. The attached background follows them by
    // the same offset.
    selectAllPaths();
    EntryMove::OfPaths(current->paths, display_.selectedPaths).apply(current->paths, offset, document_.view);
    if (background_.attached && takeBackground()) {
        moveBackgroundBy(offset);
        // No drag follows, so the taken background layers are released at once.
        backgroundLayers_.clear();
    }
    return {0, true};
}

std::optional<ScreenRect> PointTools::selectionRectangle() const {
    // Shown only while a rectangle drag is under way, from the press to the latest pointer
    // position.
    if (!buttonHeld_ || drag_ != Drag::Rectangle) {
        return std::nullopt;
    }
    return RectFromCorners(clickScreen_, pointer_);
}

} // namespace editor
