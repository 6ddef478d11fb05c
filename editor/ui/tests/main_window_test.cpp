// The main window of TRAMEL, offscreen: start-up, the named controls, the
// actions of the command table, the drawing window and its close question,
// keys forwarded to the drawing, the server texts.
#include "editor/core/commands/restrict.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/spin_buttons.h"
#include "editor/ui/tests/window_test_session.h"
#include "editor/ui/tfev.h"
#include "editor/ui/tfp.h"

#include "common/testing/temp_folder.h"
#include "common/widgets/lang_translate.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

using namespace editor;
using namespace editor::testing;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Starting the window must create each of the five working folders under the session's base.
    void startsWithItsCaptionAndFolders() {
        auto s = start();
        QCOMPARE(s->window->windowTitle(), QStringLiteral("TRAMEL PRO HERALDIQUE"));
        for (const char* folder : {"source", "lesvtg", "lessav", "minias", "medias"}) {
            QVERIFY2(std::filesystem::is_directory(s->base / folder), folder);
        }
    }

    // Each name must belong to some child widget of the window. The values after the loop fix
    // sizes and starting texts.
    void namedControlsExist() {
        auto s = start();
        for (const char* name :
             {"toolBP",       "pn_ONGL",     "toolBB",    "toolBC",    "pcGE",       "opCALK",
              "pcG2",         "opMEF2",      "opLIST2",   "opTRSF2",   "pcALSM",     "om_AL",
              "om_SM",        "opALE2",      "opZONA2",   "opTEXT2",   "opGEST",     "opPREF",
              "opCLEF",       "opRACC",      "opIMPR",    "pcPANN",    "tshAFFI",    "tshAIDE",
              "tshEXOS",      "pn_BEtat",    "lbxy",      "tsxc_arp",  "tsxc_fixe",  "tsxh_glissfd",
              "tsxh_glisssm", "tsxh_edZoom", "updZ010",   "updZ100",   "tsxc_ckBLZ", "tsxh_CoFd",
              "tsxc_ckGli",   "tsxc_lb16",   "tsxh_CSel", "tsxh_CAss", "tsxh_CAut",  "up_EpCSel",
              "up_EpCAss",    "up_EpCAut"}) {
            QVERIFY2(s->window->findChild<QWidget*>(name) != nullptr, name);
        }
        TFP& w = *s->window;
        QCOMPARE(w.findChild<QWidget*>("pn_ONGL")->width(), 312);
        QCOMPARE(w.findChild<QLabel*>("lbxy")->text(), QStringLiteral("0 - 0"));
        QCOMPARE(w.findChild<QCheckBox*>("tsxc_ckBLZ")->text(), QStringLiteral("par défaut"));
        QCOMPARE(w.findChild<QCheckBox*>("tsxc_ckGli")->text(), QStringLiteral("Glissement"));
        QCOMPARE(w.findChild<QCheckBox*>("tsxc_arp")->text(), QStringLiteral("Arrière-plan"));
        QCOMPARE(w.findChild<QWidget*>("tsxh_edZoom")->toolTip(),
                 QStringLiteral("Zoom en pourcentage (20 à 500)"));
        QCOMPARE(w.findChild<QWidget*>("updZ010")->toolTip(), QStringLiteral("Zoom de 10 en 10"));
        // Only the prefix is compared, since the memory figure depends on the running process.
        QVERIFY(w.findChild<QLabel*>("tsxc_lb16")->text().startsWith(QStringLiteral("Mémoire utilisée : ")));
        // Pages are switched by code: no tab shows anywhere; the help pane is hidden.
        for (const QTabBar* tabs : w.findChildren<QTabBar*>()) {
            QVERIFY(!tabs->isVisible());
        }
        // pcGE must be a QStackedWidget, the kind of widget that switches pages without tabs.
        QVERIFY(qobject_cast<QStackedWidget*>(w.findChild<QWidget*>("pcGE")) != nullptr);
        QVERIFY(!w.findChild<QWidget*>("pcPANN")->isVisible());
        // isVisibleTo checks that om_AL would show whenever pcALSM shows, whether or not pcALSM is
        // on screen.
        QVERIFY(w.findChild<QWidget*>("om_AL")->isVisibleTo(w.findChild<QWidget*>("pcALSM")));
    }

    void everyActionOfTheTableExists() {
        auto s = start();
        TFP& w = *s->window;
        // For every row of the table, the action must be found both by object name and by id, and
        // it must carry the row's tag, group and shortcut. Only ActionKind::Command rows give
        // non-checkable actions.
        for (const ActionSpec& spec : ActionTable()) {
            const QString name = QString::fromLatin1(spec.name.data(), spec.name.size());
            auto* act = w.findChild<QAction*>(name);
            QVERIFY2(act != nullptr, qPrintable(name));
            QCOMPARE(act, w.action(spec.id));
            QCOMPARE(act->property("tag").toInt(), spec.tag);
            QCOMPARE(act->property("group").toInt(), spec.group);
            QCOMPARE(act->shortcut(),
                     QKeySequence(QString::fromLatin1(spec.shortcut.data(), spec.shortcut.size())));
            QCOMPARE(act->isCheckable(), spec.kind != ActionKind::Command);
        }
        // Nothing visible does nothing: "Quitter" is the window's own, the
        // view toggles have their controller, the rest waits for theirs.
        QVERIFY(w.action(ActionId::unFH20_qu)->isVisible());
        QVERIFY(w.action(ActionId::unAF09_pn)->isVisible());
        QVERIFY(!w.action(ActionId::unAD10_ap)->isVisible());
        QCOMPARE(w.action(ActionId::unFH20_qu)->text(), QStringLiteral("Quitter"));
    }

    void restrictedStates() {
        auto s = start();
        TFP& w = *s->window;
        EditorContext& context = w.context();
        // A hidden action reads as disabled: every action is shown here.
        for (const ActionSpec& spec : ActionTable()) {
            w.action(spec.id)->setVisible(true);
        }
        // The window's actions follow the rules' states, and the menus follow `enabled`.
        const auto followsTheRules = [&](bool enabled, int g) {
            const RestrictState expected = Restrict(enabled, g, context.layerOptions());
            for (const ActionSpec& spec : ActionTable()) {
                if (w.action(spec.id)->isEnabled() != expected.Enabled(spec.id)) {
                    return false;
                }
            }
            return context.parts().windowMenu->isEnabled() == expected.menusEnabled;
        };
        context.restrict(false, 4);
        QVERIFY(followsTheRules(false, 4));
        // Even in the (false, 4) state, "Quitter" stays enabled.
        QVERIFY(w.action(ActionId::unFH20_qu)->isEnabled());
        context.restrict(false, 1);
        QVERIFY(followsTheRules(false, 1));
        // A layer option releases the point-selection button.
        context.setLayerOptions(LayerOptions{true, false});
        // The button is checked before the call, so the test can show that restrict() unchecks it
        // as well as disabling it.
        w.action(ActionId::unDE01_se)->setChecked(true);
        context.restrict(true, 0);
        QVERIFY(followsTheRules(true, 0));
        QVERIFY(!w.action(ActionId::unDE01_se)->isChecked());
        QVERIFY(!w.action(ActionId::unDE01_se)->isEnabled());
    }

    void menusFollowTheTable() {
        auto s = start();
        QList<QMenu*> menus;
        // Menus are gathered in menu-bar order and matched position by position against MenuTable.
        for (QAction* item : s->window->menuBar()->actions()) {
            menus.append(item->menu());
        }
        int index = 0;
        for (const MenuSpec& spec : MenuTable()) {
            QCOMPARE(menus.at(index++)->objectName(),
                     QString::fromLatin1(spec.name.data(), spec.name.size()));
        }
        auto* window = s->window->findChild<QMenu*>("x_FN");
        // "&" marks the keyboard mnemonic and is part of the stored title.
        QCOMPARE(window->title(), QStringLiteral("Fe&nêtre"));
        QStringList captions;
        for (const QAction* command : window->actions()) {
            captions.append(command->text());
        }
        QCOMPARE(captions, (QStringList{"&Cascade", "Mosaïque &horizontale", "Mosaïque &verticale",
                                        "&Tout réduire", "Tout ré&organiser"}));
        auto* recent = s->window->findChild<QMenu*>("mnRecents");
        QCOMPARE(recent->title(), QStringLiteral("Derniers fichiers ouverts"));
        // The recent-files menu must be a child of the file menu.
        QCOMPARE(recent->parent()->objectName(), QStringLiteral("dFichier"));
        // The file menu shows: "Quitter" is in it; the edit menu holds the
        // undo commands. A menu of unhandled actions does not show.
        QVERIFY(s->window->findChild<QMenu*>("dFichier")->menuAction()->isVisible());
        QVERIFY(s->window->findChild<QMenu*>("dEdition")->menuAction()->isVisible());
        QVERIFY(!s->window->findChild<QMenu*>("dSemes")->menuAction()->isVisible());
    }

    void togglesShowAndHideWithTheirCaptions() {
        auto s = start();
        TFP& w = *s->window;
        QAction* main = w.action(ActionId::unAF01_pr);
        QCOMPARE(main->text(), QStringLiteral("Masquer la barre d'outils principale"));
        // Triggering the action hides the toolbar and swaps its caption from "Masquer" to
        // "Afficher".
        main->trigger();
        QVERIFY(!w.findChild<QToolBar*>("toolBP")->isVisible());
        QCOMPARE(main->text(), QStringLiteral("Afficher la barre d'outils principale"));
        // One action hides both secondary toolbars together.
        w.action(ActionId::unAF02_an)->trigger();
        QVERIFY(!w.findChild<QToolBar*>("toolBB")->isVisible());
        QVERIFY(!w.findChild<QToolBar*>("toolBC")->isVisible());
        QCOMPARE(w.action(ActionId::unAF02_an)->text(),
                 QStringLiteral("Afficher les barres d'outils secondaires"));
        w.action(ActionId::unAF09_pn)->trigger();
        QVERIFY(!w.findChild<QWidget*>("pn_ONGL")->isVisible());
        // A second trigger shows the panel again, so this toggle works in both directions.
        w.action(ActionId::unAF09_pn)->trigger();
        QVERIFY(w.findChild<QWidget*>("pn_ONGL")->isVisible());
    }

    void aDrawingWindowShowsItsDocument() {
        auto s = start();
        QVERIFY(QTest::qWaitForWindowExposed(s->window.get()));
        EditorContext& context = s->window->context();
        // The spy is connected before the drawing is created, so the activation signal from
        // createDrawing is counted.
        QSignalSpy activated(&context, &EditorContext::activeDrawingChanged);
        TFEV* drawing = context.createDrawing(s->base / "lesvtg" / "En attente 1.vtg");
        QCOMPARE(context.activeDrawing(), drawing);
        QCOMPARE(activated.count(), 1);
        QVERIFY(subWindowOf(drawing)->isMaximized());
        QCOMPARE(drawing->image()->objectName(), QStringLiteral("imDV"));
        QCOMPARE(drawing->document().layerCount(), 1);
        // The new drawing has one layer, and that layer's name setting is "Calque".
        QCOMPARE(drawing->document().settings[0][drawing::kName], std::string("Calque"));
        // The picture is polled because it is filled after the window comes up.
        QTRY_VERIFY(!drawing->picture().isNull());

        // A horizontal path through the picture's centre, at zoom 1.
        const QImage& picture = drawing->picture();
        const double cx = picture.width() / 2.0, cy = picture.height() / 2.0;
        drawing::Segm path;
        for (const drawing::PointF a : {drawing::PointF{cx - 60, cy}, drawing::PointF{cx + 60, cy}}) {
            // Each of the two end points goes into modelPoints three times.
            path.modelPoints.insert(path.modelPoints.end(), {a, a, a});
        }
        path.m = 1;
        // 120 is the distance between the ends, from cx - 60 to cx + 60.
        path.segmentLengths = {120};
        drawing->document().doc.layers[0].paths.push_back(path);
        // 30 to the right of centre lies inside the 120-wide path.
        const QPoint onPath(static_cast<int>(cx) + 30, static_cast<int>(cy));
        // The low 24 bits drop alpha. Before the path is drawn, the pixel is white.
        QCOMPARE(picture.pixel(onPath) & 0xFFFFFF, 0xFFFFFFu);
        // The picture changes only once redraw() runs; adding the path to the document is not
        // enough.
        drawing->redraw();
        QVERIFY((picture.pixel(onPath) & 0xFFFFFF) != 0xFFFFFFu);

        // The zoom field sets the zoom about the centre: the path's end moves out.
        const QPoint end(static_cast<int>(cx) + 100, static_cast<int>(cy));
        QCOMPARE(drawing->picture().pixel(end) & 0xFFFFFF, 0xFFFFFFu);
        context.status().zoom->setText(QStringLiteral("200"));
        QCOMPARE(drawing->zoom(), 2.0);
        QVERIFY((drawing->picture().pixel(end) & 0xFFFFFF) != 0xFFFFFFu);
    }

    void zoomButtons() {
        auto s = start();
        EditorContext& context = s->window->context();
        struct Case {
            const char* text;
            // A pointer to a StatusControls member chooses which pair of buttons the case clicks.
            SpinButtons* StatusControls::*buttons;
            bool up;
            int expected;
        };
        // Tens step to the next multiple of 10: 95 goes up to 100 or down to 90, and 90 goes down
        // to 80. A field at 10 stays 10 going down, and an empty field goes up to 20. Hundreds
        // take 250 up to 300. The spin holds at 500 going up and at 20 going down.
        for (const Case& c :
             {Case{"95", &StatusControls::zoomTens, true, 100},
              Case{"95", &StatusControls::zoomTens, false, 90},
              Case{"90", &StatusControls::zoomTens, false, 80},
              Case{"10", &StatusControls::zoomTens, false, 10}, Case{"", &StatusControls::zoomTens, true, 20},
              Case{"250", &StatusControls::zoomHundreds, true, 300},
              Case{"500", &StatusControls::zoomSpin, true, 500},
              Case{"20", &StatusControls::zoomSpin, false, 20}}) {
            context.status().zoom->setText(QString::fromLatin1(c.text));
            SpinButtons* buttons = context.status().*c.buttons;
            (c.up ? buttons->upButton() : buttons->downButton())->click();
            QCOMPARE(context.status().zoom->text(), QString::number(c.expected));
        }
    }

    void keysReachTheDrawingExceptFromTheZoomField() {
        auto s = start();
        s->window->activateWindow();
        // Key events reach focus widgets only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(s->window.get()));
        EditorContext& context = s->window->context();
        TFEV* drawing = context.createDrawing(s->base / "lesvtg" / "En attente 1.vtg");
        QSignalSpy pressed(drawing, &TFEV::keyPressed);
        QSignalSpy released(drawing, &TFEV::keyReleased);

        QLineEdit* zoom = context.status().zoom;
        zoom->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), zoom);
        zoom->clear();
        // While the zoom field has focus, typing only edits its text and emits no key signal on
        // the drawing.
        QTest::keyClicks(zoom, QStringLiteral("150"));
        QCOMPARE(zoom->text(), QStringLiteral("150"));
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(released.count(), 0);

        QCheckBox* keepZoom = context.status().keepZoom;
        keepZoom->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), keepZoom);
        // With another control focused, one click gives exactly one press and one release on the
        // drawing.
        QTest::keyClick(keepZoom, Qt::Key_A);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
    }

    void theWheelOverTheDrawingReachesItsHook() {
        auto s = start();
        QVERIFY(QTest::qWaitForWindowExposed(s->window.get()));
        EditorContext& context = s->window->context();
        TFEV* drawing = context.createDrawing(s->base / "lesvtg" / "En attente 1.vtg");
        QSignalSpy wheel(&context, &EditorContext::wheelOverDrawing);
        const QPointF at(40, 30);
        // This is a single notch downward (angle delta -120) with Shift held, sent straight to the
        // drawing's image widget.
        QWheelEvent notch(at, drawing->image()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(drawing->image(), &notch);
        QCOMPARE(wheel.count(), 1);
        // The signal's first argument identifies which drawing the wheel was over.
        QCOMPARE(wheel.at(0).at(0).value<TFEV*>(), drawing);
    }

    void startOptions() {
        struct Case {
            QStringList arguments;
            std::filesystem::path base;
            std::optional<std::filesystem::path> drawing;
        };
        // The variable is saved and set, so the third case's default base is known. It is restored
        // after the loop.
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", "/données/xdg");
        // With --base given, either as a separate argument or with "=", that base is used. Without
        // it, the base is XDG_DATA_HOME plus "/tramel". A bare path becomes the drawing to open.
        const Case cases[] = {
            {{"--base", "/tmp/b"}, "/tmp/b", std::nullopt},
            {{"--base=/tmp/c", "/tmp/écu.vtg"}, "/tmp/c", "/tmp/écu.vtg"},
            {{"/tmp/écu.vtg"}, "/données/xdg/tramel", "/tmp/écu.vtg"},
        };
        for (const Case& c : cases) {
            const StartOptions options = ParseStartOptions(c.arguments);
            QCOMPARE(options.base, c.base);
            QCOMPARE(options.drawing, c.drawing);
        }
        qputenv("XDG_DATA_HOME", data);
    }

    void theCloseQuestion() {
        struct Case {
            const char* name;
            bool modified;
            QMessageBox::StandardButton answer; // NoButton: no question expected
            bool saves;                         // what the save hook returns
            bool closed;
        };
        // The last row expects a question for "En attente 1.vtg" even though that drawing is
        // unmodified.
        const Case cases[] = {
            {"dessin.vtg", false, QMessageBox::NoButton, true, true},
            {"dessin.vtg", true, QMessageBox::Cancel, true, false},
            {"dessin.vtg", true, QMessageBox::No, true, true},
            {"dessin.vtg", true, QMessageBox::Yes, true, true},
            {"dessin.vtg", true, QMessageBox::Yes, false, false},
            {"En attente 1.vtg", false, QMessageBox::No, true, true},
        };
        for (const Case& c : cases) {
            // Each case starts a fresh window, so one drawing's close leaves nothing behind for
            // the next.
            auto s = start();
            TFEV* drawing = s->window->context().createDrawing(s->base / "lesvtg" / c.name);
            drawing->setModified(c.modified);
            int saves = 0;
            // The hook counts calls, and its return value decides whether saving succeeded for the
            // case.
            drawing->setSaveHook([&saves, &c](TFEV&) {
                ++saves;
                return c.saves;
            });
            QString question;
            if (c.answer != QMessageBox::NoButton) {
                // The expected question is compared against the text that answerNextBox is given
                // to fill in.
                answerNextBox(c.answer, &question);
            }
            QMdiSubWindow* sub = subWindowOf(drawing);
            sub->close();
            // Pending deferred deletions are run now, so a deletion scheduled by the close takes
            // effect before drawings() is read.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QString expected = c.answer == QMessageBox::NoButton
                                         ? QString()
                                         : QStringLiteral("Enregistrer le fichier ") + c.name + " ?";
            QCOMPARE(question, expected);
            // The hook runs once only when the answer is Yes. If it returns false, the drawing is
            // not closed.
            QCOMPARE(saves, c.answer == QMessageBox::Yes ? 1 : 0);
            QCOMPARE(s->window->context().drawings().isEmpty(), c.closed);
        }
    }

    void serverTextsArriveAfterTheWindowIsShown() {
        auto s = start(true);
        EditorContext& context = s->window->context();
        // The window is up at once; the texts come when the server answers.
        QVERIFY(s->window->isVisible());
        QSignalSpy arrived(&context, &EditorContext::serverTextsArrived);
        // The window is already visible, so the texts can only come afterwards, within 20 s.
        QVERIFY(arrived.wait(20000));
        const ServerTexts& texts = context.serverTexts();
        QVERIFY(!texts.availableVersion.empty());
        // The banner has exactly two items: the label text and the panel height.
        QCOMPARE(texts.banner.size(), std::size_t{2});
        QVERIFY(!texts.mottos.empty());
        QCOMPARE(texts.mottos.front(), std::string("A.E.I.O.U."));
        auto* banner = s->window->findChild<QLabel*>("PUBlb");
        QCOMPARE(banner->text(), common::LangQString(texts.banner[0]));
        // The second banner item, read as an integer, gives the height of PUBpn.
        QCOMPARE(s->window->findChild<QWidget*>("PUBpn")->height(), std::stoi(texts.banner[1]));
    }
};

// QTEST_MAIN runs each private slot as a test.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
