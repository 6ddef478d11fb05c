// The transformation commands on the real window, offscreen: flips and
// turns of the selection, the free transformation's frame driven by the
// mouse, the typed transformation of the panel, centring, each undone.
#include "window_test_session.h"

#include "editor/core/input/tool_codes.h"
#include "editor/core/layers/layer_geometry.h"
#include "editor/core/transform/flips_turns.h"
#include "editor/core/transform/frame_drag.h"
#include "editor/core/transform/proportional_positioning.h"
#include "editor/core/transform/transform_numbers.h"
#include "editor/ui/drawing_image.h"

#include "common/widgets/lang_translate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <vector>

using namespace editor;
using drawing::PointF;

namespace {

// Operation code passed to refreshAfterCommand by keepPaths, so that paths pushed straight into
// the document are registered as one step.
constexpr int kImportStep = 58; // "importation"

// A window with one new drawing, shown at zoom 1: a screen point of the
// picture is the drawing point of the same coordinates.
struct Fixture {
    // Members are initialised in declaration order, so the session and its window exist before the
    // constructor body calls window().
    std::unique_ptr<testing::Session> session = testing::start();
    TFEV* drawing = nullptr;

    // Waits for the window to be exposed before making the drawing; if the wait times out, drawing
    // stays null.
    Fixture() {
        if (!QTest::qWaitForWindowExposed(window())) {
            return;
        }
        drawing = testing::NewDrawing(*window());
    }

    TFP* window() const { return session->window.get(); }
    EditorContext& context() const { return window()->context(); }
    QAction* action(ActionId id) const { return window()->action(id); }
    DrawingImage* image() const { return drawing->image(); }
    // The layer index must exist in the document: layer 1 is only there once a test has added a
    // second layer, as the proportional positioning test does.
    drawing::Tracet& paths(int layer = 0) const { return drawing->document().doc.layers[layer].paths; }
    // Looks up a descendant of the main window by object name; findChild gives null when no child
    // of that type has the name.
    template <typename W> W* child(const char* name) const {
        return window()->findChild<W*>(QString::fromLatin1(name));
    }

    // A closed rectangle of `layer`, handles on the anchors.
    void addRectangle(QPoint topLeft, QPoint bottomRight, int layer = 0) const {
        // Five corners, the last repeating the first, give four sides. For topLeft (0, 0) and
        // bottomRight (10, 5) the anchors run (0, 0), (10, 0), (10, 5), (0, 5), (0, 0).
        const std::vector<QPoint> corners{
            topLeft, {bottomRight.x(), topLeft.y()}, bottomRight, {topLeft.x(), bottomRight.y()}, topLeft};
        drawing::Segm path;
        for (const QPoint c : corners) {
            const PointF p{double(c.x()), double(c.y())};
            // Each anchor is stored as three equal points, its two handles lying on it, so every
            // side is a straight line.
            path.modelPoints.insert(path.modelPoints.end(), {p, p, p});
        }
        // m gets the anchor count minus one, 4 here, which matches the four zeroed segment
        // lengths, one per side.
        path.m = static_cast<int>(corners.size()) - 1;
        path.segmentLengths.assign(corners.size() - 1, 0);
        // Marked closed, as the tools leave a path once its last anchor lands back on the first.
        path.closed = 1;
        paths(layer).push_back(path);
    }
    // The paths added are registered as one imported step: undoing goes back to them.
    void keepPaths() const { context().refreshAfterCommand(kImportStep); }
    // Integer halves of the picture's size: an 801-pixel wide picture gives x = 400.
    QPoint centre() const { return {drawing->picture().width() / 2, drawing->picture().height() / 2}; }

    // The labels of the undo list, newest first, without the drawing's first
    // state and the step of its paths.
    QStringList undoLabels() const { return testing::UndoListLabels(*window(), 2); }
    QStringList labels(std::initializer_list<int> newestFirst) const {
        return testing::OperationLabels(context(), newestFirst);
    }
    // Each trigger of the undo action takes back one step, newest first.
    void undo(int times) const {
        for (int i = 0; i < times; ++i) {
            action(ActionId::unED01_an)->trigger();
        }
    }

    // Mouse events on the picture carrying the keys held, as a real mouse sends them.
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers held = {}) const {
        // Presses and releases name the left button as the event's button, while moves name none;
        // `buttons` says what is held during the event, so a move with Qt::LeftButton in it is a
        // drag.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, image()->mapToGlobal(at), button, buttons, held);
        QApplication::sendEvent(image(), &event);
    }
    // Starts with a hover at the start point, then a press, a move to the midpoint, a move to the
    // end and a release with no button held; the proportional positioning test replays this same
    // order on the core.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers held = {}) const {
        send(QEvent::MouseMove, from, Qt::NoButton, held);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, held);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton, held);
        send(QEvent::MouseMove, to, Qt::LeftButton, held);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton, held);
    }
    // The order a real double-click produces: press, release, double-click event, release. The
    // frame tests use it to validate a running mode.
    void doubleClick(QPoint at) const {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    // Which actions are enabled, in the table's order; undo and redo follow
    // the history rather than the restricted state, so they are left out.
    std::vector<bool> enabledActions() const {
        std::vector<bool> enabled;
        for (const ActionSpec& spec : ActionTable()) {
            // With undo and redo left out, two snapshots compare equal whenever the other actions
            // match, even though a step was added in between.
            if (spec.id != ActionId::unED01_an && spec.id != ActionId::unED02_re) {
                enabled.push_back(action(spec.id)->isEnabled());
            }
        }
        return enabled;
    }
    // Grabs the widget's rendering on each call, so the result includes what is drawn over the
    // paths, then reads one pixel; a point outside the picture gives an invalid colour.
    QColor shownAt(QPoint at) const { return image()->grab().toImage().pixelColor(at); }
};

// The box of a path's entries.
struct Box {
    double left, top, right, bottom;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};
Box boxOf(const drawing::Segm& path) {
    // Starts from an inverted box at ±1e9 so the first point sets all four sides; a path with no
    // points keeps it inverted, right below left.
    Box box{1e9, 1e9, -1e9, -1e9};
    // Handles are counted as well as anchors; for the rectangles built here they coincide.
    for (const PointF& p : path.modelPoints) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    return box;
}

} // namespace

// Each slot builds its own Fixture, so every test starts with a fresh window and drawing and
// nothing carries over between slots.
class TransformControllerTest : public QObject {
    Q_OBJECT

private slots:
    void flipsAndTurnsOfTheSelectionAreTheCoresAndUndoable() {
        Fixture f;
        const QPoint c = f.centre();
        f.addRectangle(c + QPoint(-150, -60), c + QPoint(-10, 20));
        f.addRectangle(c + QPoint(30, 30), c + QPoint(90, 60));
        // Only path 0 is selected, so path 1 must come out of every command unchanged.
        f.drawing->display().selectedPaths = {0};
        f.keepPaths();
        // A copy taken once the paths are registered: the reference for the unselected path and
        // for the state after the four undos.
        const drawing::Tracet before = f.paths();
        struct Case {
            ActionId command;
            // The core function run directly on a copy of the document; its int result is not used
            // here.
            std::function<int(drawing::DrawingDocument&, const TransformScope&)> core;
        };
        const std::vector<Case> cases{
            {ActionId::unTF05_re, [](auto& d, const auto& s) { return Flip(d, s, FlipAxis::Horizontal); }},
            {ActionId::unTF06_re, [](auto& d, const auto& s) { return Flip(d, s, FlipAxis::Vertical); }},
            {ActionId::unTF07_pd,
             [](auto& d, const auto& s) { return QuarterTurn(d, s, TurnDirection::Right); }},
            {ActionId::unTF08_pg,
             [](auto& d, const auto& s) { return QuarterTurn(d, s, TurnDirection::Left); }},
        };
        for (const Case& c : cases) {
            QVERIFY(f.action(c.command)->isVisible());
            // The expected result is the core applied to the document as it stands before this
            // command, because the commands accumulate: each case starts from the previous one's
            // output.
            drawing::DrawingDocument expected = f.drawing->document();
            c.core(expected, {{0, 0}});
            f.action(c.command)->trigger();
            QCOMPARE(f.paths()[0].modelPoints, expected.doc.layers[0].paths[0].modelPoints);
            QCOMPARE(f.paths()[1].modelPoints, before[1].modelPoints); // not selected
        }
        using namespace operation;
        // Newest first: the left turn was the last command run.
        QCOMPARE(f.undoLabels(), f.labels({kTurnLeft, kTurnRight, kFlipVerticalAxis, kFlipHorizontalAxis}));
        // Four undos, one per command, bring path 0 back to its registered state.
        f.undo(4);
        QCOMPARE(f.paths()[0].modelPoints, before[0].modelPoints);
    }

    void theFreeFrameScalesProportionallyWithShiftOnACorner() {
        Fixture f;
        const QPoint c = f.centre();
        const QPoint topLeft = c + QPoint(-100, -50), bottomRight = c + QPoint(100, 50);
        f.addRectangle(topLeft, bottomRight);
        f.keepPaths();
        const drawing::Tracet before = f.paths();
        f.action(ActionId::unCR04)->trigger(); // a tool, released by the frame
        QVERIFY(f.action(ActionId::unCR04)->isChecked());
        f.action(ActionId::unTF09_tr)->trigger();
        QVERIFY(!f.action(ActionId::unCR04)->isChecked());
        QCOMPARE(f.drawing->tools().baseTool(), 0);
        // Only the transformations are enabled while the frame runs.
        QVERIFY(!f.action(ActionId::unCR01)->isEnabled());
        QVERIFY(!f.action(ActionId::unFH06_te)->isEnabled());
        QVERIFY(f.action(ActionId::unTF05_re)->isEnabled());
        QVERIFY(f.action(ActionId::unFH20_qu)->isEnabled());
        // The frame in red, its handles in blue.
        QCOMPARE(f.shownAt(QPoint(c.x() - 50, topLeft.y())), QColor(Qt::red));
        QCOMPARE(f.shownAt(bottomRight), QColor(Qt::blue));
        QCOMPARE(f.shownAt(QPoint(c.x(), bottomRight.y())), QColor(Qt::blue));
        // Each hot spot shows its cursor.
        const std::vector<std::pair<QPoint, Qt::CursorShape>> hotSpots{
            {bottomRight, Qt::SizeFDiagCursor},
            {QPoint(c.x(), topLeft.y()), Qt::SizeVerCursor},
            {QPoint(topLeft.x(), c.y()), Qt::SizeHorCursor},
            {c, Qt::SizeAllCursor},
            {bottomRight + QPoint(8, 8), Qt::ClosedHandCursor},
        };
        for (const auto& [at, shape] : hotSpots) {
            // Moves without a button only update the cursor, so the frame is still untouched when
            // the drag starts.
            f.send(QEvent::MouseMove, at, Qt::NoButton);
            QCOMPARE(f.image()->cursor().shape(), shape);
        }

        // Shift on the bottom-right corner: scaled about the top-left corner.
        f.drag(bottomRight, bottomRight + QPoint(60, 20), Qt::ShiftModifier);
        const Box dragged = boxOf(f.paths()[0]);
        QCOMPARE(dragged.left, double(topLeft.x()));
        QCOMPARE(dragged.top, double(topLeft.y()));
        // (60, 20) projected on the diagonal (200, 100): 1.28 times the size.
        QCOMPARE(dragged.right - dragged.left, 256.0);
        QCOMPARE(dragged.bottom - dragged.top, 128.0);
        QVERIFY(f.undoLabels().isEmpty()); // nothing final yet

        // A double-click validates: one step, the arrow, every command back.
        f.doubleClick(c);
        // Exactly one step for the whole frame session, whatever number of drags it had.
        QCOMPARE(f.undoLabels(), f.labels({operation::kPointsTransformed}));
        QCOMPARE(f.image()->cursor().shape(), Qt::ArrowCursor);
        // A null mouse mode means the frame no longer receives the mouse events.
        QVERIFY(f.drawing->mouseMode() == nullptr);
        QVERIFY(f.action(ActionId::unCR01)->isEnabled());
        QVERIFY(f.shownAt(QPoint(c.x() - 50, topLeft.y())) != QColor(Qt::red));
        QCOMPARE(boxOf(f.paths()[0]).right, dragged.right);
        // The layer's point frame follows the paths.
        QCOMPARE(QString::fromStdString(f.drawing->document().doc.layers[0].s[drawing::kPointFrame]),
                 QString::fromStdString(
                     drawing::FormatRectString(*ScreenFrameOf(f.drawing->document().doc.layers[0]))));
        // One undo takes back the whole validated frame.
        f.undo(1);
        QCOMPARE(f.paths()[0].modelPoints, before[0].modelPoints);
    }

    void escapeCancelsTheFrame() {
        Fixture f;
        const QPoint c = f.centre();
        f.addRectangle(c + QPoint(-80, -40), c + QPoint(80, 40));
        f.keepPaths();
        const drawing::Tracet before = f.paths();
        f.action(ActionId::unTF09_tr)->trigger();
        f.drag(c, c + QPoint(30, 70)); // inside: the frame moves
        // The top was c.y() - 40; the drag moves it 70 down, to c.y() + 30.
        QCOMPARE(boxOf(f.paths()[0]).top, double(c.y() + 30));
        // The key goes to the drawing widget, which ends the frame and restores the points as they
        // were when it started.
        QTest::keyClick(f.drawing, Qt::Key_Escape);
        QCOMPARE(f.paths()[0].modelPoints, before[0].modelPoints);
        QVERIFY(f.undoLabels().isEmpty());
        QVERIFY(f.drawing->mouseMode() == nullptr);
        QVERIFY(f.action(ActionId::unCR01)->isEnabled());
        QVERIFY(f.shownAt(c + QPoint(80, 40)) != QColor(Qt::blue));
        // The mouse is the tools' again: a drag with no tool moves nothing.
        f.drag(c, c + QPoint(30, 70));
        // Had the frame still been running, this second drag inside it would have moved the paths
        // again.
        QCOMPARE(f.paths()[0].modelPoints, before[0].modelPoints);
    }

    void choosingAToolCancelsTheFrame() {
        Fixture f;
        const QPoint c = f.centre();
        f.addRectangle(c + QPoint(-80, -40), c + QPoint(80, 40));
        f.keepPaths();
        const drawing::Tracet before = f.paths();
        f.action(ActionId::unTF09_tr)->trigger();
        // Drags the bottom-right corner handle, so the points differ from before when the tool is
        // chosen.
        f.drag(c + QPoint(80, 40), c + QPoint(120, 90));
        QVERIFY(f.paths()[0].modelPoints != before[0].modelPoints);
        // A tool button is disabled meanwhile; chosen by code, it ends the frame all the same.
        f.action(ActionId::unCR04)->setChecked(true);
        QVERIFY(f.drawing->mouseMode() == nullptr);
        QCOMPARE(f.paths()[0].modelPoints, before[0].modelPoints);
        QCOMPARE(f.drawing->tools().baseTool(), tool::kSymmetricInflexion);
    }

    void aTransformationDuringTheFrameValidatesItFirst() {
        Fixture f;
        const QPoint c = f.centre();
        f.addRectangle(c + QPoint(-80, -40), c + QPoint(80, 40));
        f.keepPaths();
        f.action(ActionId::unTF09_tr)->trigger();
        // Pressed inside the frame, so the drag moves the rectangle 100 down.
        f.drag(c, c + QPoint(0, 100));
        f.action(ActionId::unTF05_re)->trigger();
        QVERIFY(f.drawing->mouseMode() == nullptr);
        // Moved by the frame, then flipped about its own centre: in place.
        const Box box = boxOf(f.paths()[0]);
        // The top starts at c.y() - 40 and moves 100 down to c.y() + 60; the flip about the
        // frame's own centre leaves the box where it is.
        QCOMPARE(box.top, double(c.y() + 60));
        // The frame's step is registered before the flip's, so it is listed second.
        QCOMPARE(f.undoLabels(), f.labels({operation::kFlipHorizontalAxis, operation::kPointsTransformed}));
    }

    void anotherActiveDrawingCancelsTheFrame() {
        Fixture f;
        TFEV* first = f.drawing;
        const QPoint c = f.centre();
        f.addRectangle(c + QPoint(-80, -40), c + QPoint(80, 40));
        f.keepPaths();
        const drawing::Tracet before = f.paths();
        // The new drawing becomes active; the first is made active again before the frame starts
        // in it.
        f.action(ActionId::unFH01_nw)->trigger();
        TFEV* second = f.context().activeDrawing();
        QMdiArea* area = f.context().parts().mdi;
        area->setActiveSubWindow(testing::subWindowOf(first));
        f.action(ActionId::unTF09_tr)->trigger();
        f.drag(c, c + QPoint(50, 50));
        // Making a new drawing is disabled while the frame runs.
        QVERIFY(!f.action(ActionId::unFH01_nw)->isEnabled());
        area->setActiveSubWindow(testing::subWindowOf(second));
        QCOMPARE(f.context().activeDrawing(), second);
        QVERIFY(first->mouseMode() == nullptr);
        QCOMPARE(first->document().doc.layers[0].paths[0].modelPoints, before[0].modelPoints);
        QVERIFY(f.action(ActionId::unFH01_nw)->isEnabled());
        // Nothing was registered in the first drawing.
        area->setActiveSubWindow(testing::subWindowOf(first));
        QVERIFY(f.undoLabels().isEmpty());
    }

    void proportionalPositioningKeepsTheLayersSizesAndPlaces() {
        Fixture f;
        const QPoint c = f.centre();
        f.addRectangle(c + QPoint(-100, -50), c + QPoint(-20, 0));
        f.action(ActionId::unCQ01)->trigger(); // a second layer, on top
        QCOMPARE(f.drawing->document().layerCount(), 2);
        f.addRectangle(c + QPoint(20, 10), c + QPoint(100, 60), 1);
        f.keepPaths();
        const drawing::DrawingDocument before = f.drawing->document();

        // Without a layer option ticked, nothing starts.
        f.action(ActionId::unTR15)->trigger();
        QVERIFY(f.drawing->mouseMode() == nullptr);

        f.child<QCheckBox>("tsxc_ckCtss")->click(); // "op. sur tous les calques"
        QVERIFY(f.context().layerOptions().allLayers);
        // Snapshots of the enabled actions and the undo list taken before the mode starts, to be
        // compared after it is validated.
        const std::vector<bool> enabledBefore = f.enabledActions();
        const QStringList stepsBefore = f.undoLabels();
        f.action(ActionId::unTR15)->trigger();
        QVERIFY(f.drawing->mouseMode() != nullptr);
        // Only the commands of its group stay enabled while it runs.
        QVERIFY(f.action(ActionId::unTR15)->isEnabled());
        QVERIFY(!f.action(ActionId::unFH06_te)->isEnabled());
        QVERIFY(!f.action(ActionId::unCQ01)->isEnabled());

        // The overall frame is the union of the layers' extents grown by 2:
        // its bottom-right handle is dragged.
        const QPoint corner = c + QPoint(102, 62), to = corner + QPoint(60, 40);
        f.drag(corner, to);
        // The same drag on the core, on a copy of the document before it.
        drawing::DrawingDocument expected = before;
        // The core receives the same hover, press, midpoint move, move and release as drag()
        // sends, with no keys held, in drawing coordinates equal to the screen ones at zoom 1.
        ProportionalPositioning core(expected, {0, 1});
        const auto at = [](QPoint p) { return drawing::PointI{p.x(), p.y()}; };
        core.mouseMove(at(corner), {});
        core.mouseDown(at(corner), {});
        core.mouseMove(at((corner + to) / 2), {});
        core.mouseMove(at(to), {});
        core.mouseUp(at(to), {});
        // validate() returns the operation code whose label the window lists for the step.
        QCOMPARE(core.validate(), operation::kLayersLaidOut);

        f.doubleClick(c);
        QVERIFY(f.drawing->mouseMode() == nullptr);
        QCOMPARE(f.enabledActions(), enabledBefore);
        // The new step sits on top of the list read before the mode started.
        QCOMPARE(f.undoLabels(), f.labels({operation::kLayersLaidOut}) + stepsBefore);
        for (int layer = 0; layer < 2; ++layer) {
            const Box was = boxOf(before.doc.layers[layer].paths[0]);
            const Box now = boxOf(f.paths(layer)[0]);
            QCOMPARE(now.width(), was.width());
            QCOMPARE(now.height(), was.height());
            QCOMPARE(f.paths(layer)[0].modelPoints, expected.doc.layers[layer].paths[0].modelPoints);
        }
        // The frame grew to the right and down: both layers moved that way.
        QVERIFY(boxOf(f.paths(0)[0]).left > boxOf(before.doc.layers[0].paths[0]).left);
        QVERIFY(boxOf(f.paths(1)[0]).top > boxOf(before.doc.layers[1].paths[0]).top);

        // One undo restores both layers at once.
        f.undo(1);
        for (int layer = 0; layer < 2; ++layer) {
            QCOMPARE(f.paths(layer)[0].modelPoints, before.doc.layers[layer].paths[0].modelPoints);
        }
    }

    void escapeCancelsTheProportionalPositioning() {
        Fixture f;
        const QPoint c = f.centre();
        f.addRectangle(c + QPoint(-80, -40), c + QPoint(80, 40));
        f.keepPaths();
        const drawing::Tracet before = f.paths();
        f.child<QCheckBox>("tsxc_ckCtss")->click();
        const std::vector<bool> enabledBefore = f.enabledActions();
        f.action(ActionId::unTR15)->trigger();
        f.drag(c, c + QPoint(30, 70)); // inside: the whole frame moves
        // The top was c.y() - 40; the whole frame moves 70 down with the drag.
        QCOMPARE(boxOf(f.paths()[0]).top, double(c.y() - 40 + 70));
        QTest::keyClick(f.drawing, Qt::Key_Escape);
        QCOMPARE(f.paths()[0].modelPoints, before[0].modelPoints);
        QVERIFY(f.undoLabels().isEmpty());
        QVERIFY(f.drawing->mouseMode() == nullptr);
        QCOMPARE(f.enabledActions(), enabledBefore);
    }

    void theTypedScaleOfFiftyPercent() {
        Fixture f;
        const QPoint c = f.centre();
        f.addRectangle(c + QPoint(-100, -40), c + QPoint(100, 60));
        f.keepPaths();
        const drawing::Tracet before = f.paths();
        f.action(ActionId::unTF10_pa)->trigger();
        // The command shows the layer panel's transformation page.
        QCOMPARE(f.context().parts().layerPages->currentWidget(), f.context().layerPage(LayerPage::opTRSF2));
        auto* scaleLine = f.child<QCheckBox>("tsxc_ckTrEch");
        auto* scaleX = f.child<QLineEdit>("edTrEchX");
        auto* scaleY = f.child<QLineEdit>("edTrEchY");
        QCOMPARE(scaleLine->text(), QStringLiteral("Echelle %"));
        QVERIFY(f.child<QCheckBox>("tsxc_ckTrPropEch")->isChecked());
        // Ticks the scale line so that it is applied; keeping proportions is already ticked.
        scaleLine->setChecked(true);
        // Typing 50 with "conserver prop." ticked: the other percentage follows;
        // letters are dropped and the keys stay in the field (the arrow
        // would move the selected path).
        f.drawing->display().selectedPaths = {0};
        f.action(ActionId::unDE02_se)->trigger();
        f.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        scaleX->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), scaleX);
        scaleX->selectAll();
        // selectAll first, so the typed characters replace the field's contents; keyClicks sends
        // one key per character and the letter is refused on its way.
        QTest::keyClicks(scaleX, QStringLiteral("5a0"));
        QTest::keyClick(scaleX, Qt::Key_Left);
        QCOMPARE(scaleX->text(), QStringLiteral("50"));
        QCOMPARE(scaleY->text(), QStringLiteral("50"));
        QCOMPARE(f.paths()[0].modelPoints, before[0].modelPoints);

        // The button applies the ticked lines to the selected path.
        QTest::mouseClick(f.child<QToolButton>("btTR20"), Qt::LeftButton);
        const Box scaled = boxOf(f.paths()[0]);
        // The rectangle runs x -100..100 and y -40..60 from the centre. At 50 % the width 200
        // becomes 100 and the height 100 becomes 50, both measured from the top-left corner: right
        // = -100 + 100 = 0, bottom = -40 + 50 = 10.
        QCOMPARE(scaled.left, double(c.x() - 100));
        QCOMPARE(scaled.top, double(c.y() - 40));
        QCOMPARE(scaled.right, double(c.x()));
        QCOMPARE(scaled.bottom, double(c.y() + 10));
        QCOMPARE(f.undoLabels(), f.labels({operation::kPointsTransformed}));
        f.undo(1);
        QCOMPARE(f.paths()[0].modelPoints, before[0].modelPoints);

        // A ticked line without a number: message 135, nothing moves.
        scaleY->setText(QStringLiteral("-"));
        QString message;
        // Arms the next message box to be answered Ok and its text to be stored in `message`; this
        // must happen before the trigger that raises the box.
        testing::answerNextBox(QMessageBox::Ok, &message);
        // The command the apply button runs, triggered directly here.
        f.action(ActionId::unTR20)->trigger();
        QCOMPARE(message, QStringLiteral("Erreur de saisie."));
        QCOMPARE(f.paths()[0].modelPoints, before[0].modelPoints);
    }

    void keptProportionsFollowTheRatioBeforeTyping() {
        Fixture f;
        auto* width = f.child<QLineEdit>("edTrDimL");
        auto* height = f.child<QLineEdit>("edTrDimH");
        auto* keep = f.child<QCheckBox>("tsxc_ckTrPropDim");
        struct Step {
            QLineEdit* field;
            const char* typed;
            bool kept;
            const char* width;
            const char* height;
        };
        // From L 1, H 1: unticked, H stays; ticked, H keeps H / L as it was.
        const Step steps[] = {
            {width, "200", false, "200", "1"},  {height, "100", false, "200", "100"},
            {width, "300", true, "300", "150"}, {height, "50", true, "100", "50"},
            {width, "0", true, "0", "50"},      {width, "0.5", true, "0.5", "0.25"},
            {height, "1", true, "2", "1"},
        };
        // Worked ratios: with 200 by 100 and keep ticked, width 300 gives 300 · 100 / 200 = 150,
        // and height 50 then gives width 50 · 300 / 150 = 100. A width of 0 leaves the height at
        // 50; width 0.5 gives 0.25, which is H / L = 50 / 100 as it stood before the zero; height
        // 1 then gives width 1 · 0.5 / 0.25 = 2.
        for (const Step& s : steps) {
            keep->setChecked(s.kept);
            // Selecting before the focus is set lets the typed text replace the field's contents.
            s.field->selectAll();
            s.field->setFocus();
            QTest::keyClicks(s.field, QString::fromLatin1(s.typed));
            QCOMPARE(width->text(), QString::fromLatin1(s.width));
            QCOMPARE(height->text(), QString::fromLatin1(s.height));
        }
    }

    void closingADrawingResetsTheFields() {
        Fixture f;
        f.child<QLineEdit>("edTrPosX")->setText(QStringLiteral("12"));
        f.child<QLineEdit>("edTrDimH")->setText(QStringLiteral("30"));
        f.child<QLineEdit>("edTrEchY")->setText(QStringLiteral("70"));
        f.child<QCheckBox>("tsxc_ckTrPropDim")->setChecked(false);
        QString question;
        // Closing asks a question first, which is answered No here.
        testing::answerNextBox(QMessageBox::No, &question);
        f.action(ActionId::unFH04_fe)->trigger();
        // QTRY polls until the close has gone through and no drawing is left active.
        QTRY_VERIFY(f.context().activeDrawing() == nullptr);
        // The fields are back at position 0, dimension 1, scale 100 and kept proportions ticked.
        QTRY_COMPARE(f.child<QLineEdit>("edTrPosX")->text(), QStringLiteral("0"));
        QCOMPARE(f.child<QLineEdit>("edTrDimH")->text(), QStringLiteral("1"));
        QCOMPARE(f.child<QLineEdit>("edTrEchY")->text(), QStringLiteral("100"));
        QVERIFY(f.child<QCheckBox>("tsxc_ckTrPropDim")->isChecked());
    }

    void centringAndTheAutomaticCentring() {
        Fixture f;
        const QPoint c = f.centre();
        f.addRectangle(c + QPoint(20, 10), c + QPoint(120, 50));
        f.keepPaths();
        const drawing::Tracet before = f.paths();
        f.action(ActionId::unTR06_ce)->trigger();
        Box centred = boxOf(f.paths()[0]);
        // The box's midpoint must equal the drawing area's centre exactly, compared as doubles.
        QCOMPARE((centred.left + centred.right) / 2, f.drawing->areaCentre().x);
        QCOMPARE((centred.top + centred.bottom) / 2, f.drawing->areaCentre().y);
        QCOMPARE(f.undoLabels(), f.labels({operation::kPathsCentred}));
        f.undo(1);
        QCOMPARE(f.paths()[0].modelPoints, before[0].modelPoints);

        // With the layers panel's "centrage automatique" ticked, a new size
        // of the drawing area centres the drawing, with no undo step.
        auto* automatic = new QCheckBox(f.window());
        automatic->setObjectName(QStringLiteral("tsxc_ckCaut"));
        automatic->setChecked(true);
        const QSize sizeBefore = f.drawing->picture().size();
        // Resizing the window gives the drawing area, and so the picture, a new size.
        f.window()->resize(1200, 800);
        // The picture's size changes after the resize is processed, so QTRY waits for it.
        QTRY_VERIFY(f.drawing->picture().size() != sizeBefore);
        centred = boxOf(f.paths()[0]);
        QCOMPARE((centred.left + centred.right) / 2, f.drawing->areaCentre().x);
        QCOMPARE((centred.top + centred.bottom) / 2, f.drawing->areaCentre().y);
        // Still empty after the earlier undo: the undone centring is not listed, and the automatic
        // centring adds no step.
        QVERIFY(f.undoLabels().isEmpty());
    }
};

// Creates the QApplication and runs every private slot in declaration order.
QTEST_MAIN(TransformControllerTest)
#include "transform_controller_test.moc"
