/*
 * Wires the main window's path commands, the point placement panel and drawing events to path
 * operations on the active drawing's current layer. Most commands hand a lambda to edit(), which
 * finds the layer's paths, notes the selection, runs the operation, and on success clears
 * index-based state when paths were renumbered before asking the context to refresh and register
 * the undo step. A map of SelectionMemory per drawing is fed by edit, after each refresh and after
 * each mouse release, and loses its entry when the drawing is destroyed. Paste hands the pasted
 * paths to the transform controller's free transformation.
 */
#include "editor/ui/controllers/paths_controller.h"

#include "editor/core/paths/anchor_edits.h"
#include "editor/core/paths/auto_weld.h"
#include "editor/core/paths/path_clipboard.h"
#include "editor/ui/controllers/paths_clipboard.h"
#include "editor/ui/controllers/transform_controller.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/point_placement_panel.h"
#include "editor/ui/tfev.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

namespace editor {
namespace {

using paths::EditResult;

// Indices into context().text: the message shown once a weld is applied, and the one shown when
// the plan finds nothing to weld.
constexpr int kWeldDoneEntry = 276;
constexpr int kNoWeldEntry = 278;
// The markers of the automatic weld's preview.
constexpr int kWeldPreviewMarkers = 20;

// Null when the current layer index is negative or past the last layer, so every caller can stop
// before touching a drawing with no usable layer.
drawing::Tracet* currentPaths(TFEV& drawing) {
    drawing::DrawingDocument& document = drawing.document();
    const int current = document.currentLayer();
    if (current < 0 || current >= static_cast<int>(document.doc.layers.size())) {
        return nullptr;
    }
    return &document.doc.layers[static_cast<std::size_t>(current)].paths;
}

// After an edit that renumbers the paths, nothing refers to them by index.
void forgetIndices(TFEV& drawing) {
    // Selection, current, hover and weld marks all hold path or anchor indices; left as they were
    // after paths are removed or reordered, they could name another path or one past the end.
    render::DisplayState& display = drawing.display();
    display.selectedPaths.clear();
    display.selectedAnchors.clear();
    display.currentPath = -1;
    display.currentPoint = -1;
    display.hoverPath = -1;
    display.hoverSegment = -1;
    display.weldMarks.clear();
    drawing.tools().reset();
}

// The point-position commands: the group number selects the operation.
bool isArrangement(const ActionSpec& spec) {
    // Only Paths actions in groups 11 to 15 or 21 to 23 match; a Paths action in group 16 or 20
    // gets no arrange handler.
    return spec.feature == Feature::Paths &&
           ((spec.group >= 11 && spec.group <= 15) || (spec.group >= 21 && spec.group <= 23));
}

// The path a single-path command acts on: the current path, else the first selected one.
int pathToTransform(const render::DisplayState& display) {
    // The current path wins: current 4 with selection {1, 7} gives 4. With no current path the
    // lowest selected index, 1, is taken because std::set is ordered; with neither, -1 is passed
    // on to the operation.
    if (display.currentPath >= 0) {
        return display.currentPath;
    }
    return display.selectedPaths.empty() ? -1 : *display.selectedPaths.begin();
}

} // namespace

// Every command action is bound to its method first; the arrangement actions come from a scan of
// the action table, and their page buttons are gathered during that scan because the placement
// panel is built with them.
PathsController::PathsController(EditorContext& context, TransformController& transform)
    : Controller(context), transform_(transform) {
    handle(ActionId::unDE09_so, [this] { autoWeld(); });
    handle(ActionId::unTR03_Ts, [this] { selectAllPaths(); });
    handle(ActionId::unTR04_Is, [this] { invertSelection(); });
    handle(ActionId::unTR05_re, [this] { reselect(); });
    handle(ActionId::unED03_co, [this] { cut(); });
    handle(ActionId::unED04_cp, [this] { copy(); });
    handle(ActionId::unED05_cl, [this] { paste(); });
    handle(ActionId::unED08_su, [this] { deletePoints(); });
    handle(ActionId::unDE11_co, [this] { coordinate(); });
    handle(ActionId::unDE10_aj, [this] { adjust(paths::AdjustAxes::Horizontal); });
    handle(ActionId::unDE11_aj, [this] { adjust(paths::AdjustAxes::Both); });
    handle(ActionId::unDE12_aj, [this] { adjust(paths::AdjustAxes::Vertical); });
    std::vector<QAction*> pageButtons;
    for (const ActionSpec& spec : ActionTable()) {
        if (isArrangement(spec)) {
            // Each of a pair runs the command: the page's button and its menu entry.
            handle(spec.id, [this, group = spec.group] { arrange(group); });
            // Only the entries whose name starts with "yn" are the page's buttons given to the
            // placement panel; the menu entries share the handler but stay out of the panel.
            if (spec.name.starts_with("yn")) {
                pageButtons.push_back(action(spec.id));
            }
        }
    }
    handle(ActionId::unAF11, [this] { showPlacement(); });
    handle(ActionId::unPOS01, [this] { applyPlacement(); });
    handle(ActionId::unTF01_sh, [this] { mirrorJoined(paths::Axis::Horizontal); });
    handle(ActionId::unTF02_sv, [this] { mirrorJoined(paths::Axis::Vertical); });
    handle(ActionId::unTF03_sh, [this] { mirrorCopies(paths::Axis::Horizontal); });
    handle(ActionId::unTF04_sv, [this] { mirrorCopies(paths::Axis::Vertical); });
    handle(ActionId::unTX01_ti, [this] { reverse(); });

    // The panel is added to the opALE2 layer page; its two fields keep their keystrokes, and
    // Return in either triggers the same "Appliquer" action as the button.
    QWidget* page = context.layerPage(LayerPage::opALE2);
    placement_ = new PointPlacementPanel(pageButtons, action(ActionId::unPOS01), page);
    page->layout()->addWidget(placement_);
    for (QLineEdit* field : {placement_->xField(), placement_->yField()}) {
        context.keepKeysIn(field);
        connect(field, &QLineEdit::returnPressed, action(ActionId::unPOS01), &QAction::trigger);
    }

    // A new drawing gets its mouse-release hook; after every refresh the selection is noted and
    // the placement fields show the new position, and switching drawings refreshes the fields too.
    connect(&context, &EditorContext::drawingCreated, this, &PathsController::attach);
    connect(&context, &EditorContext::afterRefresh, this, [this](TFEV* drawing) {
        observeSelection(drawing);
        showPlacementPosition();
    });
    connect(&context, &EditorContext::activeDrawingChanged, this, [this] { showPlacementPosition(); });
    connect(&context, &EditorContext::languageApplied, this, &PathsController::applyLanguage);
    // Run once here so the page buttons have captions before any languageApplied signal arrives.
    applyLanguage();
}

void PathsController::applyLanguage() {
    // The page's buttons are not translated with the other actions: they
    // take the captions of their menu entries.
    for (const ActionSpec& spec : ActionTable()) {
        if (isArrangement(spec) && spec.name.starts_with("yn")) {
            // The caption and the tooltip are both the menu entry's text for spec.tag.
            action(spec.id)->setText(context().text(spec.tag));
            action(spec.id)->setToolTip(context().text(spec.tag));
        }
    }
}

void PathsController::attach(TFEV* drawing) {
    // The selection a click made is noted once every handler of the release has run.
    QPointer<TFEV> watched(drawing);
    connect(drawing->image(), &DrawingImage::mouseReleased, this, [this, watched] {
        // A zero-delay timer waits until control returns to the event loop, after the release's
        // other handlers have changed the selection; the QPointer turns the call into nothing if
        // the drawing was destroyed meanwhile.
        QTimer::singleShot(0, this, [this, watched] {
            if (watched) {
                observeSelection(watched);
                showPlacementPosition();
            }
        });
    });
    // Drops the drawing's memory so the map never keeps a key for a destroyed drawing; the pointer
    // is used only as that key.
    connect(drawing, &QObject::destroyed, this, [this, drawing] { selections_.erase(drawing); });
}

void PathsController::observeSelection(TFEV* drawing) {
    if (drawing != nullptr) {
        // operator[] creates the drawing's memory the first time it is seen.
        selections_[drawing].observe(SelectionOf(drawing->display()));
    }
}

// Returns false when there is no active drawing, no usable layer or a failed result, and then
// changes no state. The selection is noted before run, so reselect can return to what was chosen
// before the command. Weld, cut and delete pass renumbers as true.
bool PathsController::edit(const Edit& run, bool renumbers) {
    TFEV* drawing = context().activeDrawing();
    drawing::Tracet* paths = drawing != nullptr ? currentPaths(*drawing) : nullptr;
    if (paths == nullptr) {
        return false;
    }
    observeSelection(drawing);
    const EditResult result = run(*drawing, *paths);
    if (!result.ok()) {
        return false; // the command stops, nothing changed
    }
    if (renumbers) {
        forgetIndices(*drawing);
    }
    context().refreshAfterCommand(result.operation);
    return true;
}

void PathsController::autoWeld() {
    TFEV* drawing = context().activeDrawing();
    drawing::Tracet* paths = drawing != nullptr ? currentPaths(*drawing) : nullptr;
    if (paths == nullptr) {
        return;
    }
    render::DisplayState& display = drawing->display();
    const paths::AutoWeldPlan plan =
        paths::PlanAutoWeld(*paths, context().preferences().weldPrecision(), display.selectedAnchors);
    // The plan is built from the preference's weld precision and the selected anchors; when it is
    // empty the user is told so and nothing changes.
    if (plan.empty()) {
        Inform(context(), context().text(kNoWeldEntry).toStdString());
        return;
    }
    // The ends to weld are shown while the question waits.
    const int markers = display.markerMode;
    display.weldMarks = plan.marks;
    display.markerMode = kWeldPreviewMarkers;
    drawing->redraw();
    const bool yes = AskYesNo(context(), paths::AutoWeldQuestionText(context().lang().strings, plan));
    display.weldMarks.clear();
    display.markerMode = markers;
    if (!yes) {
        drawing->redraw();
        return;
    }
    // The lambda runs within edit, while plan is still in scope, so capturing it by reference is
    // enough.
    edit(
        [&plan](TFEV& d, drawing::Tracet& t) {
            paths::ApplyAutoWeld(t, plan, d.document().view);
            return EditResult::Done(paths::op::kWeld);
        },
        true);
    Inform(context(), context().text(kWeldDoneEntry).toStdString());
}

void PathsController::selectAllPaths() {
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    // The selection before the command is noted, so reselect can get back to it; this command
    // needs no usable layer.
    observeSelection(drawing);
    drawing->tools().selectAllPaths();
    chooseSelectionTool(false);
    context().refreshAfterCommand();
}

void PathsController::invertSelection() {
    TFEV* drawing = context().activeDrawing();
    drawing::Tracet* paths = drawing != nullptr ? currentPaths(*drawing) : nullptr;
    if (paths == nullptr) {
        return;
    }
    observeSelection(drawing);
    // The inverse is computed over the layer's paths; the point tool is chosen when the inverse
    // has anchors, otherwise the trace tool.
    const Selection inverted = InvertedSelection(*paths, SelectionOf(drawing->display()));
    ShowSelection(drawing->display(), inverted);
    chooseSelectionTool(!inverted.anchors.empty());
    context().refreshAfterCommand();
}

void PathsController::reselect() {
    TFEV* drawing = context().activeDrawing();
    drawing::Tracet* paths = drawing != nullptr ? currentPaths(*drawing) : nullptr;
    if (paths == nullptr) {
        return;
    }
    const Selection current = SelectionOf(drawing->display());
    SelectionMemory& memory = selections_[drawing];
    // The current selection is noted first, so the memory can tell it apart from the one to go
    // back to; with no earlier selection, nothing changes.
    memory.observe(current);
    const std::optional<Selection> previous = memory.reselect(*paths, current);
    if (!previous) {
        return;
    }
    ShowSelection(drawing->display(), *previous);
    chooseSelectionTool(!previous->anchors.empty());
    context().refreshAfterCommand();
}

void PathsController::copy() {
    // Copying leaves the paths as they are, hence renumbers is false; on failure text stays empty
    // and the clipboard keeps its contents.
    std::string text;
    edit(
        [&text](TFEV& d, drawing::Tracet& t) {
            return paths::CopySelection(t, d.display().selectedPaths, d.display().selectedAnchors, text);
        },
        false);
    if (!text.empty()) {
        PutPathsOnClipboard(text);
    }
}

void PathsController::cut() {
    // Cutting removes paths, so index-based state is cleared; the clipboard changes only when text
    // was produced.
    std::string text;
    edit(
        [&text](TFEV& d, drawing::Tracet& t) {
            return paths::CutSelection(t, d.display().selectedPaths, d.display().selectedAnchors,
                                       d.document().view, text);
        },
        true);
    if (!text.empty()) {
        PutPathsOnClipboard(text);
    }
}

void PathsController::paste() {
    const std::optional<std::string> text = PathsOnClipboard();
    if (!text) {
        return;
    }
    // Taken before edit: done can be true only when edit found this drawing active, so it is not
    // null below.
    TFEV* drawing = context().activeDrawing();
    std::set<int> pasted;
    const bool done = edit(
        [&](TFEV& d, drawing::Tracet& t) {
            EditResult r = paths::PastePaths(t, *text, d.document().view, &pasted);
            if (r.ok()) {
                // The pasted paths are the selection the undo step keeps.
                ShowSelection(d.display(), {pasted, {}});
            }
            return r;
        },
        false);
    if (done) {
        // The indices PastePaths reported become the free transformation's paths.
        transform_.startFreeTransform(*drawing, pasted);
    }
}

void PathsController::deletePoints() {
    if (context().activeDrawing() == nullptr) {
        return;
    }
    edit(
        [](TFEV& d, drawing::Tracet& t) {
            const render::DisplayState& display = d.display();
            // Anchors take precedence: with anchors and whole paths both selected, only the
            // anchors are deleted.
            if (!display.selectedAnchors.empty()) {
                return paths::DeleteSelectedPoints(t, display.selectedAnchors, d.document().view);
            }
            // Paths selected as a whole go with their points.
            if (display.selectedPaths.empty()) {
                return EditResult::Failed("Aucun point n'est sélectionné.");
            }
            // Deleting from the highest index down, 5 then 2 for {2, 5}, means that if a deletion
            // moves later paths down, the indices still waiting are not affected.
            for (auto p = display.selectedPaths.rbegin(); p != display.selectedPaths.rend(); ++p) {
                paths::DeletePath(t, *p);
            }
            return EditResult::Done(paths::op::kDelete);
        },
        true);
    // Tool buttons are unchecked after the command whether or not the deletion succeeded.
    releaseTool();
}

void PathsController::coordinate() {
    edit(
        [](TFEV& d, drawing::Tracet& t) {
            return paths::CoordinatePoints(t, d.display().selectedAnchors, d.document().view);
        },
        false);
}

void PathsController::adjust(paths::AdjustAxes axes) {
    edit(
        [axes](TFEV& d, drawing::Tracet& t) {
            // The grid's lines: every main distance, or every subdivision when
            // the secondary grid is on, through the centre of the picture.
            const render::GridSettings& grid = d.display().grid;
            // With distance 40, secondary grid on and 4 subdivisions the step is 10; with the
            // secondary grid off or 0 subdivisions it is 40. The cast keeps fractions: 40 with 3
            // subdivisions gives 13.33, not 13.
            const double step = grid.secondary && grid.subdivisions > 0
                                    ? static_cast<double>(grid.distance) / grid.subdivisions
                                    : grid.distance;
            const drawing::ViewTransform& view = d.document().view;
            // The picture's centre in screen pixels is turned into model coordinates through the
            // view, so the lines pass through it whatever the zoom.
            const drawing::PointF origin = view.toModel({d.picture().width() / 2, d.picture().height() / 2});
            return paths::AdjustPoints(t, d.display().selectedAnchors, axes, step, view, origin);
        },
        false);
}

void PathsController::arrange(int group) {
    edit(
        [group](TFEV& d, drawing::Tracet& t) {
            // The group of the triggering action is passed through unchanged and selects the
            // arrangement.
            return paths::ArrangePoints(t, d.display().selectedAnchors, group, d.document().view);
        },
        false);
}

void PathsController::mirrorJoined(paths::Axis axis) {
    edit(
        [axis](TFEV& d, drawing::Tracet& t) {
            // Acts on one path, chosen by pathToTransform, while mirrorCopies below acts on every
            // selected path.
            return paths::MirrorJoined(t, pathToTransform(d.display()), axis, d.document().view);
        },
        false);
}

void PathsController::mirrorCopies(paths::Axis axis) {
    edit(
        [axis](TFEV& d, drawing::Tracet& t) {
            return paths::MirrorCopies(t, d.display().selectedPaths, axis, d.document().view);
        },
        false);
}

void PathsController::reverse() {
    edit(
        [](TFEV& d, drawing::Tracet& t) {
            render::DisplayState& display = d.display();
            // The selected paths, or the current path when none is selected. The result is Done as
            // soon as any one reversal succeeds and stays Failed only when none did.
            std::set<int> which = display.selectedPaths;
            if (which.empty() && display.currentPath >= 0) {
                which.insert(display.currentPath);
            }
            EditResult result = EditResult::Failed("Aucun tracé n'est sélectionné.");
            for (const int p : which) {
                if (paths::ReverseDirection(t, p).ok()) {
                    result = EditResult::Done(paths::op::kReverse);
                }
            }
            // The anchors run the other way: their entries changed.
            if (result.ok()) {
                display.selectedAnchors.clear();
                display.currentPoint = -1;
            }
            return result;
        },
        false);
}

void PathsController::showPlacement() {
    // The fields are filled on showing the page, so they do not wait for the next refresh.
    context().showLayerPage(LayerPage::opALE2);
    showPlacementPosition();
}

void PathsController::showPlacementPosition() {
    TFEV* drawing = context().activeDrawing();
    drawing::Tracet* paths = drawing != nullptr ? currentPaths(*drawing) : nullptr;
    std::optional<drawing::PointF> at;
    // With no active drawing or no usable layer, both fields get nullopt.
    if (paths != nullptr) {
        at = paths::PlacementPosition(*paths, drawing->display().selectedAnchors, drawing->document().view);
    }
    placement_->showPosition(at ? std::optional(at->x) : std::nullopt,
                             at ? std::optional(at->y) : std::nullopt);
}

void PathsController::applyPlacement() {
    // Both fields are parsed before the edit runs; the lambda reads the target by reference during
    // edit.
    const paths::PlacementTarget target{paths::ParsePosition(placement_->xField()->text().toStdString()),
                                        paths::ParsePosition(placement_->yField()->text().toStdString())};
    edit(
        [&target](TFEV& d, drawing::Tracet& t) {
            return paths::PlacePoints(t, d.display().selectedAnchors, target, d.document().view);
        },
        false);
}

void PathsController::chooseSelectionTool(bool points) {
    // Through the button, so that the tool's need is checked and the other tools are released.
    action(points ? ActionId::unDE01_se : ActionId::unDE02_se)->setChecked(true);
}

void PathsController::releaseTool() {
    for (const ActionSpec& spec : ActionTable()) {
        // Only checked tool actions that sit on a toolbar are unchecked; tool actions with
        // ToolbarPlace::None are left alone.
        if (spec.kind == ActionKind::Tool && spec.toolbar != ToolbarPlace::None &&
            action(spec.id)->isChecked()) {
            action(spec.id)->setChecked(false);
        }
    }
}

} // namespace editor
