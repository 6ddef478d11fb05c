#pragma once
// The undo history of one drawing window.
//
// Every change to the drawing is recorded as a state: the drawing's whole file
// form (the current layer's number in document string [0]) and the point
// selection. Undoing or redoing any number of steps reloads a stored state.
// States share their unchanged pieces: a state holds its layers' texts by
// shared pointer and each layer its paths' texts, so memory grows with what
// changed, while StateText(k) still gives the full text.
//
// How the window drives it:
// - after every change: Register(n, document, selection), n the operation
//   number (its label from LangOpNames goes to the top of the undo list; a
//   number without label records a state and adds no label);
// - choosing entry i of the "Annuler..." list: step = UndoTo(i); of the
//   "Refaire..." list: step = RedoTo(i); the buttons are entry 0 (Undo(),
//   Redo()). When step.restore is set, call Restore(step.state, document,
//   options) and put the returned selection back into the display state, then
//   redraw the window and the layer rows;
// - show undoLabels() (newest first) and redoLabels() (next to redo first) in
//   the two lists, and grey the buttons from undoEnabled() / redoEnabled();
// - closing the window: Clear().

#include "common/lang/lang_table.h"
#include "drawing/drawing_document.h"
#include "editor/core/history/drawing_text_cache.h"
#include "editor/core/history/selection_state.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace editor {

// What a list choice asks of the window.
struct HistoryStep {
    bool restore = false; // reload state `state`
    int state = -1;
    bool choiceChanged =
        false; // the oldest undo entry was taken for the one before: clear the list's selection
};

struct RestoreOptions {
    drawing::LayerPreferences preferences;
    // Whether a background image still exists; a vanished one is cleared, as
    // when a drawing is loaded. Empty: checked on disk.
    std::function<bool(const std::string&)> fileExists;
};

class UndoHistory {
public:
    explicit UndoHistory(common::LangOpNames names = {}, char decimalSeparator = ',');

    // The labels of operations registered from now on (a language switch).
    void setOperationNames(common::LangOpNames names) { names_ = std::move(names); }

    // Records a new step with operation number n: the drawing's text and the
    // selection become state k + 1; the redo branch is dropped.
    void Register(int n, const drawing::DrawingDocument& document, const SelectionState& selection);

    // Undo to entry i of the undo list (0 = most recent); the first state is
    // never undone.
    HistoryStep UndoTo(int i);
    // Redo to entry i of the redo list (0 = next).
    HistoryStep RedoTo(int i);
    HistoryStep Undo() { return UndoTo(0); }
    HistoryStep Redo() { return RedoTo(0); }

    // Rebuilds the drawing from state `state` (its layers, the current layer
    // the one stored, the layers' settings from the stored ones), sets the
    // modified flag and returns the state's selection. Layers whose text is
    // already the state's are kept as they are (with the renderer's pictures);
    // the others are read from the state's text, as loading a drawing does. A
    // text that fails to read leaves the drawing as far as it was rebuilt.
    SelectionState Restore(int state, drawing::DrawingDocument& document, const RestoreOptions& options = {});

    // Empties the history (the window closes).
    void Clear();

    int current() const { return k_; }
    int stateCount() const { return static_cast<int>(states_.size()); }
    const std::deque<std::string>& undoLabels() const { return undoLabels_; }
    const std::deque<std::string>& redoLabels() const { return redoLabels_; }
    bool undoEnabled() const { return undoEnabled_; }
    bool redoEnabled() const { return redoEnabled_; }
    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // The full document text of a state, as WriteDocumentText writes the
    // drawing it was registered from.
    std::string StateText(int state) const;
    const SelectionState& selection(int state) const { return states_.at(state).selection; }
    // A state's pieces, shared with the states where they did not change.
    const SharedLayerText& layerText(int state, int layer) const {
        return states_.at(state).layers.at(layer);
    }
    const SharedText& documentStrings(int state) const { return states_.at(state).documentStrings; }

private:
    struct State {
        std::vector<SharedLayerText> layers;
        SharedText documentStrings;
        SelectionState selection;
    };

    // After a change or a restore: the undo button comes back once k > 0.
    void refresh();

    common::LangOpNames names_;
    char decimalSeparator_;
    DrawingTextCache cache_;
    std::vector<State> states_;
    int k_ = -1;
    std::deque<std::string> undoLabels_;
    std::deque<std::string> redoLabels_;
    bool undoEnabled_ = false;
    bool redoEnabled_ = false;
    bool modified_ = false;
};

} // namespace editor
