// The path operations from the main window, offscreen on the real window:
// the weld tool on the picture, the automatic weld and its question, the
// clipboard between two drawing windows, the Delete key, a symmetry, the
// point placement page and the selection commands, each undone.
#include "editor/core/input/tool_codes.h"
#include "editor/core/paths/path_clipboard.h"
#include "editor/core/paths/path_operations.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/tests/window_test_session.h"

#include "common/widgets/lang_translate.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <deque>
#include <functional>
#include <initializer_list>

using namespace editor;
using drawing::PointF;
namespace op = editor::paths::op;

namespace {

// The undo step of the fixtures' paths: "insertion d'un point".
constexpr int kFixture = 48;

// A main window with one new drawing.
struct Session {
    // Each Session starts its own test session and owns it, so the window and its drawings close
    // when the Session is destroyed.
    std::unique_ptr<testing::Session> s = testing::start();
    // Stays null when start() finds the window never exposed; every helper that reads the drawing
    // then has nothing to work on.
    TFEV* drawing = nullptr;

    TFP& window() const { return *s->window; }
    EditorContext& context() const { return window().context(); }
    QAction* action(ActionId id) const { return window().action(id); }
    TFEV* newDrawing() { return testing::NewDrawing(window()); }
    // Only layer 0 is read. A null argument means the session's own drawing, so the paste test can
    // reach a second window's paths explicitly.
    drawing::Tracet& paths(TFEV* d = nullptr) const {
        return (d != nullptr ? d : drawing)->document().doc.layers[0].paths;
    }
    render::DisplayState& display() const { return drawing->display(); }
    // The paths of the fixture, registered as one undo step (kFixture) that
    // undoing the operation under test comes back to.
    void withPaths(std::initializer_list<drawing::Segm> fixture) const {
        // The fixture is appended after any paths already there. In a new drawing they start at
        // index 0, which the indices in the tests assume.
        paths().insert(paths().end(), fixture.begin(), fixture.end());
        context().refreshAfterCommand(kFixture);
    }
    // In picture coordinates, with integer division: a picture 801 pixels wide gives x 400.
    QPoint centre() const { return {drawing->picture().width() / 2, drawing->picture().height() / 2}; }
    // The labels of the active drawing's undo list, newest first, without its first state.
    QStringList undoLabels() const { return testing::UndoListLabels(window()); }
    // Turns operation codes, given newest first, into the labels that undoLabels() shows, so the
    // two lists compare directly.
    QStringList labels(std::initializer_list<int> newestFirst) const {
        return testing::OperationLabels(context(), newestFirst);
    }
    // Undo goes through the action as a user would. A disabled action does nothing when triggered,
    // so undo only works where the window allows it.
    void undo() const { action(ActionId::unED01_an)->trigger(); }
    // The tool's button on the main toolbar, or its action when the bar hides it.
    void clickTool(ActionId id) const {
        // widgetForAction gives null when the action is not on the bar, and a button pushed out of
        // sight is not visible. In both cases the action is triggered directly.
        QWidget* shown = window().findChild<QToolBar*>("toolBP")->widgetForAction(action(id));
        if (shown != nullptr && shown->isVisible()) {
            QTest::mouseClick(shown, Qt::LeftButton);
        } else {
            action(id)->trigger();
        }
    }
    void hover(QPoint at) const {
        // A move with no button held is a hover. The global position is mapped from the image so
        // both coordinates agree.
        QMouseEvent move(QEvent::MouseMove, at, drawing->image()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent delivers at once, so the tool state and cursor are already updated when
        // hover() returns.
        QApplication::sendEvent(drawing->image(), &move);
    }
    void activate() const {
        // Key events only reach a focused widget in the active window. A failure here is only
        // warned about and the test goes on.
        window().activateWindow();
        if (!QTest::qWaitForWindowActive(&window())) {
            qWarning("the main window did not become active");
        }
    }
};

std::unique_ptr<Session> start() {
    auto session = std::make_unique<Session>();
    // The drawing is created only once the window is on screen. Otherwise drawing stays null.
    if (QTest::qWaitForWindowExposed(&session->window())) {
        session->drawing = session->newDrawing();
    }
    return session;
}

// A straight path through `anchors` (screen points at zoom 1 are drawing
// points), handles on their anchors.
drawing::Segm pathThrough(std::initializer_list<QPoint> anchors) {
    drawing::Segm path;
    for (const QPoint a : anchors) {
        const PointF p{static_cast<double>(a.x()), static_cast<double>(a.y())};
        // Each anchor stores three equal points (handle, anchor, handle), so anchor k sits at
        // index 3k+1. Two anchors give six points and three anchors give nine, which the sizes
        // checked below count.
        path.modelPoints.insert(path.modelPoints.end(), {p, p, p});
    }
    // m is the segment count, one fewer than the anchors, with one zero length per segment.
    path.m = static_cast<int>(anchors.size()) - 1;
    path.segmentLengths.assign(anchors.size() - 1, 0);
    return path;
}

// Makes screen points comparable with model points, since at zoom 1 they coincide.
PointF at(QPoint p) {
    return {static_cast<double>(p.x()), static_cast<double>(p.y())};
}

// Answers the message boxes shown next, in order: each answer may first
// look at the window while its box waits.
struct BoxAnswer {
    QMessageBox::StandardButton button;
    // Optional. It gets the box's text before the button is clicked, while the box is still shown.
    std::function<void(const QString& text)> check;
};
void answerBoxes(std::deque<BoxAnswer> answers) {
    // The timer belongs to the application, not to a test, so it outlives the call. It must be
    // started before the action that opens a box: the box's own event loop then fires it while the
    // action's trigger() is still blocked.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answers = std::move(answers)]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Widgets other than message boxes are ignored. The property stops a box that is still
        // modal on the next tick from taking a second answer.
        if (box == nullptr || box->property("answered").toBool()) {
            return;
        }
        box->setProperty("answered", true);
        // Copied before pop_front, which would destroy the front element.
        BoxAnswer next = answers.front();
        answers.pop_front();
        if (answers.empty()) {
            // deleteLater waits until the event loop runs again, so the timer and this lambda
            // survive the rest of the call that is running now.
            poll->deleteLater();
        }
        if (next.check) {
            next.check(box->text());
        }
        // Clicking the standard button closes the box and lets the blocked trigger() return.
        box->button(next.button)->click();
    });
    poll->start(10);
}

} // namespace

class PathsControllerTest : public QObject {
    Q_OBJECT

private slots:
    void weldingTwoPathsWithTheTool() {
        auto s = start();
        const QPoint c = s->centre();
        // The first path ends at c and the second starts there, so the two ends coincide under the
        // cursor.
        s->withPaths({pathThrough({c + QPoint(-100, 0), c}),
                      pathThrough({c, c + QPoint(0, 80), c + QPoint(100, 80)})});
        s->clickTool(ActionId::unDE08_so);
        QVERIFY(s->action(ActionId::unDE08M_so)->isChecked());
        QCOMPARE(s->drawing->tools().baseTool(), tool::kWeld);
        // Over the two coincident ends the cursor shows the weld.
        s->hover(c);
        QCOMPARE(s->drawing->tools().effectiveTool(), tool::kWeldOverEnds);
        QCOMPARE(s->drawing->image()->cursor().shape(), Qt::PointingHandCursor);
        // The click at c welds the two ends.
        QTest::mouseClick(s->drawing->image(), Qt::LeftButton, {}, c);
        QCOMPARE(s->paths().size(), std::size_t{1});
        const drawing::Segm& welded = s->paths()[0];
        // Two plus three anchors, minus the shared one, leave four anchors: 12 points and 3
        // segments. The last anchor is at index 3·3+1 = 10.
        QCOMPARE(welded.n(), 12);
        QCOMPARE(welded.m, 3);
        QCOMPARE(welded.modelPoints[10], at(c + QPoint(100, 80)));
        // The weld is one undo step directly above the fixture.
        QCOMPARE(s->undoLabels(), s->labels({op::kWeld, kFixture}));
        s->undo();
        QCOMPARE(s->paths().size(), std::size_t{2});
        // The three-anchor path is back at index 1 with its nine points.
        QCOMPARE(s->paths()[1].n(), 9);
    }

    void aPathToolNeedsItsTraces() {
        auto s = start();
        // The fixture has a single path.
        s->withPaths({pathThrough({{10, 10}, {60, 10}})});
        // Joining needs two traces: the button pops up again.
        s->clickTool(ActionId::unDE05_re);
        QVERIFY(!s->action(ActionId::unDE05_re)->isChecked());
        QCOMPARE(s->drawing->tools().baseTool(), tool::kNone);
        // The add-point tool works with the one path that refused the join.
        s->clickTool(ActionId::unCR02);
        QCOMPARE(s->drawing->tools().baseTool(), tool::kAddPoint);
    }

    void theAutomaticWeldAsksWithItsCountsAndShowsTheEnds() {
        auto s = start();
        const QPoint c = s->centre();
        // Two paths meeting within the precision, and a path whose ends meet.
        s->withPaths({pathThrough({c + QPoint(-100, 0), c}),
                      pathThrough({c + QPoint(1, 1), c + QPoint(100, 0)}),
                      pathThrough({c + QPoint(0, 100), c + QPoint(50, 150), c + QPoint(0, 101)})});
        const auto expectQuestion = [&s](const QString& text) {
            QCOMPARE(text, QStringLiteral("Effectuer toutes les soudures possibles ?\n\n1 soudure(s)\n\n"
                                          "1 fermeture(s)"));
            QCOMPARE(s->display().markerMode, 20);
            // Four marks: both ends of the weld and both ends of the closure.
            QCOMPARE(s->display().weldMarks.size(), std::size_t{4});
        };
        // No: nothing changes and the preview goes.
        answerBoxes({{QMessageBox::No, expectQuestion}});
        // trigger() blocks until the timer answers the question.
        s->action(ActionId::unDE09_so)->trigger();
        QCOMPARE(s->paths().size(), std::size_t{3});
        QVERIFY(s->display().weldMarks.empty());
        // Answering No records nothing in the undo list.
        QCOMPARE(s->undoLabels(), s->labels({kFixture}));
        // Yes: welded and closed, then the end message.
        QString done;
        // Two answers are queued in order: Yes to the question, then Ok to the message that ends
        // the run.
        answerBoxes({{QMessageBox::Yes, expectQuestion},
                     {QMessageBox::Ok, [&done](const QString& text) { done = text; }}});
        s->action(ActionId::unDE09_so)->trigger();
        QCOMPARE(done, QStringLiteral("Soudure automatique terminée"));
        QCOMPARE(s->paths().size(), std::size_t{2});
        // The welded path has three anchors (nine points) and stays first. The third path, now
        // closed, moves to index 1.
        QCOMPARE(s->paths()[0].n(), 9);
        QCOMPARE(s->paths()[1].closed, 1);
        // The weld and the closure together make one undo step.
        QCOMPARE(s->undoLabels(), s->labels({op::kWeld, kFixture}));
        // Nothing left to weld.
        QString none;
        // Only an Ok is queued: with nothing to weld, the message comes instead of the question.
        answerBoxes({{QMessageBox::Ok, [&none](const QString& text) { none = text; }}});
        s->action(ActionId::unDE09_so)->trigger();
        QCOMPARE(none, QStringLiteral("Aucune soudure possible."));
        // One undo restores both the separate paths and the open third path.
        s->undo();
        QCOMPARE(s->paths().size(), std::size_t{3});
        QCOMPARE(s->paths()[2].closed, 0);
    }

    void copyInOneWindowAndPasteInAnother() {
        auto s = start();
        TFEV* first = s->drawing;
        const QPoint c = s->centre();
        s->withPaths({pathThrough({c + QPoint(-40, -40), c + QPoint(40, -40)}),
                      pathThrough({c + QPoint(-40, 40), c + QPoint(40, 40), c + QPoint(0, 90)})});
        // Only the three-anchor path is copied.
        s->display().selectedPaths = {1};
        s->action(ActionId::unED04_cp)->trigger();
        // The system clipboard holds the path in the editor's own form.
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        // The data is stored under the editor's own MIME type. ReadPathsClipboardText parses it
        // back and gives an empty optional when the bytes cannot be read.
        QVERIFY(data->hasFormat(QString::fromLatin1(paths::kPathsMimeType)));
        const QByteArray bytes = data->data(QString::fromLatin1(paths::kPathsMimeType));
        const auto onClipboard = paths::ReadPathsClipboardText(bytes.toStdString());
        QVERIFY(onClipboard.has_value());
        QCOMPARE(onClipboard->size(), std::size_t{1});
        // Copying also records a step in the undo list, without changing the paths.
        QCOMPARE(s->undoLabels(), s->labels({op::kCopy, kFixture}));

        // The new drawing becomes the active one, so paste and undo act on it. s->drawing still
        // names the first drawing, which is why paths() is given each drawing explicitly.
        TFEV* second = s->newDrawing();
        QVERIFY(second != first);
        s->action(ActionId::unED05_cl)->trigger();
        QCOMPARE(s->paths(second).size(), std::size_t{1});
        // The pasted path keeps the copied positions exactly.
        QCOMPARE(s->paths(second)[0].modelPoints, s->paths(first)[1].modelPoints);
        QCOMPARE(second->display().selectedPaths, (std::set<int>{0}));
        // The free transformation of the pasted paths follows; a double-click validates it.
        QVERIFY(second->mouseMode() != nullptr);
        // Undo is disabled while the free transformation is running.
        QVERIFY(!s->action(ActionId::unED01_an)->isEnabled());
        const QPoint away = second->image()->rect().bottomRight() - QPoint(20, 20);
        // The double-click lands near the bottom-right corner, away from the pasted path.
        QTest::mouseDClick(second->image(), Qt::LeftButton, {}, away);
        // QTRY retries while events are processed, in case the mode ends after the click returns.
        QTRY_VERIFY(second->mouseMode() == nullptr);
        // The list is newest first, so its last label is the paste: the oldest step of the second
        // drawing. Any transformation steps sit above it.
        QCOMPARE(s->undoLabels().last(), s->labels({op::kPaste}).first());
        // Every step of the second drawing is undone; the first drawing's list is not touched.
        while (!s->undoLabels().isEmpty()) {
            s->undo();
        }
        QVERIFY(s->paths(second).empty());
        QCOMPARE(s->paths(first).size(), std::size_t{2});
    }

    void cuttingTakesTheSelectedPathToTheClipboard() {
        auto s = start();
        const QPoint c = s->centre();
        s->withPaths(
            {pathThrough({c, c + QPoint(50, 0)}), pathThrough({c + QPoint(0, 60), c + QPoint(50, 60)})});
        // Path 0 is the one cut.
        s->display().selectedPaths = {0};
        s->action(ActionId::unED03_co)->trigger();
        QCOMPARE(s->paths().size(), std::size_t{1});
        // The path left is the former second path, recognised by its first anchor.
        QCOMPARE(s->paths()[0].modelPoints[1], at(c + QPoint(0, 60)));
        QCOMPARE(s->paths()[0].name, std::string("Tr 1"));
        QVERIFY(s->display().selectedPaths.empty());
        const QByteArray bytes =
            QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(paths::kPathsMimeType));
        const auto onClipboard = paths::ReadPathsClipboardText(bytes.toStdString());
        QVERIFY(onClipboard.has_value());
        // The clipboard holds the cut path, whose first anchor is at c.
        QCOMPARE(onClipboard->at(0).modelPoints[1], at(c));
        QCOMPARE(s->undoLabels(), s->labels({op::kCut, kFixture}));
        s->undo();
        QCOMPARE(s->paths().size(), std::size_t{2});
        // Nothing selected: nothing is cut and the clipboard keeps its paths.
        s->display().selectedPaths.clear();
        s->action(ActionId::unED03_co)->trigger();
        QCOMPARE(s->paths().size(), std::size_t{2});
        QVERIFY(
            QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(paths::kPathsMimeType)));
    }

    void theDeleteKeyDeletesTheSelectedPoints() {
        auto s = start();
        const QPoint c = s->centre();
        // Three anchors, nine points.
        s->withPaths({pathThrough({c, c + QPoint(50, 0), c + QPoint(100, 30)})});
        s->clickTool(ActionId::unDE01_se);
        // Path 0, point index 4: its second anchor.
        s->display().selectedAnchors = {{0, 4}};
        QCOMPARE(s->paths().size(), std::size_t{1});
        s->activate();
        // Typed in the placement field, Delete stays in the field.
        s->action(ActionId::unAF11)->trigger();
        QLineEdit* x = s->window().findChild<QLineEdit*>("tsxh_edPOSX");
        x->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), x);
        // With the cursor at the start there is a character for Delete to remove, so the field
        // consumes the key.
        x->setCursorPosition(0);
        QTest::keyClick(x, Qt::Key_Delete);
        QCOMPARE(s->paths().size(), std::size_t{1});
        QCOMPARE(s->paths()[0].n(), 9);
        // On the drawing it deletes the point and ends the tool.
        s->drawing->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), s->drawing);
        QTest::keyClick(s->drawing, Qt::Key_Delete);
        // The anchor and its two handles are gone, 9 points become 6, and index 4 now holds the
        // former third anchor.
        QCOMPARE(s->paths()[0].n(), 6);
        QCOMPARE(s->paths()[0].modelPoints[4], at(c + QPoint(100, 30)));
        // After the deletion the selection tool is released and its button unchecked.
        QCOMPARE(s->drawing->tools().baseTool(), tool::kNone);
        QVERIFY(!s->action(ActionId::unDE01_se)->isChecked());
        QCOMPARE(s->undoLabels(), s->labels({op::kDelete, kFixture}));
        s->undo();
        QCOMPARE(s->paths()[0].n(), 9);
    }

    void aJoinedSymmetryOfTheCurrentPath() {
        auto s = start();
        const QPoint c = s->centre();
        // One segment, from c+(-100,-50) to c.
        s->withPaths({pathThrough({c + QPoint(-100, -50), c})});
        s->display().currentPath = 0;
        s->action(ActionId::unTF01_sh)->trigger();
        const drawing::Segm& path = s->paths()[0];
        // The mirror is joined at the last anchor, adding one anchor: three anchors, nine points,
        // two segments.
        QCOMPARE(path.n(), 9);
        QCOMPARE(path.m, 2);
        // Mirrored about the horizontal line through the last anchor.
        QCOMPARE(path.modelPoints[7], at(c + QPoint(-100, 50)));
        QCOMPARE(s->undoLabels(), s->labels({op::kMirrorJoinedH, kFixture}));
        s->undo();
        // One undo brings the single segment back.
        QCOMPARE(s->paths()[0].n(), 6);
    }

    void typedPositionsPlaceTheSelectedPoints() {
        auto s = start();
        const QPoint c = s->centre();
        s->withPaths({pathThrough({c + QPoint(10, 20), c + QPoint(30, 20)})});
        // Both anchors of path 0, at indices 1 and 4.
        s->display().selectedAnchors = {{0, 1}, {0, 4}};
        s->action(ActionId::unAF11)->trigger();
        // The placement page is the one opALE2 shows on the layer pages.
        QCOMPARE(s->context().parts().layerPages->currentWidget(), s->context().layerPage(LayerPage::opALE2));
        QLineEdit* x = s->window().findChild<QLineEdit*>("tsxh_edPOSX");
        QLineEdit* y = s->window().findChild<QLineEdit*>("tsxh_edPOSY");
        const drawing::ViewTransform& view = s->drawing->document().view;
        const PointF first = s->paths()[0].modelPoints[1];
        // The fields show the first selected anchor relative to the view centre (cx, cy).
        QCOMPARE(x->text().toDouble(), first.x - view.cx);
        QCOMPARE(y->text().toDouble(), first.y - view.cy);
        // A comma is typed as the decimal separator.
        x->setText(QStringLiteral("-5,5"));
        y->clear(); // kept
        s->action(ActionId::unPOS01)->trigger();
        // The typed x moves the first anchor to cx-5.5. The second anchor moves by the same amount
        // and keeps its 20 offset: -5.5 + 20 = 14.5. Both keep their y.
        QCOMPARE(s->paths()[0].modelPoints[1], (PointF{view.cx - 5.5, first.y}));
        QCOMPARE(s->paths()[0].modelPoints[4], (PointF{view.cx + 14.5, first.y}));
        QCOMPARE(s->undoLabels(), s->labels({61, kFixture}));
    }

    void thePagesButtonsAndTheMenuEntriesArrangeThePoints() {
        auto s = start();
        const QPoint c = s->centre();
        // Three anchors at indices 1, 4 and 7, all selected.
        s->withPaths({pathThrough({c, c + QPoint(40, 10), c + QPoint(80, 30)})});
        s->display().selectedAnchors = {{0, 1}, {0, 4}, {0, 7}};
        // "Projection / Horizontal" from the menu: the y of the first anchor for all.
        s->action(ActionId::unDAHOm)->trigger();
        for (const int entry : {4, 7}) {
            QCOMPARE(s->paths()[0].modelPoints[entry].y, double(c.y()));
        }
        // "Projection / Vertical" from its button on the page.
        s->action(ActionId::unAF11)->trigger();
        // The page's buttons are searched for the one carrying the vertical action; the last match
        // wins.
        QToolButton* vertical = nullptr;
        for (QToolButton* button : s->context().layerPage(LayerPage::opALE2)->findChildren<QToolButton*>()) {
            if (button->defaultAction() == s->action(ActionId::ynDAVE)) {
                vertical = button;
            }
        }
        QVERIFY(vertical != nullptr);
        QCOMPARE(vertical->text(), QStringLiteral("Projection / Vertical"));
        // The vertical projection gives the x of the first anchor to the others. Combined with the
        // earlier horizontal one, every anchor ends at c.
        QTest::mouseClick(vertical, Qt::LeftButton);
        for (const int entry : {4, 7}) {
            QCOMPARE(s->paths()[0].modelPoints[entry], at(c));
        }
        // Each projection is its own undo step.
        QCOMPARE(s->undoLabels(), s->labels({op::kPointsMoved, op::kPointsMoved, kFixture}));
    }

    void selectingAllInvertingAndReselecting() {
        auto s = start();
        const QPoint c = s->centre();
        s->withPaths({pathThrough({c + QPoint(-50, 0), c + QPoint(50, 0)}),
                      pathThrough({c + QPoint(-50, 40), c + QPoint(50, 40)}),
                      pathThrough({c + QPoint(-50, 80), c + QPoint(50, 80)})});
        s->display().selectedPaths = {1};
        // Inverting {1} among three paths gives {0, 2} and switches to the path selection tool.
        s->action(ActionId::unTR04_Is)->trigger();
        QCOMPARE(s->display().selectedPaths, (std::set<int>{0, 2}));
        QCOMPARE(s->drawing->tools().baseTool(), tool::kSelectPaths);
        // Ctrl+A selects every path with the trace selection tool.
        s->activate();
        s->drawing->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), s->drawing);
        QTest::keyClick(s->drawing, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(s->display().selectedPaths, (std::set<int>{0, 1, 2}));
        QVERIFY(s->action(ActionId::unDE02_se)->isChecked());
        // Reselecting gives back the selection before.
        s->action(ActionId::unTR05_re)->trigger();
        QCOMPARE(s->display().selectedPaths, (std::set<int>{0, 2}));
        // Anchors reselected switch to the point selection tool.
        s->display().selectedPaths.clear();
        // Path 1, index 4: its second anchor.
        s->display().selectedAnchors = {{1, 4}};
        s->action(ActionId::unTR04_Is)->trigger();
        // Three paths of two anchors make six anchors. Inverting one selected anchor leaves five,
        // and the tool becomes point selection.
        QCOMPARE(s->display().selectedAnchors.size(), std::size_t{5});
        QCOMPARE(s->drawing->tools().baseTool(), tool::kSelectPoints);
        s->display().selectedAnchors.clear();
        // Even after clearing, reselecting restores the five anchors of the inversion.
        s->action(ActionId::unTR05_re)->trigger();
        QCOMPARE(s->display().selectedAnchors.size(), std::size_t{5});
        QCOMPARE(s->undoLabels(), s->labels({kFixture})); // selections are no edits
    }
};

// QTEST_MAIN creates the application and runs each private slot in order. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PathsControllerTest)
#include "paths_controller_test.moc"
