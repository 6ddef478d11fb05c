// The main window of PINCELLO, offscreen: the tool box at the smallest window
// size, the keys of the commands, and Ctrl + wheel on a picture.
#include "raster/ui/tfp.h"

#include "raster/core/tests/test_images.h"
#include "raster/ui/image_control.h"
#include "raster/ui/tests/window_session.h"
#include "raster/ui/tfd.h"

#include "common/image/image_save.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <map>
#include <memory>

using namespace raster;

namespace {

// The tool commands, in the order of the tool box.
using enum ActionId;
// Serves both as the click order in theActiveToolIsShownPressed and as the full set whose pressed
// state is compared after every click, so a tool missing here goes unchecked.
const QList<ActionId> kTools = {actSE150, actSE151, actSE152, actSE153, actSE155,
                                actDE700, actDE701, actDE702, actDE600, actDE500,
                                actFL604, actFL605, actFL602, actFL603, actSE350};

// Builds the text from the name's data pointer and size, so the name needs no closing null; it is
// used only in failure messages.
QString nameOf(ActionId id) {
    return QString::fromUtf8(Spec(id).name.data(), qsizetype(Spec(id).name.size()));
}

} // namespace

class ToolsAndKeysTest : public QObject {
    Q_OBJECT

private:
    using Session = raster::testing::WindowSession;

    // Every question is answered "Non".
    static std::unique_ptr<Session> start() {
        // The window starts hidden so that each test can size it before it is first shown.
        raster::testing::WindowStart options;
        options.lastAnswer = QMessageBox::No;
        options.show = false;
        return raster::testing::StartWindow(options);
    }

    // Shown at its smallest size and active, so that its keys reach it.
    static bool showSmallest(TFP& w) {
        // Resizing before showing makes the first layout happen at the smallest size, which the
        // tool box and toolbar checks rely on.
        w.resize(w.minimumSize());
        w.show();
        w.activateWindow();
        // Returns false if the window does not become active before the wait times out; callers
        // check this because key clicks only reach the active window.
        return QTest::qWaitForWindowActive(&w);
    }

    // widgetForAction gives the widget the toolbar made for the action; the cast yields null when
    // that widget is not a tool button, so callers check for null.
    static QToolButton* buttonOf(QToolBar* bar, QAction* action) {
        return qobject_cast<QToolButton*>(bar->widgetForAction(action));
    }

private slots:
    void everyToolIsInViewWithItsPictureAndCaption() {
        auto s = start();
        TFP& w = *s->window;
        QVERIFY(showSmallest(w));
        // The minimum size is expected to be exactly 1170 by 730; the fit checks below only mean
        // something at that size.
        QCOMPARE(w.size(), QSize(1170, 730));
        auto* box = w.findChild<QToolBar*>("toolBox");
        QVERIFY(box != nullptr);
        QVERIFY(box->isVisible());
        for (ActionId id : kTools) {
            const QString name = nameOf(id);
            QAction* a = w.action(id);
            QVERIFY2(a != nullptr, qPrintable(name));
            QToolButton* button = buttonOf(box, a);
            QVERIFY2(button != nullptr, qPrintable(name));
            // A button that did not fit would be hidden behind the overflow arrow.
            QVERIFY2(button->isVisible(), qPrintable(name));
            // Button geometry is in the tool box's coordinates, so containment means the button is
            // not cut off at an edge.
            QVERIFY2(box->rect().contains(button->geometry()), qPrintable(name));
            QVERIFY2(!a->icon().isNull(), qPrintable(name));
            // The SVG picture really draws (the SVG icon engine is installed).
            QVERIFY2(!a->icon().pixmap(24, 24).isNull(), qPrintable(name));
            // Both the action and its button must show the caption as their tooltip.
            QCOMPARE(a->toolTip(), a->text());
            QCOMPARE(button->toolTip(), a->text());
        }
    }

    void noCommandHidesBehindTheToolbarOverflow() {
        auto s = start();
        TFP& w = *s->window;
        QVERIFY(showSmallest(w));
        QCOMPARE(w.size(), QSize(1170, 730));
        auto* bar = w.findChild<QToolBar*>("toolB");
        QVERIFY(bar != nullptr);
        QVERIFY(bar->isVisible());
        // The arrow Qt shows when the toolbar's commands do not all fit.
        auto* overflow = bar->findChild<QWidget*>("qt_toolbar_ext_button");
        QVERIFY(overflow != nullptr);
        // The arrow exists but must stay hidden, since it only appears when some command does not
        // fit.
        QVERIFY(!overflow->isVisible());
        int commands = 0;
        for (QAction* a : bar->actions()) {
            if (a->isSeparator()) {
                continue;
            }
            ++commands;
            // Failure messages use the object name, or the caption when the action has none.
            const QString name = a->objectName().isEmpty() ? a->text() : a->objectName();
            QWidget* widget = bar->widgetForAction(a);
            QVERIFY2(widget != nullptr, qPrintable(name));
            QVERIFY2(widget->isVisible(), qPrintable(name));
            QVERIFY2(bar->rect().contains(widget->geometry()), qPrintable(name));
            // Only tool buttons are held to the picture rule; other widgets placed on the bar skip
            // it.
            if (qobject_cast<QToolButton*>(widget) != nullptr) {
                // A picture with its caption as tooltip, as in the tool box.
                QVERIFY2(!a->icon().isNull(), qPrintable(name));
                QVERIFY2(!a->icon().pixmap(24, 24).isNull(), qPrintable(name));
                QCOMPARE(a->toolTip(), a->text());
            }
        }
        // The files, the erasing, the zoom, undo/redo, the selection, the
        // selection list, the cutting and the help.
        QCOMPARE(commands, 15);
        // The selection list is also looked up by name and must be visible.
        QVERIFY(bar->findChild<QWidget*>("cbSel")->isVisible());
    }

    void theActiveToolIsShownPressed() {
        auto s = start();
        TFP& w = *s->window;
        QVERIFY(showSmallest(w));
        auto* box = w.findChild<QToolBar*>("toolBox");
        QVERIFY(box != nullptr);
        // Each tool in turn, then the last one chosen again: it stays down.
        QList<ActionId> order = kTools;
        order.removeAll(actSE350); // cropping opens its own panel mode
        // After every tool has been clicked once, the first drawing tool is clicked twice: the
        // second click on an already pressed button must leave it pressed.
        order << actDE700 << actDE700;
        for (ActionId chosen : order) {
            // Clicking the button, not triggering the action, tests the path a user takes.
            QTest::mouseClick(buttonOf(box, w.action(chosen)), Qt::LeftButton);
            for (ActionId id : kTools) {
                // After each click exactly one tool in the whole list is pressed: the one just
                // chosen.
                QCOMPARE(buttonOf(box, w.action(id))->isChecked(), id == chosen);
            }
            // The window's active tool must equal the integer held in the chosen action's "tag"
            // property.
            QCOMPARE(w.activeTool(), w.action(chosen)->property("tag").toInt());
        }
    }

    void keysTriggerTheirCommands_data() {
        // Keys and modifiers are stored as int and cast back to Qt::Key and Qt::KeyboardModifiers
        // in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("command");
        const int ctrl = Qt::ControlModifier;
        // The program's own keys, then the familiar ones beside them.
        QTest::newRow("F4 Fermer") << int(Qt::Key_F4) << 0 << "actFI03";
        QTest::newRow("F3 Enregistrer sous") << int(Qt::Key_F3) << 0 << "actFI05";
        QTest::newRow("Ctrl+B Enregistrer") << int(Qt::Key_B) << ctrl << "actFI04";
        QTest::newRow("Ctrl+S Enregistrer") << int(Qt::Key_S) << ctrl << "actFI04";
        QTest::newRow("Ctrl+O Ouvrir") << int(Qt::Key_O) << ctrl << "actFI02";
        QTest::newRow("Ctrl+P Imprimer") << int(Qt::Key_P) << ctrl << "actFI10";
        QTest::newRow("Ctrl+Z Annuler") << int(Qt::Key_Z) << ctrl << "actED04";
        QTest::newRow("Ctrl+Y Refaire") << int(Qt::Key_Y) << ctrl << "actED05";
        // Redo has two keys; this row checks the second one.
        QTest::newRow("Ctrl+Shift+Z Refaire") << int(Qt::Key_Z) << int(ctrl | Qt::ShiftModifier) << "actED05";
        QTest::newRow("Ctrl+- Zoom moins") << int(Qt::Key_Minus) << ctrl << "actAF02";
        QTest::newRow("Ctrl+= Zoom plus") << int(Qt::Key_Equal) << ctrl << "actAF01";
    }

    void keysTriggerTheirCommands() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, command);
        auto s = start();
        TFP& w = *s->window;
        QVERIFY(showSmallest(w));
        // A spy is made for every action that has an object name; actions without one are not
        // watched, and two actions with the same name would share one entry, the later replacing
        // the earlier.
        std::map<QString, std::unique_ptr<QSignalSpy>> spies;
        for (QAction* a : w.findChildren<QAction*>()) {
            if (!a->objectName().isEmpty()) {
                // Each spy is held by pointer, so the map never has to copy or move it.
                spies[a->objectName()] = std::make_unique<QSignalSpy>(a, &QAction::triggered);
            }
        }
        // keyClick sends both the press and the release to the window.
        QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        for (const auto& [name, spy] : spies) {
            // Exactly the expected command fires once and every other named action stays at zero,
            // so a key that reaches no command or two commands fails.
            QCOMPARE(spy->count(), name == command ? 1 : 0);
        }
    }

    void noKeyMeansTwoCommands() {
        auto s = start();
        TFP& w = *s->window;
        // Maps each key sequence to the caption of the first action found with it.
        std::map<QKeySequence, QString> owner;
        for (QAction* a : w.findChildren<QAction*>()) {
            for (const QKeySequence& key : a->shortcuts()) {
                // emplace returns false when the sequence is already owned; the message then names
                // both captions.
                const auto [it, first] = owner.emplace(key, a->text());
                QVERIFY2(
                    first,
                    qPrintable(QString("%1: \"%2\" and \"%3\"").arg(key.toString(), it->second, a->text())));
            }
        }
        // The cutting page's keys moved off the main window's F2 and F4.
        QCOMPARE(owner.at(QKeySequence(Qt::Key_F2)), QString("Capture d'écran"));
        QCOMPARE(owner.at(QKeySequence(Qt::Key_F4)), QString("Fermer"));
        QCOMPARE(owner.at(QKeySequence(Qt::Key_F5)), QString("Découper et charger le dessin suivant"));
        QCOMPARE(owner.at(QKeySequence(Qt::Key_F6)), QString("Passer l'image"));
        // The program's own key stays the first of its command.
        QCOMPARE(w.action(ActionId::actFI04)->shortcut(), QKeySequence("Ctrl+B"));
        // The order matters: Ctrl+Y first, then Ctrl+Shift+Z.
        QCOMPARE(w.action(ActionId::actED05)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    }

    void ctrlWheelOnThePictureZooms() {
        auto s = start();
        TFP& w = *s->window;
        QVERIFY(showSmallest(w));
        // Writes a 40 by 30 picture under the session's base folder and opens it as a document.
        const QString path = s->base.filePath("images/lion.bmp");
        QVERIFY(common::SaveImage(path.toStdString(), raster::testing::MarkedPicture({40, 30}),
                                  common::ImageFormat::Bmp, 100));
        // A null result means the file could not be opened.
        TFD* tfd = w.openDocumentFile(path.toStdString());
        QVERIFY(tfd != nullptr);
        ImageControl* control = tfd->imageControl();
        // Zoom steps are checked relative to the document's level after opening.
        const int start = tfd->document().zoomLevel();
        // Builds a wheel event at point (5, 5) of the picture, with a pixel delta of zero and only
        // a vertical angle delta, and delivers it synchronously.
        const auto turn = [control](int delta, Qt::KeyboardModifiers modifiers) {
            const QPointF at(5, 5);
            QWheelEvent event(at, control->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(control, &event);
        };
        // One notch of 120 raises the zoom by one level.
        turn(120, Qt::ControlModifier);
        QCOMPARE(tfd->document().zoomLevel(), start + 1);
        // The picture control is resized to the zoomed size at the new level.
        QCOMPARE(control->size(), QSize(ZoomedSize({40, 30}, start + 1)));
        // Two notches down from start + 1 give start + 1 − 2 = start − 1.
        turn(-240, Qt::ControlModifier);
        QCOMPARE(tfd->document().zoomLevel(), start - 1);
        turn(120, Qt::NoModifier); // the plain wheel scrolls
        QCOMPARE(tfd->document().zoomLevel(), start - 1);
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn, feeding
// keysTriggerTheirCommands one run per row of its _data slot.
QTEST_MAIN(ToolsAndKeysTest)
#include "tools_and_keys_test.moc"
