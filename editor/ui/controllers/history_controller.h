#pragma once
// The undo history of the drawing windows: the registration and the common
// refresh that end every change, the lists "Annuler..." and "Refaire..." of
// the secondary toolbar with the buttons "Annuler" and "Refaire", and the
// restoring of a stored state. Each drawing window keeps its own history;
// the lists show the active window's.

#include "editor/ui/controllers/controller.h"

class QComboBox;

namespace editor {

class HistoryController : public Controller {
    Q_OBJECT
public:
    explicit HistoryController(EditorContext& context);

private:
    using DrawingRedraw = EditorContext::DrawingRedraw;

    // The two lists, beside the buttons of the secondary toolbar.
    QComboBox* makeList(const char* name, int tag);
    void placeLists();

    // The hook that ends every command: a step when `operation` >= 1, then the refresh.
    void afterCommand(TFEV* drawing, int operation, DrawingRedraw redraw);
    void registerStep(TFEV& drawing, int operation);
    void refresh(TFEV* drawing, DrawingRedraw redraw);

    // EDIT_AnnulerListe and EDIT_RefaireListe: entry 0 is the newest step,
    // respectively the next one to redo.
    void undoToEntry(int entry);
    void redoToEntry(int entry);
    // A list choice while the wheel moves the drawing: the focus leaves the list, nothing else.
    bool setAsideWhileWheelMoves(QComboBox* list);
    void restore(TFEV& drawing, int state);

    // The labels of `drawing` in the lists (empty lists for none), no entry chosen.
    void showLists(const TFEV* drawing);
    // The buttons greyed as the drawing's history says; both greyed without a drawing.
    void showButtons(const TFEV* drawing);
    void showDrawing(const TFEV* drawing);
    // The labels of steps registered from now on, and the lists' empty texts.
    void applyLanguage();

    QComboBox* undoList_ = nullptr; // tsxh_cbAnn
    QComboBox* redoList_ = nullptr; // tsxh_cbRef
};

} // namespace editor
