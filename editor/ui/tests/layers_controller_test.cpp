// The layers panel on the real main window, offscreen: the rows of the active
// drawing, the layer commands and their undo steps, renaming, the row boxes,
// the layer options and the layer clipboard between two drawings.
#include "editor/core/history/tests/history_fixtures.h"
#include "editor/core/layers/layer_result.h"
#include "editor/core/layers/layer_rows.h"
#include "editor/core/layers/trace_display.h"
#include "editor/ui/controllers/layers_controller.h"
#include "editor/ui/panels/layer_row.h"
#include "editor/ui/panels/layers_panel.h"
#include "editor/ui/spin_buttons.h"
#include "editor/ui/tests/window_test_session.h"

#include "common/widgets/lang_translate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

using namespace editor;
using editor::testing::MakePath;

namespace {

// Exercises the layers panel and its controller through the real main window, offscreen. Each test
// builds a Layers value, whose member initializer starts a testing::Session; newDrawing triggers
// the new-drawing action, reads back the active drawing and switches the side panel to the layers
// page. Every other lookup goes through the window and the active drawing at call time, so it
// follows whichever drawing is current. Layer commands are QActions triggered directly, row
// controls are clicked with QTest, and undoLabels reads the undo list to tell whether a command
// registered a step. Message boxes are answered beforehand with testing::answerNextBox.
struct Layers {
    // Started in the member initializer, so each Layers value owns its own window.
    std::unique_ptr<testing::Session> s = testing::start();
    // Set by newDrawing only; document() ignores it and reads the active drawing instead.
    TFEV* drawing = nullptr;

    EditorContext& context() const { return s->window->context(); }
    // findChild returns the first LayersController child it finds, looked up again on each call.
    LayersController* controller() const { return s->window->findChild<LayersController*>(); }
    LayersPanel* panel() const { return controller()->panel(); }
    QAction* action(ActionId id) const { return s->window->action(id); }
    // Follows whatever drawing is active, so after a window switch it refers to the newly active
    // drawing.
    drawing::DrawingDocument& document() const { return context().activeDrawing()->document(); }

    TFEV* newDrawing() {
        // Triggering the same action as the user makes the new drawing active before it is read
        // back.
        action(ActionId::unFH01_nw)->trigger();
        drawing = context().activeDrawing();
        // A first start shows the language page; the rows are on the layers page.
        context().showSidePage(SidePage::opCALK);
        return drawing;
    }
    // The rows shown, the top layer first: their labels.
    QStringList rowLabels() const {
        QStringList labels;
        // Rows the panel hides are skipped; the panel's order puts the top layer first.
        for (const LayerRowWidget* row : panel()->rows()) {
            if (row->isVisible()) {
                labels.append(row->nameLabel()->text());
            }
        }
        return labels;
    }
    // rowOf maps a layer index to its row, so row(1) is layer 1 even though it is listed first.
    LayerRowWidget* row(int layer) const { return panel()->rowOf(layer); }
    // Finds a child of that layer's row by object name; null when the row has none by that name.
    template <typename W> W* control(int layer, const char* name) const {
        return row(layer)->findChild<W*>(QString::fromLatin1(name));
    }
    QString undoLabel(int operation) const { return testing::OperationLabel(context(), operation); }
    // The undo list, newest first, without the drawing's first state.
    QStringList undoLabels() const { return testing::UndoListLabels(*s->window); }
    void undo() const { action(ActionId::unED01_an)->trigger(); }
    QString layerName(int layer) const {
        // The name is stored in the layer's settings map and turned into a QString by LangQString.
        return common::LangQString(document().settings[layer][drawing::kName]);
    }
};

// The background of the row's "im" label, which the tests use to tell the current row from the
// others.
QColor rowColour(LayerRowWidget* row) {
    return row->findChild<QLabel*>("im")->palette().color(QPalette::Window);
}

} // namespace

// Each slot builds its own Layers, and so its own window and drawings.
class LayersControllerTest : public QObject {
    Q_OBJECT
private slots:
    void aNewLayerGetsTheNextFreeNameAndTheCurrentRowColour() {
        Layers l;
        l.newDrawing();
        // A new drawing starts with a single layer named Calque.
        QCOMPARE(l.rowLabels(), QStringList{"Calque"});
        l.action(ActionId::unCQ01)->trigger();
        // The new layer goes on top and takes the first free suffix, (1).
        QCOMPARE(l.rowLabels(), (QStringList{"Calque (1)", "Calque"}));
        // Row "fn2" is the top layer's, first, current; the other is white, black italic.
        LayerRowWidget* top = l.row(1);
        QCOMPARE(top->objectName(), QStringLiteral("fn2"));
        // Rows stack 24 pixels apart from y 1: the top row at 1, layer 0's at 25.
        QCOMPARE(top->pos(), QPoint(1, 1));
        QCOMPARE(top->size(), QSize(282, 24));
        QCOMPARE(l.row(0)->pos(), QPoint(1, 25));
        // Checking both the constant and the literal RGB pins the value of kCurrentRowColour.
        QCOMPARE(rowColour(top), ColourOf(kCurrentRowColour));
        QCOMPARE(rowColour(top), QColor(232, 238, 234));
        QCOMPARE(rowColour(l.row(0)), QColor(Qt::white));
        QVERIFY(top->nameLabel()->font().bold());
        QVERIFY(l.row(0)->nameLabel()->font().italic());
        // The new layer: visible, traces shown, texts hidden.
        QVERIFY(l.control<QCheckBox>(1, "tsxh_cvisu")->isChecked());
        QVERIFY(l.control<QCheckBox>(1, "tsxh_ctrac")->isChecked());
        QVERIFY(!l.control<QCheckBox>(1, "tsxh_ctext")->isChecked());
        // The new-layer step is the only entry, since undoLabels leaves out the first state.
        QCOMPARE(l.undoLabels(), QStringList{l.undoLabel(kOpNewLayer)});

        l.action(ActionId::unCQ01)->trigger();
        QCOMPARE(l.rowLabels(), (QStringList{"Calque (2)", "Calque (1)", "Calque"}));
        // Undo removes the newest layer, Calque (2).
        l.undo();
        QCOMPARE(l.rowLabels(), (QStringList{"Calque (1)", "Calque"}));
    }

    void deletingTheOnlyLayerDoesNothing() {
        Layers l;
        l.newDrawing();
        // With a single layer, delete changes nothing and registers no step.
        l.action(ActionId::unCQ05)->trigger();
        QCOMPARE(l.rowLabels(), QStringList{"Calque"});
        QVERIFY(l.undoLabels().isEmpty());
        // With two layers the current one goes; undo brings it back.
        l.action(ActionId::unCQ01)->trigger();
        // The new layer is current, so delete removes Calque (1), and undo brings it back.
        l.action(ActionId::unCQ05)->trigger();
        QCOMPARE(l.rowLabels(), QStringList{"Calque"});
        QCOMPARE(l.undoLabels().first(), l.undoLabel(kOpDelete));
        l.undo();
        QCOMPARE(l.rowLabels(), (QStringList{"Calque (1)", "Calque"}));
    }

    void clickingANameMakesItsLayerCurrent() {
        Layers l;
        l.newDrawing();
        l.action(ActionId::unCQ01)->trigger();
        // A single click on the name makes the layer current and moves the highlight and bold font
        // to its row.
        QTest::mouseClick(l.row(0)->nameLabel(), Qt::LeftButton);
        QCOMPARE(l.document().currentLayer(), 0);
        QCOMPARE(rowColour(l.row(0)), QColor(232, 238, 234));
        QCOMPARE(rowColour(l.row(1)), QColor(Qt::white));
        QVERIFY(l.row(0)->nameLabel()->font().bold());
        QCOMPARE(l.undoLabels(), QStringList{l.undoLabel(kOpNewLayer)}); // no step
    }

    void renamingWithEnterKeepsNamesUniqueAndEscapeLeavesTheName() {
        Layers l;
        l.newDrawing();
        l.action(ActionId::unCQ01)->trigger();
        QLabel* name = l.row(1)->nameLabel();
        // A double click opens the line editor with the whole name selected, so the keys typed
        // next replace it.
        QTest::mouseDClick(name, Qt::LeftButton);
        QLineEdit* editor = l.row(1)->nameEditor();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->selectedText(), QStringLiteral("Calque (1)"));
        // Return commits the typed name as one rename step.
        QTest::keyClicks(editor, QStringLiteral("Écu"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        QCOMPARE(l.layerName(1), QStringLiteral("Écu"));
        QCOMPARE(l.row(1)->nameLabel()->text(), QStringLiteral("Écu"));
        QCOMPARE(l.undoLabels().first(), l.undoLabel(kOpRename));

        // A name another layer bears, or an empty one, is ignored without a message.
        for (const QString& refused : {QStringLiteral("Calque"), QString()}) {
            // Each refused name leaves Écu in place and the step count at two: new layer and
            // rename.
            QTest::mouseDClick(l.row(1)->nameLabel(), Qt::LeftButton);
            l.row(1)->nameEditor()->setText(refused);
            QTest::keyClick(l.row(1)->nameEditor(), Qt::Key_Return);
            QCOMPARE(l.layerName(1), QStringLiteral("Écu"));
            QCOMPARE(l.undoLabels().size(), 2);
        }
        // Escape leaves the editor without renaming.
        QTest::mouseDClick(l.row(1)->nameLabel(), Qt::LeftButton);
        QTest::keyClicks(l.row(1)->nameEditor(), QStringLiteral("Champ"));
        QTest::keyClick(l.row(1)->nameEditor(), Qt::Key_Escape);
        QVERIFY(!l.row(1)->nameEditor()->isVisible());
        QCOMPARE(l.layerName(1), QStringLiteral("Écu"));
        // Typing in the editor never reached the drawing window's tools.
        QCOMPARE(l.undoLabels().size(), 2);
        // Undo reverses the newest step, the rename.
        l.undo();
        QCOMPARE(l.layerName(1), QStringLiteral("Calque (1)"));
    }

    void hidingTextsWhileTracesAreHiddenShowsTheTraces() {
        Layers l;
        l.newDrawing();
        auto* texts = l.control<QCheckBox>(0, "tsxh_ctext");
        auto* traces = l.control<QCheckBox>(0, "tsxh_ctrac");
        QTest::mouseClick(texts, Qt::LeftButton);  // texts shown
        QTest::mouseClick(traces, Qt::LeftButton); // traces hidden
        // Hiding traces while texts are shown is allowed.
        QVERIFY(!l.control<QCheckBox>(0, "tsxh_ctrac")->isChecked());
        QTest::mouseClick(l.control<QCheckBox>(0, "tsxh_ctext"), Qt::LeftButton); // texts hidden
        QVERIFY(!l.control<QCheckBox>(0, "tsxh_ctext")->isChecked());
        // Hiding texts while traces are hidden turns the traces back on rather than leaving both
        // hidden.
        QVERIFY(l.control<QCheckBox>(0, "tsxh_ctrac")->isChecked());
        QCOMPARE(l.document().settings[0][drawing::kPathsShown], "1");
        QCOMPARE(l.document().settings[0][drawing::kTextsShown], "0");
        // Three steps, newest first: texts hidden, traces hidden, texts shown; the traces turned
        // back on add no step of their own.
        QCOMPARE(l.undoLabels(), (QStringList{l.undoLabel(kOpTextsShown), l.undoLabel(kOpPathsShown),
                                              l.undoLabel(kOpTextsShown)}));
        // One undo restores both boxes, so the traces turned back on belonged to the same step as
        // the texts hidden.
        l.undo();
        QVERIFY(!l.control<QCheckBox>(0, "tsxh_ctrac")->isChecked());
        QVERIFY(l.control<QCheckBox>(0, "tsxh_ctext")->isChecked());
    }

    void visibilityAndThicknessOfARow() {
        Layers l;
        l.newDrawing();
        QTest::mouseClick(l.control<QCheckBox>(0, "tsxh_cvisu"), Qt::LeftButton);
        // Unticking stores "0" and registers a visibility step; the second click turns the layer
        // visible again.
        QCOMPARE(l.document().settings[0][drawing::kVisible], "0");
        QCOMPARE(l.undoLabels().first(), l.undoLabel(kOpVisibility));
        QTest::mouseClick(l.control<QCheckBox>(0, "tsxh_cvisu"), Qt::LeftButton);
        // Typed thickness, kept within 1..999, and the spin buttons.
        QLineEdit* field = l.row(0)->thicknessField();
        // 0 is below the 1..999 range and is stored as 1; editingFinished is emitted by hand
        // because setText does not emit it.
        field->setText(QStringLiteral("0"));
        emit field->editingFinished();
        QCOMPARE(l.document().doc.layers[0].thickness, 1);
        QCOMPARE(l.undoLabels().first(), l.undoLabel(kOpThickness));
        auto* up = l.row(0)->findChild<SpinButtons*>("up");
        QVERIFY(up != nullptr);
        // stepped(true) raises the thickness by one, from 1 to 2, and the field shows the new
        // value.
        emit up->stepped(true);
        QCOMPARE(l.document().doc.layers[0].thickness, 2);
        QCOMPARE(l.row(0)->thicknessField()->text(), QStringLiteral("2"));
    }

    void upAndDownMoveTheCurrentLayerOneStep() {
        Layers l;
        l.newDrawing();
        l.action(ActionId::unCQ01)->trigger();
        // The top layer cannot go up.
        l.action(ActionId::unCQ06)->trigger();
        QCOMPARE(l.rowLabels(), (QStringList{"Calque (1)", "Calque"}));
        // Still only the new-layer step, so the refused move registered nothing.
        QCOMPARE(l.undoLabels().size(), 1);
        // Down swaps the current top layer with layer 0; the moved layer stays current at index 0
        // and keeps the highlight.
        l.action(ActionId::unCQ07)->trigger();
        QCOMPARE(l.rowLabels(), (QStringList{"Calque", "Calque (1)"}));
        QCOMPARE(l.document().currentLayer(), 0);
        QCOMPARE(rowColour(l.row(0)), QColor(232, 238, 234));
        QCOMPARE(l.undoLabels().first(), l.undoLabel(kOpOrder));
        // Layer 0 cannot go down.
        l.action(ActionId::unCQ07)->trigger();
        QCOMPARE(l.undoLabels().size(), 2);
        // Up moves it back to the top.
        l.action(ActionId::unCQ06)->trigger();
        QCOMPARE(l.rowLabels(), (QStringList{"Calque (1)", "Calque"}));
        // Undo restores the order from before the last move.
        l.undo();
        QCOMPARE(l.rowLabels(), (QStringList{"Calque", "Calque (1)"}));
    }

    void mergingVisibleLayersNeedsTwoVisibleOnes() {
        Layers l;
        l.newDrawing();
        // One path in each layer, so the merge result can be counted.
        l.document().doc.layers[0].paths.push_back(MakePath(100, 100, 3));
        l.action(ActionId::unCQ01)->trigger();
        l.document().doc.layers[1].paths.push_back(MakePath(200, 100, 3));
        QTest::mouseClick(l.control<QCheckBox>(0, "tsxh_cvisu"), Qt::LeftButton); // layer 0 hidden
        QString message;
        // Set before the action: the next message box is answered Ok and its text copied into
        // message.
        testing::answerNextBox(QMessageBox::Ok, &message);
        // With only layer 1 visible the merge is refused and both layers remain.
        l.action(ActionId::unCQ03)->trigger();
        QCOMPARE(message, l.context().text(kEntryTwoVisible));
        QCOMPARE(l.rowLabels().size(), 2);

        QTest::mouseClick(l.control<QCheckBox>(0, "tsxh_cvisu"), Qt::LeftButton);
        // With both visible, Calque (1)'s name remains and the merged layer holds both paths.
        l.action(ActionId::unCQ03)->trigger();
        QCOMPARE(l.rowLabels(), QStringList{"Calque (1)"});
        QCOMPARE(l.document().doc.layers[0].paths.size(), std::size_t{2});
        QCOMPARE(l.undoLabels().first(), l.undoLabel(kOpMergeVisible));
        // Undo brings back two layers, with one path in layer 1.
        l.undo();
        QCOMPARE(l.rowLabels().size(), 2);
        QCOMPARE(l.document().doc.layers[1].paths.size(), std::size_t{1});
    }

    void theLayerOptionsRestrictTheSingleLayerCommands() {
        Layers l;
        l.newDrawing();
        QCheckBox* all = l.panel()->allLayers();
        QCheckBox* associated = l.panel()->associatedLayers();
        // With all layers ticked, delete (unCQ05) and copy (unCQ09) are disabled while new layer
        // (unCQ01) stays enabled.
        QTest::mouseClick(all, Qt::LeftButton);
        QVERIFY(l.context().layerOptions().allLayers);
        QVERIFY(!l.action(ActionId::unCQ05)->isEnabled());
        QVERIFY(!l.action(ActionId::unCQ09)->isEnabled());
        QVERIFY(l.action(ActionId::unCQ01)->isEnabled());
        // One unchecks the other.
        QTest::mouseClick(associated, Qt::LeftButton);
        QVERIFY(!all->isChecked());
        QVERIFY(l.context().layerOptions().associatedLayers && !l.context().layerOptions().allLayers);
        // Unticking the only ticked option leaves none, and delete is enabled again.
        QTest::mouseClick(associated, Qt::LeftButton);
        QVERIFY(!l.context().layerOptions().Any());
        QVERIFY(l.action(ActionId::unCQ05)->isEnabled());

        // Alignment without an option says so.
        QString message;
        testing::answerNextBox(QMessageBox::Ok, &message);
        l.action(ActionId::unDABS)->trigger();
        QCOMPARE(message, l.context().text(kEntryTickLayerOption));

        // A merge unchecks both options.
        l.action(ActionId::unCQ01)->trigger();
        QTest::mouseClick(all, Qt::LeftButton);
        // After the merge neither option is ticked and delete is enabled again.
        l.action(ActionId::unCQ02)->trigger();
        QVERIFY(!all->isChecked());
        QVERIFY(!l.context().layerOptions().Any());
        QVERIFY(l.action(ActionId::unCQ05)->isEnabled());
    }

    void associationIconsGroupAndUngroupLayers() {
        Layers l;
        l.newDrawing();
        l.action(ActionId::unCQ01)->trigger();
        l.action(ActionId::unCQ01)->trigger(); // current: layer 2
        const auto iconInFront = [&l](int layer) {
            // The icon that takes the click is the one in front.
            QWidget* at = l.row(layer)->childAt(5, 12);
            return at != nullptr ? at->objectName() : QString();
        };
        // Layer 2, current, shows ia in front; layer 0 shows ip.
        QCOMPARE(iconInFront(2), QStringLiteral("ia"));
        QCOMPARE(iconInFront(0), QStringLiteral("ip"));
        // The icon behind is not drawn through the front one.
        QVERIFY(!l.control<QLabel>(0, "ia")->isVisible());
        // Clicking ip on layer 0 associates it with layer 2: both store "0!2", layer 0 then shows
        // ia, and layer 1, left out, keeps ip.
        QTest::mouseClick(l.control<QLabel>(0, "ip"), Qt::LeftButton);
        QCOMPARE(l.document().settings[2][drawing::kAssociation], "0!2");
        QCOMPARE(l.document().settings[0][drawing::kAssociation], "0!2");
        QCOMPARE(iconInFront(0), QStringLiteral("ia"));
        QCOMPARE(iconInFront(1), QStringLiteral("ip"));
        QCOMPARE(l.undoLabels().first(), l.undoLabel(kOpAssociate));
        // Clicking ia on layer 0 dissociates it; each layer's association value falls back to its
        // own index.
        QTest::mouseClick(l.control<QLabel>(0, "ia"), Qt::LeftButton);
        QCOMPARE(l.document().settings[0][drawing::kAssociation], "0");
        QCOMPARE(l.document().settings[2][drawing::kAssociation], "2");
        QCOMPARE(iconInFront(0), QStringLiteral("ip"));
        QCOMPARE(l.undoLabels().first(), l.undoLabel(kOpDissociate));
    }

    void spacingTheAssociatedLayersMovesTheMiddleOne() {
        Layers l;
        l.newDrawing();
        l.action(ActionId::unCQ01)->trigger();
        l.action(ActionId::unCQ01)->trigger();
        // One path per layer with top y 0, 100 and 10, so layer 2 lies between the other two.
        const std::array<double, 3> tops{0, 100, 10};
        for (int layer = 0; layer < 3; ++layer) {
            drawing::Segm path;
            path.modelPoints = {{50, tops[layer]},      {50, tops[layer]},      {50, tops[layer]},
                                {90, tops[layer] + 20}, {90, tops[layer] + 20}, {90, tops[layer] + 20}};
            path.m = 1;
            l.document().doc.layers[layer].paths.push_back(path);
        }
        // With all layers ticked, unDEBS spaces the layers: layer 2, the middle one, moves to y
        // 50, halfway between 0 and 100, and the outer two stay.
        QTest::mouseClick(l.panel()->allLayers(), Qt::LeftButton);
        l.action(ActionId::unDEBS)->trigger();
        QCOMPARE(l.document().doc.layers[2].paths[0].modelPoints[1].y, 50.0);
        QCOMPARE(l.document().doc.layers[0].paths[0].modelPoints[1].y, 0.0);
        QCOMPARE(l.document().doc.layers[1].paths[0].modelPoints[1].y, 100.0);
        QCOMPARE(l.undoLabels().first(), l.undoLabel(kOpMoveLayers));
    }

    void colourShapesAndTheStatusBarTraceControls() {
        Layers l;
        l.newDrawing();
        l.action(ActionId::unCQ01)->trigger();
        // A stub chooser that picks red at once; the real one records the step when it closes.
        std::int32_t offered = -1;
        int offeredTarget = -1;
        // The stub records what it was offered and applies 255 at once; the row palette then reads
        // it as red.
        l.controller()->setColourChooser(
            [&](int target, std::int32_t initial, const EditorContext::ColourApply& apply) {
                offered = initial;
                offeredTarget = target;
                apply(255); // red
            });
        const qsizetype stepsBefore = l.undoLabels().size();
        // The row's colour shape: the layer's trace colour, applied live without a step of its own.
        QTest::mouseClick(l.control<QFrame>(0, "sv"), Qt::LeftButton);
        QCOMPARE(offeredTarget, static_cast<int>(ChooserTarget::LayerTrace));
        QCOMPARE(l.document().doc.layers[0].ownColour, 255);
        QCOMPARE(l.control<QFrame>(0, "sv")->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(l.undoLabels().size(), stepsBefore);

        // The status bar's background colour goes to every layer.
        StatusControls& status = l.context().status();
        QVERIFY(status.layerBackground->isVisible());
        const std::int32_t backgroundBefore = l.document().doc.layers[1].background;
        // The chooser is offered layer 1's background as the starting colour, and the 255 it
        // applies reaches both layers.
        QTest::mouseClick(status.layerBackground, Qt::LeftButton);
        QCOMPARE(offered, backgroundBefore);
        QCOMPARE(offeredTarget, static_cast<int>(ChooserTarget::LayerBackgrounds));
        QCOMPARE(l.document().doc.layers[0].background, 255);
        QCOMPARE(l.document().doc.layers[1].background, 255);
        QCOMPARE(l.undoLabels().size(), stepsBefore);

        // Widths and the colour of other layers go into every layer's display style, no step.
        const qsizetype steps = l.undoLabels().size();
        // The colour of associated layers stays what the drawing had.
        const QByteArray associated = QByteArray::number(
            ReadTraceDisplay(l.document().doc.layers[1].s[drawing::kDisplayStyle]).associatedLayersColour);
        QVERIFY(status.thicknesses[2]->isVisible());
        // Field 0 is set without emitting editingFinished; the editingFinished on field 1 applies
        // the fields, and the 45 typed there comes back as 30.
        status.thicknesses[0]->setText(QStringLiteral("3"));
        status.thicknesses[1]->setText(QStringLiteral("45"));
        emit status.thicknesses[1]->editingFinished();
        // The third colour swatch targets OtherTraces; the stub applies 255 here too.
        QTest::mouseClick(status.traceColours[2], Qt::LeftButton);
        QCOMPARE(offeredTarget, static_cast<int>(ChooserTarget::OtherTraces));
        // Both layers get the same display style string.
        for (int layer = 0; layer < 2; ++layer) {
            QCOMPARE(QByteArray::fromStdString(l.document().doc.layers[layer].s[drawing::kDisplayStyle]),
                     QByteArray("255\xA7") + associated +
                         "\xA7"
                         "3\xA7"
                         "1\xA7"
                         "30");
        }
        QCOMPARE(status.thicknesses[1]->text(), QStringLiteral("30"));
        QCOMPARE(l.undoLabels().size(), steps);
        // A chooser left without a colour changes nothing.
        l.controller()->setColourChooser([](int, std::int32_t, const EditorContext::ColourApply&) {});
        QTest::mouseClick(l.control<QFrame>(1, "sv"), Qt::LeftButton);
        QCOMPARE(l.document().doc.layers[1].ownColour, 0);
        QCOMPARE(l.undoLabels().size(), steps);
    }

    void aLayerCopiedInOneDrawingIsPastedInAnother() {
        Layers l;
        TFEV* first = l.newDrawing();
        l.document().doc.layers[0].paths.push_back(MakePath(100, 100, 4));
        l.document().settings[0][drawing::kName] = "Lion";
        // unCQ09 copies the current layer, renamed Lion, into the controller's clipboard.
        l.action(ActionId::unCQ09)->trigger();
        QVERIFY(!l.controller()->clipboard().empty());
        QVERIFY(l.undoLabels().isEmpty()); // copying registers nothing

        // A second drawing becomes active; the clipboard is read from the controller, which the
        // switch leaves in place.
        TFEV* second = l.newDrawing();
        QVERIFY(second != first);
        // The paste puts Lion on top of Calque, makes it current and registers a duplicate step.
        l.action(ActionId::unCQ10)->trigger();
        QCOMPARE(l.rowLabels(), (QStringList{"Lion", "Calque"}));
        QCOMPARE(l.document().currentLayer(), 1);
        QCOMPARE(l.document().doc.layers[1].paths.size(), std::size_t{1});
        QCOMPARE(l.undoLabels(), QStringList{l.undoLabel(kOpDuplicate)});
        // Pasted twice: the name is made unique.
        l.action(ActionId::unCQ10)->trigger();
        QCOMPARE(l.rowLabels(), (QStringList{"Lion (1)", "Lion", "Calque"}));
        l.undo();
        QCOMPARE(l.rowLabels(), (QStringList{"Lion", "Calque"}));

        // The rows follow the active drawing.
        testing::subWindowOf(first)->setFocus();
        l.s->window->context().parts().mdi->setActiveSubWindow(testing::subWindowOf(first));
        QCOMPARE(l.rowLabels(), QStringList{"Lion"});

        // Without a drawing there are no rows.
        for (TFEV* drawing : {first, second}) {
            QString question;
            testing::answerNextBox(QMessageBox::No, &question);
            testing::subWindowOf(drawing)->close();
        }
        // Each close's question was answered No beforehand; polling waits until no drawing is
        // active and the rows are gone.
        QTRY_VERIFY(l.context().activeDrawing() == nullptr);
        QTRY_VERIFY(l.rowLabels().isEmpty());
    }
};

QTEST_MAIN(LayersControllerTest)
#include "layers_controller_test.moc"
