// The tools and the drawing window's input, offscreen on the real window:
// tool buttons and their needs, drawing and editing paths with the mouse,
// the arrows, Space, the coordinate read-out and the wheel.
#include "editor/core/input/coordinate_text.h"
#include "editor/core/input/edit_operations.h"
#include "editor/core/input/tool_codes.h"
#include "editor/ui/controllers/input_events.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/tfev.h"
#include "editor/ui/tfp.h"
#include "window_test_session.h"

#include "common/testing/temp_folder.h"
#include "common/widgets/lang_translate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <initializer_list>
#include <memory>
#include <vector>

using namespace editor;
using drawing::PointF;
using editor::testing::OperationLabel;
using editor::testing::OperationLabels;
using editor::testing::UndoListLabels;

namespace {

// A window with one new drawing made by "Nouveau dessin" (none when
// `withDrawing` is false).
struct Session {
    common::TempFolder base{"tramel-tools"};
    std::unique_ptr<TFP> window;
    TFEV* drawing = nullptr;

    EditorContext& context() const { return window->context(); }
    // The labels of the undo list, newest first, without the drawing's first state.
    QStringList undoLabels() const { return UndoListLabels(*window); }
    // The label of an undo step, from the language table.
    QString label(int operation) const { return OperationLabel(context(), operation); }
    QStringList labels(std::initializer_list<int> newestFirst) const {
        return OperationLabels(context(), newestFirst);
    }
    DrawingImage* image() const { return drawing->image(); }
    drawing::Tracet& paths() const { return drawing->document().doc.layers[0].paths; }
    // The picture's centre: at zoom 1 a screen point is its drawing point.
    QPoint centre() const { return {drawing->picture().width() / 2, drawing->picture().height() / 2}; }
    QAction* action(ActionId id) const { return window->action(id); }
    // The tool's button on the main toolbar; hidden when the bar is too
    // short for it (its overflow menu holds it then).
    QWidget* button(ActionId id) const {
        return window->findChild<QToolBar*>("toolBP")->widgetForAction(action(id));
    }
    // Clicks the tool's button, or its entry in the bar's overflow menu.
    void clickButton(ActionId id) const {
        QWidget* shown = button(id);
        if (shown != nullptr && shown->isVisible()) {
            QTest::mouseClick(shown, Qt::LeftButton);
        } else {
            action(id)->trigger();
        }
    }
    void click(QPoint at, Qt::KeyboardModifiers held = {}) const {
        QTest::mouseClick(image(), Qt::LeftButton, held, at);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers held = {}) const {
        QTest::mousePress(image(), Qt::LeftButton, held, from);
        QTest::mouseMove(image(), (from + to) / 2);
        QTest::mouseMove(image(), to);
        QTest::mouseRelease(image(), Qt::LeftButton, held, to);
    }
    // A move with no button held, sent to the picture.
    void hover(QPoint at, Qt::KeyboardModifiers held = {}) const {
        QMouseEvent move(QEvent::MouseMove, at, image()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, held);
        QApplication::sendEvent(image(), &move);
    }
    void wheel(QPoint at, Qt::KeyboardModifiers held, int delta = -120) const {
        QWheelEvent notch(at, image()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, held,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(image(), &notch);
    }
};

std::unique_ptr<Session> start(bool withDrawing = true) {
    auto s = std::make_unique<Session>();
    StartOptions options;
    options.base = s->base.path();
    options.contactServers = false;
    s->window = std::make_unique<TFP>(options);
    s->window->resize(1400, 900);
    s->window->show();
    if (!QTest::qWaitForWindowExposed(s->window.get())) {
        return s;
    }
    if (withDrawing) {
        s->drawing = testing::NewDrawing(*s->window);
    }
    return s;
}

// The drawing point at screen point `p` (zoom 1), moved by (dx, dy).
PointF at(QPoint p, double dx = 0, double dy = 0) {
    return {p.x() + dx, p.y() + dy};
}

// A straight path through `anchors` (drawing points), handles on the anchors.
drawing::Segm pathThrough(const std::vector<QPoint>& anchors) {
    drawing::Segm path;
    for (const QPoint a : anchors) {
        path.modelPoints.insert(path.modelPoints.end(), {at(a), at(a), at(a)});
    }
    path.m = static_cast<int>(anchors.size()) - 1;
    path.segmentLengths.assign(anchors.size() - 1, 0);
    return path;
}

} // namespace

class ToolsControllerTest : public QObject {
    Q_OBJECT

private slots:
    void aToolButtonWithoutDrawingStaysReleased() {
        auto s = start(false);
        QVERIFY(s->button(ActionId::unCR01)->isVisible());
        s->clickButton(ActionId::unCR01);
        QVERIFY(!s->action(ActionId::unCR01)->isChecked());
        s->action(ActionId::unDE01M_se)->trigger();
        QVERIFY(!s->action(ActionId::unDE01_se)->isChecked());
        QVERIFY(!s->action(ActionId::unDE01M_se)->isChecked());
        // The background move needs a drawing whose current layer shows a picture.
        s->clickButton(ActionId::unED07_de);
        QVERIFY(!s->action(ActionId::unED07_de)->isChecked());
        for (const ActionId id :
             {ActionId::unCR01, ActionId::unCR04m, ActionId::unCR05, ActionId::unDE01_se,
              ActionId::unDE02M_se, ActionId::unED06_db, ActionId::unDE05_re, ActionId::unCR02,
              ActionId::unDE07_de, ActionId::unDE13M_in, ActionId::unED07_de}) {
            QVERIFY(s->action(id)->isVisible());
        }
    }

    void aToolNeedingAPathOnAnEmptyLayerIsReleased() {
        auto s = start();
        PointTools& tools = s->drawing->tools();
        s->clickButton(ActionId::unCR01);
        QVERIFY(s->action(ActionId::unCR01)->isChecked());
        QVERIFY(s->action(ActionId::unCR01m)->isChecked());
        QCOMPARE(tools.baseTool(), tool::kCreatePoint);
        QCOMPARE(s->image()->cursor().shape(), Qt::CrossCursor);
        // The symmetric inflexion needs a path: released, and no tool is left.
        s->clickButton(ActionId::unCR04);
        QVERIFY(!s->action(ActionId::unCR04)->isChecked());
        QVERIFY(!s->action(ActionId::unCR01)->isChecked());
        QCOMPARE(tools.baseTool(), tool::kNone);
        QCOMPARE(s->image()->cursor().shape(), Qt::ArrowCursor);
        // The move needs nothing.
        s->clickButton(ActionId::unED06_db);
        QCOMPARE(tools.baseTool(), tool::kMoveDrawing);

        // With a path the inflexion is chosen and releases the other tool;
        // its menu twin follows, and the other twin chooses its own tool.
        s->paths().push_back(pathThrough({{10, 10}, {60, 10}}));
        s->clickButton(ActionId::unCR04);
        QCOMPARE(tools.baseTool(), tool::kSymmetricInflexion);
        QVERIFY(s->action(ActionId::unCR04m)->isChecked());
        QVERIFY(!s->action(ActionId::unED06_db)->isChecked());
        s->action(ActionId::unCR05m)->trigger();
        QCOMPARE(tools.baseTool(), tool::kAsymmetricInflexion);
        QVERIFY(s->action(ActionId::unCR05)->isChecked());
        QVERIFY(!s->action(ActionId::unCR04)->isChecked());
        QVERIFY(!s->action(ActionId::unCR04m)->isChecked());
        // Choosing it again releases it.
        s->clickButton(ActionId::unCR05);
        QVERIFY(!s->action(ActionId::unCR05)->isChecked());
        QCOMPARE(tools.baseTool(), tool::kNone);
    }

    void theButtonsFollowTheActiveDrawing() {
        auto s = start();
        TFEV* first = s->drawing;
        s->clickButton(ActionId::unCR01);
        s->action(ActionId::unFH01_nw)->trigger();
        TFEV* second = s->context().activeDrawing();
        QVERIFY(second != first);
        QCOMPARE(s->context().activeDrawing(), second);
        QVERIFY(!s->action(ActionId::unCR01)->isChecked());
        s->clickButton(ActionId::unED06_db);
        QCOMPARE(second->tools().baseTool(), tool::kMoveDrawing);
        QCOMPARE(first->tools().baseTool(), tool::kCreatePoint);
        s->context().parts().mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
        QCOMPARE(s->context().activeDrawing(), first);
        QVERIFY(s->action(ActionId::unCR01)->isChecked());
        QVERIFY(!s->action(ActionId::unED06_db)->isChecked());
    }

    void drawingAClosedPathWithShiftAlignment() {
        auto s = start();
        s->clickButton(ActionId::unCR01);
        const QPoint c = s->centre();
        const QPoint a = c + QPoint(-100, -100), b = c + QPoint(100, -100), d = c + QPoint(100, 100);
        s->click(a);
        s->click(b);
        s->click(d);
        // 150 left and 30 down of the last anchor with Shift: on its horizontal.
        s->click(d + QPoint(-150, 30), Qt::ShiftModifier);
        // 60 left and 50 up with Shift: |60 - 50| < 60 / 3, on the diagonal.
        s->click(d + QPoint(-150, 0) + QPoint(-60, -50), Qt::ShiftModifier);
        QCOMPARE(s->paths().size(), std::size_t{1});
        const drawing::Segm& path = s->paths()[0];
        QCOMPARE(path.n(), 15);
        QCOMPARE(path.modelPoints[10], at(d + QPoint(-150, 0)));
        QCOMPARE(path.modelPoints[13], at(d + QPoint(-150, 0) + QPoint(-60, -60)));
        QCOMPARE(path.closed, 0);

        // Over the first anchor the cursor shows the closing tool; a click closes.
        s->hover(a);
        QCOMPARE(s->drawing->tools().effectiveTool(), tool::kClosePath);
        QCOMPARE(s->image()->cursor().shape(), Qt::PointingHandCursor);
        s->click(a);
        QCOMPARE(path.n(), 18);
        QCOMPARE(path.m, 5);
        QCOMPARE(path.closed, 1);
        QCOMPARE(path.modelPoints[16], at(a));
        using namespace operation;
        QCOMPARE(s->label(kPathClosed), QStringLiteral("fermeture d'un tracé"));
        QCOMPARE(s->undoLabels(), s->labels({kPathClosed, kPointCreated, kPointCreated, kPointCreated,
                                             kPointCreated, kPointCreated}));
        // The picture shows the path between the first two anchors.
        QVERIFY((s->drawing->picture().pixel(c + QPoint(0, -100)) & 0xFFFFFF) != 0xFFFFFFu);
        // The next click starts a new path.
        s->click(c + QPoint(300, 0));
        QCOMPARE(s->paths().size(), std::size_t{2});
    }

    void draggingHandles() {
        auto s = start();
        const QPoint c = s->centre();
        const QPoint a = c + QPoint(-100, 0), b = c + QPoint(100, 0);
        s->paths().push_back(pathThrough({a, b}));
        s->drawing->redraw();
        // The symmetric inflexion pulls the anchor's outgoing handle out of it.
        s->clickButton(ActionId::unCR04);
        s->drag(a, a + QPoint(40, -60));
        const drawing::Segm& path = s->paths()[0];
        QCOMPARE(path.modelPoints[2], at(a + QPoint(40, -60)));
        QCOMPARE(path.modelPoints[0], at(a + QPoint(-40, 60)));
        // The asymmetric one drags that handle alone.
        s->clickButton(ActionId::unCR05);
        QVERIFY(s->action(ActionId::unCR05)->isChecked());
        s->drag(a + QPoint(40, -60), a + QPoint(70, -20));
        QCOMPARE(path.modelPoints[2], at(a + QPoint(70, -20)));
        QCOMPARE(path.modelPoints[0], at(a + QPoint(-40, 60)));
        QCOMPARE(path.modelPoints[1], at(a));
        QCOMPARE(s->undoLabels(), s->labels({operation::kHandleMoved, operation::kInflexion}));
    }

    void theSelectionRectangleIsRedWhileDragged() {
        auto s = start();
        const QPoint c = s->centre();
        s->paths().push_back(pathThrough({c, c + QPoint(50, 0), c + QPoint(200, 0)}));
        s->drawing->redraw();
        s->clickButton(ActionId::unDE01_se);
        const QPoint from = c + QPoint(-20, -20), to = c + QPoint(80, 20);
        QTest::mousePress(s->image(), Qt::LeftButton, {}, from);
        QTest::mouseMove(s->image(), to);
        const QImage shown = s->image()->grab().toImage();
        QCOMPARE(shown.pixelColor(c + QPoint(30, -20)), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(to + QPoint(0, -10)), QColor(Qt::red));
        QTest::mouseRelease(s->image(), Qt::LeftButton, {}, to);
        QCOMPARE(s->drawing->display().selectedAnchors, (AnchorSet{{0, 1}, {0, 4}}));
        QVERIFY(s->image()->grab().toImage().pixelColor(c + QPoint(30, -20)) != QColor(Qt::red));
        QVERIFY(s->undoLabels().isEmpty()); // a selection is no edit
    }

    void arrowsMoveTheSelectedPathByTheStep() {
        auto s = start();
        s->context().status().zoom->setText(QStringLiteral("200"));
        const QPoint c = s->centre();
        s->paths().push_back(pathThrough({c, c + QPoint(40, 0)}));
        s->drawing->redraw();
        s->clickButton(ActionId::unDE02_se);
        s->click(c + QPoint(20, 0)); // the curve, between the two anchors on screen
        QCOMPARE(s->drawing->display().selectedPaths, (std::set<int>{0}));
        // Shift: 5 screen steps at zoom 2, 2.5 drawing pixels.
        QTest::keyClick(s->drawing, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(s->paths()[0].modelPoints[1], at(c, 2.5, 0));
        // Shift and Ctrl from a key the main window passes on: 12.5 up.
        s->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s->window.get()));
        QCheckBox* keepZoom = s->context().status().keepZoom;
        keepZoom->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), keepZoom);
        QTest::keyClick(keepZoom, Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(s->paths()[0].modelPoints[1], at(c, 2.5, -12.5));
        QCOMPARE(s->undoLabels(), s->labels({operation::kPathsMovedByKeys, operation::kPathsMovedByKeys}));
    }

    void spaceHeldMovesTheDrawingUntilReleased() {
        auto s = start();
        s->clickButton(ActionId::unCR01);
        QTest::keyPress(s->drawing, Qt::Key_Space);
        QCOMPARE(s->drawing->tools().effectiveTool(), tool::kMoveDrawing);
        QCOMPARE(s->image()->cursor().shape(), Qt::OpenHandCursor);
        QTest::keyRelease(s->drawing, Qt::Key_Space);
        QCOMPARE(s->drawing->tools().effectiveTool(), tool::kCreatePoint);
        QCOMPARE(s->image()->cursor().shape(), Qt::CrossCursor);
        QVERIFY(s->action(ActionId::unCR01)->isChecked());
    }

    void modifierKeysChangeTheHoverTool() {
        auto s = start();
        const QPoint c = s->centre();
        s->paths().push_back(pathThrough({c, c + QPoint(40, 0)}));
        s->drawing->redraw();
        s->clickButton(ActionId::unCR01);
        s->hover(c + QPoint(0, 100));
        // Ctrl over nothing: point selection, until Ctrl is released.
        QTest::keyPress(s->drawing, Qt::Key_Control);
        QCOMPARE(s->drawing->tools().effectiveTool(), tool::kSelectPoints);
        QTest::keyRelease(s->drawing, Qt::Key_Control);
        QCOMPARE(s->drawing->tools().effectiveTool(), tool::kCreatePoint);
        // Caps Lock held counts as Shift.
        QTest::keyPress(s->drawing, Qt::Key_CapsLock);
        QCOMPARE(s->drawing->tools().modifiers().shift, kHeld);
        QTest::keyRelease(s->drawing, Qt::Key_CapsLock);
        QCOMPARE(s->drawing->tools().modifiers().shift, kReleased);
    }

    void aModifierKeyCountsFromItsOwnPressToItsRelease() {
        // X11 gives a modifier key's press without its flag and its release with it.
        struct Case {
            QEvent::Type type;
            int key;
            Qt::KeyboardModifiers flags;
            bool capsLock;
            Modifiers expected;
        };
        const Case cases[] = {
            {QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, false, Modifiers::fromKeys(true, false, false)},
            {QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, false, Modifiers{}},
            {QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, true,
             Modifiers::fromKeys(true, false, false)},
            {QEvent::KeyPress, Qt::Key_Control, Qt::AltModifier, false,
             Modifiers::fromKeys(false, true, true)},
            {QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier | Qt::ControlModifier, false,
             Modifiers::fromKeys(false, true, false)},
            {QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier, false,
             Modifiers::fromKeys(false, true, false)},
        };
        for (const Case& c : cases) {
            const QKeyEvent event(c.type, c.key, c.flags);
            QVERIFY(ModifiersOfKey(event, c.type == QEvent::KeyPress, c.capsLock) == c.expected);
        }
    }

    void theCoordinatesFollowThePointer() {
        auto s = start();
        const QPoint c = s->centre();
        QLabel* lbxy = s->context().status().pointer;
        const drawing::ViewTransform& view = s->drawing->document().view;
        // Drawing pixels from the picture's centre, which may fall between pixels.
        s->hover(c + QPoint(30, -20));
        if (view.cx == c.x() && view.cy == c.y()) {
            QCOMPARE(lbxy->text(), QStringLiteral("30 - -20"));
        }
        QCOMPARE(lbxy->text(), QString::fromStdString(CoordinateText({c.x() + 30, c.y() - 20}, view)));
        s->context().status().zoom->setText(QStringLiteral("200"));
        s->hover(c + QPoint(-31, 10));
        QCOMPARE(lbxy->text(), QString::fromStdString(CoordinateText({c.x() - 31, c.y() + 10}, view)));
        if (view.cx == c.x() && view.cy == c.y()) {
            QCOMPARE(lbxy->text(), QStringLiteral("-16 - 5")); // -15.5 rounds to even
        }
    }

    void theWheelMovesThePathsOfTheLayer() {
        auto s = start();
        const QPoint c = s->centre();
        s->paths().push_back(pathThrough({c, c + QPoint(40, 0)}));
        s->paths().push_back(pathThrough({c + QPoint(0, 50), c + QPoint(40, 50)}));
        s->drawing->redraw();
        const auto firstAnchor = [&s](int path) { return s->paths()[path].modelPoints[1]; };
        // Away from the top and bottom edges: vertical, 10 drawing pixels at zoom 1.
        s->wheel(c, {});
        QCOMPARE(firstAnchor(0), at(c, 0, -10));
        QCOMPARE(firstAnchor(1), at(c, 0, 40));
        QCOMPARE(s->drawing->display().selectedPaths, (std::set<int>{0, 1}));
        // Shift: five times as far.
        s->wheel(c, Qt::ShiftModifier);
        QCOMPARE(firstAnchor(0), at(c, 0, -60));
        // Near the top edge of the drawing area: sideways.
        s->wheel(QPoint(c.x(), 20), {});
        QCOMPARE(firstAnchor(0), at(c, -10, -60));
        // Parts of a notch add up to one.
        s->wheel(c, {}, 60);
        QCOMPARE(firstAnchor(0), at(c, -10, -60));
        s->wheel(c, {}, 60);
        QCOMPARE(firstAnchor(0), at(c, -10, -50));
        // No undo step, and the drawing is no longer being moved.
        QVERIFY(s->undoLabels().isEmpty());
        QVERIFY(!s->context().wheelMoving());
    }

    void undoingEndsTheCreationAndKeepsTheTool() {
        auto s = start();
        s->clickButton(ActionId::unCR01);
        const QPoint c = s->centre();
        s->click(c);
        s->click(c + QPoint(50, 0));
        s->click(c + QPoint(100, 0));
        s->action(ActionId::unED01_an)->trigger();
        QCOMPARE(s->paths().size(), std::size_t{1});
        QCOMPARE(s->paths()[0].n(), 6);
        // The restored path is no longer extended: the next click starts another.
        s->click(c + QPoint(50, 50));
        QCOMPARE(s->paths().size(), std::size_t{2});
        QCOMPARE(s->paths()[1].n(), 3);
        QCOMPARE(s->drawing->tools().baseTool(), tool::kCreatePoint);
        QVERIFY(s->action(ActionId::unCR01)->isChecked());
    }
};

QTEST_MAIN(ToolsControllerTest)
#include "tools_controller_test.moc"
