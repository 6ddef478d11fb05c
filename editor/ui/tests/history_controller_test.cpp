// The undo history on the real main window, offscreen: steps registered by
// the after-command refresh, the lists "Annuler..." and "Refaire..." and
// their buttons, the keys, several drawing windows.
#include "editor/core/history/tests/history_fixtures.h"
#include "editor/ui/tfev.h"
#include "editor/ui/tfp.h"

#include "common/testing/temp_folder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <memory>

using namespace editor;
using editor::testing::MakePath;

namespace {

using Paths = std::vector<std::vector<drawing::PointF>>;
using DrawingRedraw = EditorContext::DrawingRedraw;

// Drives the real main window offscreen through its undo history and checks what a user would see.
// Each test calls start() to get a Session, which owns a temporary base folder and a shown TFP
// window. It then makes drawings with newDrawing or ThreeEdits and ends every change with
// EditorContext::refreshAfterCommand, whose non-zero argument registers a step in the active
// drawing's history. The lists and buttons are looked up on the window at each call, so they
// reflect the latest refresh. choose() clicks a pop-up entry with the mouse and waits for the
// pop-up to close before the checks run.
struct Session {
    // Declared before window, so it is built first and destroyed last: the window is torn down
    // while its base folder still exists.
    common::TempFolder base{"tramel-history"};
    std::unique_ptr<TFP> window;

    EditorContext& context() const { return window->context(); }
    // Found by object name on each call rather than cached, so a test sees the widget the window
    // holds now; findChild gives null when no child bears that name.
    QComboBox* undoList() const { return window->findChild<QComboBox*>("tsxh_cbAnn"); }
    QComboBox* redoList() const { return window->findChild<QComboBox*>("tsxh_cbRef"); }
    QAction* undoButton() const { return window->action(ActionId::unED01_an); }
    QAction* redoButton() const { return window->action(ActionId::unED02_re); }
    TFEV* newDrawing(const char* name) const {
        TFEV* drawing = context().createDrawing(base.path() / "lesvtg" / name);
        // Step 1 records the drawing's first state, the entry the lists show as kInit, as
        // stepsShowNewestFirst traces.
        context().refreshAfterCommand(1);
        return drawing;
    }
};

std::unique_ptr<Session> start() {
    auto s = std::make_unique<Session>();
    StartOptions options;
    options.base = s->base.path();
    options.contactServers = false;
    // TFP takes the options in its constructor, so base and contactServers must be set before this
    // line; base points into the session's temporary folder.
    s->window = std::make_unique<TFP>(options);
    // A fixed size and show() lay out the toolbars and lists, which later checks need for
    // isVisible and for mouse clicks at widget coordinates.
    s->window->resize(1400, 900);
    s->window->show();
    return s;
}

// Keeps list order: for the undo list that is newest step first, for the redo list the next step
// to redo first.
QStringList entries(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts.append(list->itemText(i));
    }
    return texts;
}

// The model points of every path of the first layer.
Paths pathsOf(const TFEV* drawing) {
    Paths paths;
    // Copies each path's modelPoints by value, so a state noted earlier still compares against the
    // document after later edits change it.
    for (const drawing::Segm& path : drawing->document().doc.layers[0].paths) {
        paths.push_back(path.modelPoints);
    }
    return paths;
}

// Chooses entry `entry` in the list's pop-up with the mouse, as a user does.
void choose(QComboBox* list, int entry) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    // Polls while processing events until the pop-up view is shown, so the click below lands on a
    // laid-out cell.
    QTRY_VERIFY(view->isVisible());
    const QRect cell = view->visualRect(view->model()->index(entry, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    // Waiting for the pop-up to close lets the list finish handling the choice before the caller
    // inspects the drawing.
    QTRY_VERIFY(!view->isVisible());
}

// Step labels as the lists show them; the tests compare their order in each list.
const QString kInit = QStringLiteral("initialisation");
const QString kClose = QStringLiteral("fermeture d'un tracé");
const QString kInflexion = QStringLiteral("inflexion d'un point");
const QString kHandle = QStringLiteral("déplacement d'une poignée");

// A new drawing and three edits made on its document, each ended by the
// common refresh: a path added (46), one of its points moved with that
// anchor selected (44), a second path added with it selected (45).
// states[k] holds the paths of state k.
struct ThreeEdits {
    TFEV* drawing;
    // states[0] is the drawing as created and states[3] follows the third edit, so states[k]
    // matches history().current() == k.
    std::vector<Paths> states;
    // Parallel to states: the selected paths and anchors noted with each state, compared after an
    // undo restores one.
    std::vector<SelectionState> selections;

    // The drawing is made in the initializer so the first note() can record state 0 before any
    // edit.
    explicit ThreeEdits(const Session& s, const char* name = "dessin.vtg") : drawing(s.newDrawing(name)) {
        note();
        drawing->document().doc.layers[0].paths.push_back(MakePath(100, 80, 3));
        s.context().refreshAfterCommand(46);
        note();
        // Point 4 of path 0 is moved and that anchor selected before the refresh, so state 2
        // carries the anchor selection that aRestoredStateShowsItsSelectionAndLayer expects back
        // after an undo.
        drawing->document().doc.layers[0].paths[0].modelPoints[4] = {150.5, 60.25};
        drawing->display().selectedAnchors = {{0, 4}};
        s.context().refreshAfterCommand(44);
        note();
        drawing->document().doc.layers[0].paths.push_back(MakePath(200, 40, 2));
        // Clearing the anchors before selecting path 1 gives state 3 a selection different from
        // state 2's.
        drawing->display().selectedAnchors.clear();
        drawing->display().selectedPaths = {1};
        s.context().refreshAfterCommand(45);
        note();
    }
    // Called once before the first edit and after each refresh, so states and selections each end
    // with four entries.
    void note() {
        states.push_back(pathsOf(drawing));
        selections.push_back({drawing->display().selectedPaths, drawing->display().selectedAnchors});
    }
};

} // namespace

// Each slot starts its own Session, so no history, drawing or window carries over from one test to
// the next.
class HistoryControllerTest : public QObject {
    Q_OBJECT

private slots:
    void theListsSitInTheSecondaryToolbar() {
        auto s = start();
        auto* bar = s->window->findChild<QToolBar*>("toolBB");
        QVERIFY(s->undoList() != nullptr && s->redoList() != nullptr);
        QCOMPARE(s->undoList()->parentWidget(), bar);
        QCOMPARE(s->redoList()->parentWidget(), bar);
        QCOMPARE(s->undoList()->property("tag").toInt(), 44);
        QCOMPARE(s->redoList()->property("tag").toInt(), 45);
        // Hint from the translation pass; the same text shown while nothing is chosen.
        QCOMPARE(s->undoList()->toolTip(), QStringLiteral("Annuler..."));
        QCOMPARE(s->redoList()->toolTip(), QStringLiteral("Refaire..."));
        QCOMPARE(s->undoList()->placeholderText(), QStringLiteral("Annuler..."));
        QCOMPARE(s->redoList()->placeholderText(), QStringLiteral("Refaire..."));
        QVERIFY(s->undoButton()->isVisible());
        QCOMPARE(s->undoButton()->text(), QStringLiteral("Annuler"));
        QCOMPARE(s->redoButton()->text(), QStringLiteral("Refaire"));
        // No drawing: empty lists, both buttons greyed.
        QCOMPARE(s->undoList()->count(), 0);
        QCOMPARE(s->redoList()->count(), 0);
        QVERIFY(!s->undoButton()->isEnabled());
        QVERIFY(!s->redoButton()->isEnabled());
    }

    void stepsShowNewestFirst() {
        auto s = start();
        ThreeEdits t(*s);
        // Three steps plus the first state make four entries, newest first: step 45 lists as
        // kHandle, 44 as kInflexion, 46 as kClose and the first state as kInit.
        QCOMPARE(entries(s->undoList()), (QStringList{kHandle, kInflexion, kClose, kInit}));
        // Index -1 means no entry is chosen, which is when a QComboBox shows its placeholder text.
        QCOMPARE(s->undoList()->currentIndex(), -1);
        QCOMPARE(s->redoList()->count(), 0);
        // current() counts from 0 at the first state, so three registered steps leave it at 3.
        QCOMPARE(t.drawing->history().current(), 3);
        QVERIFY(t.drawing->isModified());
        // A refresh without a step records nothing.
        s->context().refreshAfterCommand(0);
        QCOMPARE(t.drawing->history().stateCount(), 4);
        QCOMPARE(s->undoList()->count(), 4);
    }

    void undoAndRedoThroughTheLists() {
        auto s = start();
        ThreeEdits t(*s);
        // Cleared first, so the check below proves the undo itself marks the drawing modified.
        t.drawing->setModified(false);
        // Entry 0 undoes one step, from state 3 to state 2, and kHandle moves to the redo list.
        choose(s->undoList(), 0);
        QCOMPARE(pathsOf(t.drawing), t.states[2]);
        QCOMPARE(entries(s->undoList()), (QStringList{kInflexion, kClose, kInit}));
        QCOMPARE(entries(s->redoList()), QStringList{kHandle});
        QVERIFY(t.drawing->isModified());

        // Choosing entry i undoes i+1 steps: entry 1 of {kInflexion, kClose, kInit} undoes two
        // steps, from state 2 to state 0.
        choose(s->undoList(), 1);
        QCOMPARE(pathsOf(t.drawing), t.states[0]);
        QCOMPARE(entries(s->undoList()), QStringList{kInit});
        QCOMPARE(entries(s->redoList()), (QStringList{kClose, kInflexion, kHandle}));

        // Redo entry 0 redoes one step to state 1; entry 1 of the two remaining redoes both, back
        // to state 3.
        choose(s->redoList(), 0);
        QCOMPARE(pathsOf(t.drawing), t.states[1]);
        choose(s->redoList(), 1);
        QCOMPARE(pathsOf(t.drawing), t.states[3]);
        QCOMPARE(entries(s->undoList()), (QStringList{kHandle, kInflexion, kClose, kInit}));
        QCOMPARE(s->redoList()->count(), 0);
        // The redrawn picture is the restored drawing's.
        QCOMPARE(t.drawing->document().doc.layers[0].paths[1].screenPoints.size(), std::size_t{6});
    }

    void registeringAfterAnUndoDropsTheRedoList() {
        auto s = start();
        ThreeEdits t(*s);
        // Entry 1 undoes two steps, to state 1, leaving two steps to redo.
        choose(s->undoList(), 1);
        QCOMPARE(pathsOf(t.drawing), t.states[1]);
        t.drawing->document().doc.layers[0].paths.clear();
        // A new step from state 1 drops states 2 and 3, so the history holds three states and the
        // new step lists as kHandle because 45 was used.
        s->context().refreshAfterCommand(45);
        QCOMPARE(s->redoList()->count(), 0);
        QVERIFY(!s->redoButton()->isEnabled());
        QCOMPARE(entries(s->undoList()), (QStringList{kHandle, kClose, kInit}));
        QCOMPARE(t.drawing->history().stateCount(), 3);
        // Undoing the new step goes back to state 1, not to any dropped state.
        choose(s->undoList(), 0);
        QCOMPARE(pathsOf(t.drawing), t.states[1]);
    }

    void theOldestEntryKeepsTheFirstState() {
        auto s = start();
        ThreeEdits t(*s);
        // Entry 3 is kInit; choosing it undoes all three steps down to state 0.
        choose(s->undoList(), 3);
        QCOMPARE(pathsOf(t.drawing), t.states[0]);
        QCOMPARE(t.drawing->history().current(), 0);
        QCOMPARE(entries(s->undoList()), QStringList{kInit});
        // Only the first state is left in the list, so no entry is chosen and the undo button is
        // greyed.
        QCOMPARE(s->undoList()->currentIndex(), -1);
        QVERIFY(!s->undoButton()->isEnabled());
        // The first state itself is never undone.
        choose(s->undoList(), 0);
        QCOMPARE(t.drawing->history().current(), 0);
        QCOMPARE(s->undoList()->currentIndex(), -1);
        QCOMPARE(entries(s->redoList()), (QStringList{kClose, kInflexion, kHandle}));
    }

    void theButtonsGreyAsTheHistorySays() {
        auto s = start();
        TFEV* drawing = nullptr;
        // One row per action with the expected enabled state of each button afterwards; QVERIFY2
        // prints the row's text when a check fails.
        struct Step {
            const char* what;
            std::function<void()> run;
            bool undo;
            bool redo;
        };
        // Trace: the new drawing sits at state 0; two edits reach 2; the bare refresh adds
        // nothing; undo goes to 1, a second undo to 0 greys undo; redo to 1, redo to 2 greys redo;
        // a final undo to 1 followed by step 45 drops the redo and makes a new state 2.
        const std::vector<Step> steps{
            {"new drawing", [&] { drawing = s->newDrawing("dessin.vtg"); }, false, false},
            {"first edit", [&] { s->context().refreshAfterCommand(46); }, true, false},
            {"second edit", [&] { s->context().refreshAfterCommand(44); }, true, false},
            {"refresh only", [&] { s->context().refreshAfterCommand(0); }, true, false},
            {"undo button", [&] { s->undoButton()->trigger(); }, true, true},
            {"undo button to the first state", [&] { s->undoButton()->trigger(); }, false, true},
            {"redo button", [&] { s->redoButton()->trigger(); }, true, true},
            {"redo button to the last state", [&] { s->redoButton()->trigger(); }, true, false},
            {"undo, then a new edit",
             [&] {
                 s->undoButton()->trigger();
                 s->context().refreshAfterCommand(45);
             },
             true, false},
        };
        for (const Step& step : steps) {
            step.run();
            QVERIFY2(s->undoButton()->isEnabled() == step.undo, step.what);
            QVERIFY2(s->redoButton()->isEnabled() == step.redo, step.what);
        }
        // The last row ends on the new state 2, matching the trace above.
        QCOMPARE(drawing->history().current(), 2);

        // Closing the drawing empties the lists and greys both buttons.
        drawing->setModified(false);
        // The drawing is held in a QMdiSubWindow, so closing that sub-window closes it; the checks
        // poll because closing may finish in later event-loop turns.
        qobject_cast<QMdiSubWindow*>(drawing->parentWidget())->close();
        QTRY_VERIFY(s->context().drawings().isEmpty());
        QTRY_COMPARE(s->undoList()->count(), 0);
        QCOMPARE(s->redoList()->count(), 0);
        QVERIFY(!s->undoButton()->isEnabled());
        QVERIFY(!s->redoButton()->isEnabled());
    }

    void keysUndoAndRedoFromTheDrawing() {
        auto s = start();
        // Shortcut keys reach the window's actions only while it is the active window, hence the
        // wait before any key is typed.
        s->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s->window.get()));
        ThreeEdits t(*s);
        QCOMPARE(s->undoButton()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(s->redoButton()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        // Focus is put on the drawing and polled, so the key clicks below reach the window through
        // the drawing as a user's keys would.
        t.drawing->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), t.drawing);
        // Ctrl+Z twice undoes from state 3 to state 1, then Ctrl+Q redoes to state 2.
        QTest::keyClick(t.drawing, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pathsOf(t.drawing), t.states[2]);
        QTest::keyClick(t.drawing, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pathsOf(t.drawing), t.states[1]);
        QTest::keyClick(t.drawing, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(pathsOf(t.drawing), t.states[2]);

        // Keys typed in a list stay there.
        QSignalSpy pressed(t.drawing, &TFEV::keyPressed);
        s->undoList()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), s->undoList());
        // Typed while the list has focus: the spy proves the drawing's keyPressed never fires, and
        // the document stays at state 2.
        QTest::keyClick(s->undoList(), Qt::Key_X);
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(pathsOf(t.drawing), t.states[2]);
    }

    void eachWindowKeepsItsLists() {
        auto s = start();
        ThreeEdits first(*s, "premier.vtg");
        QMdiSubWindow* firstWindow = qobject_cast<QMdiSubWindow*>(first.drawing->parentWidget());
        // The second drawing becomes active, so the lists show only its first state and undo is
        // greyed.
        TFEV* second = s->newDrawing("second.vtg");
        QCOMPARE(entries(s->undoList()), QStringList{kInit});
        QVERIFY(!s->undoButton()->isEnabled());

        // Activating the first window swaps its four entries back in: each drawing keeps its own
        // history.
        s->context().parts().mdi->setActiveSubWindow(firstWindow);
        QCOMPARE(s->context().activeDrawing(), first.drawing);
        QCOMPARE(entries(s->undoList()), (QStringList{kHandle, kInflexion, kClose, kInit}));
        QVERIFY(s->undoButton()->isEnabled());
        // Undoing in the first drawing leaves it at state 2 with one redo entry, which must
        // survive the switch below.
        choose(s->undoList(), 0);
        QCOMPARE(entries(s->redoList()), QStringList{kHandle});

        s->context().parts().mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
        QCOMPARE(entries(s->undoList()), QStringList{kInit});
        QCOMPARE(s->redoList()->count(), 0);
        QVERIFY(!s->redoButton()->isEnabled());
        // Steps go to the active window only.
        s->context().refreshAfterCommand(46);
        QCOMPARE(second->history().current(), 1);
        QCOMPARE(first.drawing->history().current(), 2);

        // Back on the first window, its redo entry is still there although the other drawing
        // gained a step meanwhile.
        s->context().parts().mdi->setActiveSubWindow(firstWindow);
        QCOMPARE(entries(s->redoList()), QStringList{kHandle});
        QVERIFY(s->redoButton()->isEnabled());
    }

    void aRestoredStateShowsItsSelectionAndLayer() {
        auto s = start();
        ThreeEdits t(*s);
        // A fourth step on a second layer, made current.
        drawing::DrawingDocument& document = t.drawing->document();
        // addLayer's result is made current, then step 45 registers state 4, which holds two
        // layers with layer 1 current.
        document.setCurrentLayer(document.addLayer({}));
        t.drawing->display().selectedPaths.clear();
        s->context().refreshAfterCommand(45);
        QCOMPARE(document.currentLayer(), 1);
        // Set after the last step, so the checks after the undo show both are reset to -1 rather
        // than kept.
        t.drawing->display().currentPath = 0;
        t.drawing->display().hoverPath = 1;

        // Entry 1 undoes two steps, from state 4 to state 2: one layer, layer 0 current, and state
        // 2's anchor selection.
        choose(s->undoList(), 1);
        QCOMPARE(document.layerCount(), 1);
        QCOMPARE(document.currentLayer(), 0);
        QCOMPARE(t.drawing->display().selectedAnchors, t.selections[2].selectedAnchors);
        QCOMPARE(t.drawing->display().selectedPaths, t.selections[2].selectedPaths);
        QCOMPARE(t.drawing->display().currentPath, -1);
        QCOMPARE(t.drawing->display().hoverPath, -1);
        // Redo entry 1 redoes both steps back to state 4, whose anchor selection was empty.
        choose(s->redoList(), 1);
        QCOMPARE(document.layerCount(), 2);
        QCOMPARE(document.currentLayer(), 1);
        QVERIFY(t.drawing->display().selectedAnchors.empty());
    }

    void listsDoNothingWhileTheWheelMovesTheDrawing() {
        auto s = start();
        ThreeEdits t(*s);
        // While the wheel moves the drawing, choosing an entry leaves the history, the document
        // and the list index as they were, and the list keeps no focus.
        s->context().setWheelMoving(true);
        choose(s->undoList(), 0);
        QCOMPARE(t.drawing->history().current(), 3);
        QCOMPARE(pathsOf(t.drawing), t.states[3]);
        QCOMPARE(s->undoList()->currentIndex(), -1);
        QVERIFY(!s->undoList()->hasFocus());
        s->context().setWheelMoving(false);
        choose(s->undoList(), 0);
        QCOMPARE(t.drawing->history().current(), 2);
    }

    void anOpenedDrawingRegistersBeforeItIsDrawn() {
        auto s = start();
        // The drawing's picture is polled below until it exists, which needs the window exposed
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(s->window.get()));
        EditorContext& context = s->context();
        TFEV* drawing = context.createDrawing(s->base.path() / "lesvtg" / "ouvert.vtg");
        QTRY_VERIFY(!drawing->picture().isNull());
        const QImage& picture = drawing->picture();
        // A path about the picture's centre, at zoom 1, through one of its anchors.
        const int cx = picture.width() / 2, cy = picture.height() / 2;
        drawing->document().doc.layers[0].paths.push_back(MakePath(cx - 40, cy, 5));
        const QPoint onPath(cx - 30, cy + 5);
        // Counts afterRefresh emissions; the second one carries the drawing as its first argument.
        QSignalSpy refreshed(&context, &EditorContext::afterRefresh);

        // Skip leaves the picture undrawn, so the pixel on the path is still white with alpha
        // masked off, while step 1 still makes the first state, current 0.
        context.refreshAfterCommand(1, DrawingRedraw::Skip);
        QCOMPARE(picture.pixel(onPath) & 0xFFFFFF, 0xFFFFFFu);
        QCOMPARE(drawing->history().current(), 0);
        // Step 58 registers a step listed as importation and redraws, so the pixel on the path is
        // now painted.
        context.refreshAfterCommand(58);
        QVERIFY((picture.pixel(onPath) & 0xFFFFFF) != 0xFFFFFFu);
        QCOMPARE(entries(s->undoList()), (QStringList{QStringLiteral("importation"), kInit}));
        // One signal per refresh, the skipped one included.
        QCOMPARE(refreshed.count(), 2);
        QCOMPARE(refreshed.at(1).at(0).value<TFEV*>(), drawing);
    }
};

// QTEST_MAIN builds the QApplication and runs every private slot of the test class in turn.
QTEST_MAIN(HistoryControllerTest)
#include "history_controller_test.moc"
