/*
 * Tests the undo history: registering states with their labels and selections, moving through them
 * with Undo, Redo, UndoTo and RedoTo, restoring a state into a drawing, sharing unchanged pieces
 * between states, and clearing. Most tests start from ThreeSteps, which registers three states
 * from one drawing edited between steps and keeps the text and selection each state was registered
 * from. A HistoryStep returned by a navigation call only says which state to restore; the drawing
 * changes only when that state is passed to Restore.
 */
#include "editor/core/history/undo_history.h"
#include "history_fixtures.h"

#include "drawing/layer_settings.h"

#include <gtest/gtest.h>

using namespace editor;
using editor::testing::DrawingText;
using editor::testing::OperationNames;
using editor::testing::SmallDrawing;

namespace {

// Copies a label deque into a vector so EXPECT_EQ can compare it with a vector literal.
std::vector<std::string> labels(const std::deque<std::string>& list) {
    return {list.begin(), list.end()};
}

// A history of three steps: the start (1), a point moved (36), a handle moved
// (45). drawings[k] is the drawing state k was registered from.
struct ThreeSteps {
    // Built on the fixture names, so only operations 1, 36, 45, 58 and 64 get labels.
    UndoHistory history{OperationNames()};
    drawing::DrawingDocument document = SmallDrawing();
    std::vector<std::string> drawings;
    std::vector<SelectionState> selections;

    // Each step moves one point and registers a different selection, so states 0, 1 and 2 differ
    // in both text and selection.
    ThreeSteps() {
        step(1, {});
        document.doc.layers[1].paths[0].modelPoints[4] = {7.5, 8.25};
        step(36, {{0}, {{0, 4}}});
        document.doc.layers[0].paths[2].modelPoints[0] = {-3, 2};
        step(45, {{2}, {{2, 0}, {2, 1}}});
    }
    // The expected text is taken from the same drawing right after Register, so drawings[k] is
    // what state k must read back as.
    void step(int n, SelectionState selection) {
        history.Register(n, document, selection);
        drawings.push_back(DrawingText(document));
        selections.push_back(selection);
    }
    // Runs a list choice and restores what it asks for.
    HistoryStep choose(HistoryStep step) {
        // A step that asks for no restore leaves the drawing and the last restored selection as
        // they were.
        if (step.restore) {
            restoredSelection = history.Restore(step.state, document);
        }
        return step;
    }
    SelectionState restoredSelection;
};

} // namespace

TEST(UndoHistory, RegisterKeepsStatesLabelsAndButtons) {
    ThreeSteps t;
    // Three registrations leave state 2 current; the undo labels run newest first.
    EXPECT_EQ(t.history.current(), 2);
    EXPECT_EQ(t.history.stateCount(), 3);
    EXPECT_EQ(
        labels(t.history.undoLabels()),
        (std::vector<std::string>{"déplacement d'une poignée", "déplacement de points", "initialisation"}));
    EXPECT_TRUE(t.history.redoLabels().empty());
    EXPECT_TRUE(t.history.undoEnabled());
    EXPECT_FALSE(t.history.redoEnabled());
    // After these registrations the history reports itself modified.
    EXPECT_TRUE(t.history.modified());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(t.history.StateText(k), t.drawings[k]) << k;
        EXPECT_EQ(t.history.selection(k), t.selections[k]) << k;
    }
}

TEST(UndoHistory, TheFirstStepLeavesUndoGreyed) {
    UndoHistory history(OperationNames());
    // A single registered state has nothing before it, so undo stays greyed.
    history.Register(1, SmallDrawing(), {});
    EXPECT_EQ(history.current(), 0);
    EXPECT_FALSE(history.undoEnabled());
    EXPECT_FALSE(history.redoEnabled());
}

TEST(UndoHistory, UndoEntryZeroThenRedoEntryZero) {
    ThreeSteps t;
    // Undo from state 2 asks for state 1; its label moves from the head of the undo list to the
    // redo list.
    const HistoryStep undo = t.choose(t.history.Undo());
    EXPECT_TRUE(undo.restore);
    EXPECT_EQ(undo.state, 1);
    EXPECT_EQ(t.history.current(), 1);
    EXPECT_EQ(labels(t.history.undoLabels()),
              (std::vector<std::string>{"déplacement de points", "initialisation"}));
    EXPECT_EQ(labels(t.history.redoLabels()), (std::vector<std::string>{"déplacement d'une poignée"}));
    EXPECT_TRUE(t.history.redoEnabled());
    EXPECT_TRUE(t.history.undoEnabled());
    EXPECT_EQ(DrawingText(t.document), t.drawings[1]);
    EXPECT_EQ(t.restoredSelection, t.selections[1]);

    // Redo from state 1 asks for state 2 and moves the label back, leaving the redo list empty.
    const HistoryStep redo = t.choose(t.history.Redo());
    EXPECT_TRUE(redo.restore);
    EXPECT_EQ(redo.state, 2);
    EXPECT_EQ(
        labels(t.history.undoLabels()),
        (std::vector<std::string>{"déplacement d'une poignée", "déplacement de points", "initialisation"}));
    EXPECT_TRUE(t.history.redoLabels().empty());
    EXPECT_FALSE(t.history.redoEnabled());
    EXPECT_EQ(DrawingText(t.document), t.drawings[2]);
    EXPECT_EQ(t.restoredSelection, t.selections[2]);

    // Nothing left to redo: the choice does nothing.
    EXPECT_FALSE(t.history.Redo().restore);
    // A redo with nothing to redo returns a step without restore and leaves state 2 current.
    EXPECT_EQ(t.history.current(), 2);
}

TEST(UndoHistory, RedoAnEntryFurtherDownMovesThatManyLabels) {
    ThreeSteps t;
    // From state 2, undo entry 1 (the second, counting from the newest) goes down two steps to
    // state 0; the redo list then holds both labels, nearest first.
    t.choose(t.history.UndoTo(1));
    EXPECT_EQ(t.history.current(), 0);
    EXPECT_EQ(labels(t.history.redoLabels()),
              (std::vector<std::string>{"déplacement de points", "déplacement d'une poignée"}));
    // Redo entry 1 likewise goes up two steps, from state 0 to state 2, and all three labels
    // return to the undo list.
    const HistoryStep redo = t.choose(t.history.RedoTo(1));
    EXPECT_EQ(redo.state, 2);
    EXPECT_EQ(t.history.undoLabels().size(), 3u);
    EXPECT_EQ(DrawingText(t.document), t.drawings[2]);
}

TEST(UndoHistory, RegisteringAfterAnUndoDropsTheRedoBranch) {
    ThreeSteps t;
    t.choose(t.history.Undo());
    // A point moved after undoing to state 1.
    t.document.doc.layers[0].paths[0].modelPoints[1] = {1, 1};
    t.history.Register(36, t.document, {});
    // The new registration becomes state 2 in place of the old one, so the count stays 3 and
    // nothing is left to redo.
    EXPECT_EQ(t.history.current(), 2);
    EXPECT_EQ(t.history.stateCount(), 3);
    EXPECT_TRUE(t.history.redoLabels().empty());
    EXPECT_FALSE(t.history.redoEnabled());
    EXPECT_EQ(labels(t.history.undoLabels()),
              (std::vector<std::string>{"déplacement de points", "déplacement de points", "initialisation"}));
    EXPECT_EQ(t.history.StateText(2), DrawingText(t.document));
    // The new state 2 holds the new drawing, not the one it replaced.
    EXPECT_NE(t.history.StateText(2), t.drawings[2]);
}

TEST(UndoHistory, TheOldestEntryUndoesAllButTheFirstState) {
    ThreeSteps t;
    // The oldest entry carries the first state's own label; choosing it goes down to state 0 and
    // no further, and that label stays in the undo list.
    const HistoryStep step = t.choose(t.history.UndoTo(2));
    EXPECT_TRUE(step.choiceChanged);
    EXPECT_EQ(step.state, 0);
    EXPECT_EQ(labels(t.history.undoLabels()), (std::vector<std::string>{"initialisation"}));
    EXPECT_EQ(t.history.redoLabels().size(), 2u);
    EXPECT_FALSE(t.history.undoEnabled());
    EXPECT_TRUE(t.history.redoEnabled());
    EXPECT_EQ(DrawingText(t.document), t.drawings[0]);

    // With only the first state left, undo does nothing.
    const HistoryStep again = t.history.Undo();
    // At state 0 Undo returns a step without restore and the current state stays 0.
    EXPECT_FALSE(again.restore);
    EXPECT_EQ(t.history.current(), 0);
}

TEST(UndoHistory, ANumberWithoutLabelRecordsAStateOnly) {
    UndoHistory history(OperationNames());
    drawing::DrawingDocument d = SmallDrawing();
    history.Register(1, d, {});
    d.doc.layers[0].paths[0].closed = 1;
    history.Register(46, d, {}); // no label in these names
    // The unlabelled step still becomes the current state and enables undo, though the undo list
    // gains no label.
    EXPECT_EQ(history.current(), 1);
    EXPECT_EQ(history.stateCount(), 2);
    EXPECT_EQ(labels(history.undoLabels()), (std::vector<std::string>{"initialisation"}));
    EXPECT_EQ(history.StateText(1), DrawingText(d));
    EXPECT_TRUE(history.undoEnabled());
}

TEST(UndoHistory, RestoreGivesBackTextSelectionAndCurrentLayer) {
    UndoHistory history(OperationNames());
    drawing::DrawingDocument d = SmallDrawing();
    // A layer offset left by opening a file does not move the points again.
    d.doc.layers[0].s[drawing::kLayerOffset] = "5,000\xA7-2,000";
    // The selection and current layer 0 are what state 0 must give back.
    d.setCurrentLayer(0);
    const SelectionState selection{{1, 2}, {{1, 1}, {2, 7}}};
    history.Register(1, d, selection);
    const std::string first = DrawingText(d);

    // Changes of current layer, a name, a setting, a click and the path count, all registered
    // together as state 1.
    d.setCurrentLayer(1);
    d.renameLayer(1, "Chef");
    d.settings[0][drawing::kVisible] = "0";
    d.clicks[0].push_back({3, 0, 1.5, 2.5, "", 65280, {}, {}});
    d.doc.layers[1].paths.erase(d.doc.layers[1].paths.begin());
    history.Register(36, d, {});

    const HistoryStep step = history.Undo();
    ASSERT_TRUE(step.restore);
    // Modified is cleared before Restore so the last check shows that restoring sets it again.
    history.setModified(false);
    // Restoring state 0 must undo every change above: text, selection, current layer, visibility,
    // the name SmallDrawing gave layer 1, the clicks and the three paths.
    const SelectionState back = history.Restore(step.state, d);
    EXPECT_EQ(DrawingText(d), first);
    EXPECT_EQ(back, selection);
    EXPECT_EQ(d.currentLayer(), 0);
    EXPECT_EQ(d.settings[0][drawing::kVisible], "1");
    EXPECT_EQ(d.settings[1][drawing::kName], "Calque 2");
    EXPECT_TRUE(d.clicks[0].empty());
    EXPECT_EQ(d.doc.layers[1].paths.size(), 3u);
    // Point 1 is the middle point of MakePath(100, 50)'s first anchor, (100 + 0, 50 − 0); it comes
    // back there in both model and screen form, so the layer offset is not applied again.
    EXPECT_EQ(d.doc.layers[0].paths[0].modelPoints[1], (drawing::PointF{100, 50}));
    EXPECT_EQ(d.doc.layers[0].paths[0].screenPoints[1], (drawing::PointI{100, 50}));
    EXPECT_TRUE(history.modified());
}

TEST(UndoHistory, RestoreKeepsUnchangedLayersAndReadsTheOthers) {
    UndoHistory history(OperationNames());
    drawing::DrawingDocument d = SmallDrawing();
    // 100/3 carries more digits than the written text keeps, so finding it unchanged after Restore
    // shows layer 0 was not read back from text; the run-time text checks the same.
    d.doc.layers[0].paths[0].modelPoints[1] = {100.0 / 3, 50};
    d.doc.layers[0].runtimeText = "tableau du calque";
    history.Register(1, d, {});
    const std::string first = DrawingText(d);
    d.doc.layers[1].paths[0].modelPoints[1] = {200.0 / 3, 9};
    history.Register(36, d, {});

    history.Restore(history.Undo().state, d);
    EXPECT_EQ(DrawingText(d), first);
    // Layer 0 was not read again: its digits beyond the written ones and its
    // run-time data are still there.
    EXPECT_EQ(d.doc.layers[0].paths[0].modelPoints[1], (drawing::PointF{100.0 / 3, 50}));
    EXPECT_EQ(d.doc.layers[0].runtimeText, "tableau du calque");
    // Layer 1 did change, so it is read back: the first path of layer 1 starts at (100, 50 + 30) =
    // (100, 80).
    EXPECT_EQ(d.doc.layers[1].paths[0].modelPoints[1], (drawing::PointF{100, 80}));
}

TEST(UndoHistory, RestoreReadsBackLayersEditedSinceTheLastStep) {
    UndoHistory history(OperationNames());
    drawing::DrawingDocument d = SmallDrawing();
    history.Register(1, d, {});
    const std::string first = DrawingText(d);
    d.doc.layers[0].paths[0].modelPoints[1].x += 4;
    history.Register(36, d, {});
    // A change not registered (a drag under way) in the other layer and in the document strings.
    d.doc.layers[1].paths[2].modelPoints[1].y -= 4;
    // The unregistered edits also touch a layer name and a document string.
    d.settings[1][drawing::kName] = "Chef";
    d.doc.strings[2] = "Texte deux";

    // Undo must read back layer 1 and the document strings even though no state saw these edits;
    // redo then gives back state 1's text exactly.
    history.Restore(history.Undo().state, d);
    EXPECT_EQ(DrawingText(d), first);
    history.Restore(history.Redo().state, d);
    EXPECT_EQ(DrawingText(d), history.StateText(1));
}

TEST(UndoHistory, AStateThatDoesNotReadBackLeavesTheDrawingAsFarAsRebuilt) {
    UndoHistory history(OperationNames());
    drawing::DrawingDocument d = SmallDrawing();
    // Separators in a name break the file form of the second layer.
    d.settings[1][drawing::kName] = "Chef\xA4x>y";
    // A closed path in the layer whose name breaks the file form.
    d.doc.layers[1].paths[0].closed = 1;
    history.Register(1, d, {});
    d.doc.layers[0].paths[0].modelPoints[1].x += 4;
    d.doc.layers[1].paths[0].modelPoints[1].x += 4;
    history.Register(36, d, {});

    // Restoring state 0 fails on layer 1, yet layer 0 comes back and settings and clicks stay one
    // per layer.
    history.Restore(history.Undo().state, d);
    ASSERT_GE(d.layerCount(), 1);
    EXPECT_EQ(d.doc.layers[0].paths[0].modelPoints[1], (drawing::PointF{100, 50}));
    EXPECT_EQ(d.settings.size(), d.doc.layers.size());
    EXPECT_EQ(d.clicks.size(), d.doc.layers.size());
    // The history goes on from the drawing as it stands.
    history.Register(36, d, {});
    // Registering from the partly restored drawing makes the new state 1 hold the drawing's
    // current text.
    EXPECT_EQ(history.StateText(1), DrawingText(d));
}

TEST(UndoHistory, StatesShareWhatDidNotChange) {
    UndoHistory history(OperationNames());
    drawing::DrawingDocument d = SmallDrawing();
    history.Register(1, d, {});
    // One x coordinate changed, in layer 1's third path only.
    d.doc.layers[1].paths[2].modelPoints[4].x += 1;
    history.Register(36, d, {});

    // The untouched layer 0 is the same shared object in both states.
    EXPECT_EQ(history.layerText(0, 0), history.layerText(1, 0));
    const LayerText& before = *history.layerText(0, 1);
    const LayerText& after = *history.layerText(1, 1);
    // Layer 1 is a new object, yet its head and first two path texts are shared; only the edited
    // third path's text differs.
    EXPECT_NE(&before, &after);
    EXPECT_EQ(before.head, after.head);
    EXPECT_EQ(before.paths[0], after.paths[0]);
    EXPECT_EQ(before.paths[1], after.paths[1]);
    EXPECT_NE(*before.paths[2], *after.paths[2]);
    // The document strings did not change and are shared between the states.
    EXPECT_EQ(history.documentStrings(0), history.documentStrings(1));

    // Undoing and registering the same drawing again shares the first state's pieces.
    history.Restore(history.Undo().state, d);
    history.Register(36, d, {});
    // The drawing restored to state 0 and registered again ends up holding state 0's layer 1
    // object itself.
    EXPECT_EQ(history.layerText(1, 1), history.layerText(0, 1));
}

TEST(UndoHistory, ClearEmptiesListsAndGreysButtons) {
    ThreeSteps t;
    t.choose(t.history.Undo());
    // Clear after an undo drops every state: the current index becomes -1, both lists empty and
    // both buttons grey.
    t.history.Clear();
    EXPECT_EQ(t.history.current(), -1);
    EXPECT_EQ(t.history.stateCount(), 0);
    EXPECT_TRUE(t.history.undoLabels().empty());
    EXPECT_TRUE(t.history.redoLabels().empty());
    EXPECT_FALSE(t.history.undoEnabled());
    EXPECT_FALSE(t.history.redoEnabled());
}
