// The text panel on the real window, offscreen: a motto put on a path and
// its size changed, each undone; the text field; the text library and its
// questions; "mises en forme identiques tous tracés"; the text colour
// through the floating chooser; the drawing's free texts kept when saved.
#include "editor/ui/controllers/texts_controller.h"
#include "editor/ui/panels/colour_panels.h"
#include "editor/ui/panels/text_panel.h"
#include "editor/ui/spin_buttons.h"
#include "editor/ui/tests/window_test_session.h"

#include "drawing/vtg_reader.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <iterator>

using namespace editor;

namespace {

// The undo step the fixtures' paths are registered with: "insertion d'un point".
constexpr int kFixture = 48;
// Each undo label check compares against `label(operation)`, so this number must be the operation
// that putting a text on a path records, or the comparisons after setting a motto or typing a text
// fail.
constexpr int kTextStep = 47;
// The step recorded for a font size change, whether it comes from the spin button or from a size
// typed in the field.
constexpr int kSizeStep = 18;
// The step recorded once "same style for all paths" is ticked and confirmed.
constexpr int kSameStyleStep = 17;

// The session starts as soon as a `Texts` is built, while `drawing` and `controller` stay null
// until `start()` fills them; every test guards on `drawing` being non-null, which stays null when
// the window never shows or the new drawing never gets a picture.
struct Texts {
    std::unique_ptr<testing::Session> session = testing::start();
    TFEV* drawing = nullptr;
    TextsController* controller = nullptr;

    EditorContext& context() const { return session->window->context(); }
    QAction* action(ActionId id) const { return session->window->action(id); }
    TextPanel& panel() const { return *controller->panel(); }
    // A reference into the live document, so a test sees each change at once, and a copy taken
    // from it (as `before`) compares by value with `operator==`.
    drawing::Tracet& paths() const { return drawing->document().doc.layers[0].paths; }
    QStringList undoLabels() const { return testing::UndoListLabels(*session->window); }
    QString label(int operation) const { return testing::OperationLabel(context(), operation); }
    QLineEdit* sizeField() const { return panel().fieldOf(texts::StyleControl::Size)->field; }
    // The tests read this file's bytes directly and expect each entry to end in "\r\n".
    std::filesystem::path libraryFile() const { return session->base.path() / "source" / "leztexts.txt"; }

    // `count` straight paths of the current layer carrying `text`, the first
    // one selected, registered as one step. (A path without a text keeps no
    // style in the drawing's text, so its style has no undo.)
    void withPaths(int count, const std::string& text = {}) const {
        // Paths are horizontal, 300 units long and 40 apart: path i = 2 runs from (50, 180) to
        // (350, 180).
        for (int i = 0; i < count; ++i) {
            drawing::Segm path;
            const double y = 100 + 40 * i;
            for (const double x : {50.0, 350.0}) {
                // Each of the two nodes is stored as three equal points, so a one-segment path (`m
                // = 1`) holds six model points.
                path.modelPoints.insert(path.modelPoints.end(), 3, drawing::PointF{x, y});
            }
            path.m = 1;
            path.segmentLengths.assign(1, 0);
            path.name = "Tr " + std::to_string(i + 1);
            path.text = text;
            paths().push_back(path);
        }
        // Only path 0 is selected, which is why the colour test expects the second path to keep
        // its default colour.
        drawing->display().selectedPaths = {0};
        // Registering all the paths under `kFixture` as one step puts that label just below any
        // step a test makes, as the colour test checks.
        context().refreshAfterCommand(kFixture);
    }
};

// Returns early, with `drawing` and `controller` still null, if the window is never exposed;
// otherwise it makes a new drawing and waits for its picture, dropping `drawing` back to null when
// the picture never arrives in time.
std::unique_ptr<Texts> start() {
    auto t = std::make_unique<Texts>();
    if (!QTest::qWaitForWindowExposed(t->session->window.get())) {
        return t;
    }
    t->controller = t->session->window->findChild<TextsController*>();
    t->action(ActionId::unFH01_nw)->trigger();
    t->drawing = t->context().activeDrawing();
    if (t->drawing != nullptr && !QTest::qWaitFor([&t] { return !t->drawing->picture().isNull(); })) {
        t->drawing = nullptr;
    }
    return t;
}

// Binary mode keeps the "\r\n" line ends the library comparisons expect.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns -1 when no item matches exactly, which `setCurrentRow` takes as no current row.
int rowOf(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text) {
            return i;
        }
    }
    return -1;
}

} // namespace

class TextsControllerTest : public QObject {
    Q_OBJECT

private slots:
    // Server mottos arrive unsorted and the panel sorts them; the undo chain at the end unwinds
    // four steps, two of them from typing.
    void aMottoOnAPathThenItsSizeEachUndone() {
        auto t = start();
        QVERIFY(t->drawing != nullptr && t->controller != nullptr);
        t->withPaths(1);
        ServerTexts server;
        server.mottos = {"Montjoie Saint-Denis", "A.E.I.O.U.", "\xC0 la garde de Dieu"};
        t->context().setServerTexts(server);
        QListWidget* mottos = t->panel().mottos;
        QCOMPARE(mottos->count(), 3);
        // Sorting ignores accents, so the accented motto lands before "Montjoie".
        QCOMPARE(mottos->item(0)->text(), QString("À la garde de Dieu")); // sorted, accents aside
        QCOMPARE(mottos->item(2)->text(), QString("Montjoie Saint-Denis"));

        t->action(ActionId::unAF08_mf)->trigger();
        QCOMPARE(t->context().parts().layerPages->currentWidget(), t->context().layerPage(LayerPage::opMEF2));
        mottos->setCurrentRow(2);
        t->action(ActionId::unTX13_ud)->trigger();
        QCOMPARE(t->paths()[0].text, std::string("Montjoie Saint-Denis"));
        QCOMPARE(t->panel().text->toPlainText(), QString("Montjoie Saint-Denis"));
        QCOMPARE(t->undoLabels().first(), t->label(kTextStep));

        // The default size is 40; one click on the up arrow gives 41 and records `kSizeStep` above
        // the text step.
        QCOMPARE(t->sizeField()->text(), QString("40"));
        QTest::mouseClick(t->panel().fieldOf(texts::StyleControl::Size)->spin->upButton(), Qt::LeftButton);
        QCOMPARE(t->paths()[0].style.fontSize, 41);
        QCOMPARE(t->sizeField()->text(), QString("41"));
        QCOMPARE(t->undoLabels().mid(0, 2), QStringList({t->label(kSizeStep), t->label(kTextStep)}));

        // Typing a size: a step for each change of the path.
        t->sizeField()->selectAll();
        // Each key changes the path: "7" makes the size 7 (one step), then "72" makes it 72 (a
        // second step).
        QTest::keyClicks(t->sizeField(), "72");
        QCOMPARE(t->paths()[0].style.fontSize, 72);

        // Two undos go 72 → 7 → 41, the third gives 40, and the fourth removes the text step,
        // leaving the path with no text.
        t->action(ActionId::unED01_an)->trigger();
        t->action(ActionId::unED01_an)->trigger();
        QCOMPARE(t->paths()[0].style.fontSize, 41);
        t->action(ActionId::unED01_an)->trigger();
        QCOMPARE(t->paths()[0].style.fontSize, 40);
        QCOMPARE(t->sizeField()->text(), QString("40")); // the panel follows the restored path
        QCOMPARE(t->paths()[0].text, std::string("Montjoie Saint-Denis"));
        t->action(ActionId::unED01_an)->trigger();
        QCOMPARE(t->paths()[0].text, std::string());
    }

    // With no path, a style change reaches only the controller's style and adds nothing to the
    // undo list; then an emptied size field is set back to 1.
    void anEmptySizeFieldBecomesOneAndNoPathMeansOnlyThePanel() {
        auto t = start();
        QVERIFY(t->drawing != nullptr);
        const QStringList before = t->undoLabels();
        QTest::mouseClick(t->panel().fieldOf(texts::StyleControl::Weight)->spin->upButton(), Qt::LeftButton);
        QCOMPARE(t->controller->style().weight, 500);
        QCOMPARE(t->undoLabels(), before);

        t->withPaths(1);
        t->sizeField()->selectAll();
        // Deleting the selected text empties the field; the panel writes 1 back and applies that
        // to the path as a size step.
        QTest::keyClick(t->sizeField(), Qt::Key_Delete);
        QCOMPARE(t->sizeField()->text(), QString("1"));
        QCOMPARE(t->paths()[0].style.fontSize, 1);
        QCOMPARE(t->undoLabels().first(), t->label(kSizeStep));
    }

    // Return in the field joins the lines with a space in the path's text, while the field itself
    // keeps the line break.
    void theTextFieldJoinsItsLinesAndAClickEmptiesTheSample() {
        auto t = start();
        QVERIFY(t->drawing != nullptr);
        t->withPaths(1);
        QPlainTextEdit* field = t->panel().text;
        QCOMPARE(field->toPlainText(),
                 QString("Texte servant d'exemple pour le positionnement de la devise ou autre texte"));
        t->action(ActionId::unAF08_mf)->trigger();
        // The first click clears the sample text so typing starts from an empty field.
        QTest::mouseClick(field->viewport(), Qt::LeftButton);
        QCOMPARE(field->toPlainText(), QString());
        QTest::keyClicks(field, "AB");
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, "CD");
        QCOMPARE(t->paths()[0].text, std::string("AB CD"));
        QCOMPARE(t->undoLabels().first(), t->label(kTextStep));
        // A second click leaves a text that is not the sample.
        QTest::mouseClick(field->viewport(), Qt::LeftButton);
        QCOMPARE(field->toPlainText(), QString("AB\nCD"));
    }

    void theLibraryAsksAddsRemovesAndKeepsItsFile() {
        auto t = start();
        QVERIFY(t->drawing != nullptr);
        // The library file exists and is empty before anything is added.
        QVERIFY(std::filesystem::exists(t->libraryFile())); // created empty
        QCOMPARE(bytesOf(t->libraryFile()), std::string());
        t->withPaths(1);

        // The sample text is not added: no question.
        QString asked;
        // No box is armed here, so the sample text is refused without a question.
        t->action(ActionId::unTX10_aj)->trigger();
        QCOMPARE(t->panel().library->count(), 0);

        t->panel().text->setPlainText("Dieu\nle veut");
        // "No" changes nothing.
        testing::answerNextBox(QMessageBox::No, &asked);
        t->action(ActionId::unTX10_aj)->trigger();
        QCOMPARE(asked, QString("Ajout du texte dans la bibliothèque ?"));
        QCOMPARE(t->panel().library->count(), 0);

        QString informed;
        testing::answerNextBox(QMessageBox::Yes, &asked);
        // The information box comes after the question, so its answer is armed from a zero-delay
        // timer, which only fires once the event loop runs inside the action; `QTRY_COMPARE` then
        // waits for it to be recorded.
        QTimer::singleShot(0, [&informed] { testing::answerNextBox(QMessageBox::Ok, &informed); });
        t->action(ActionId::unTX10_aj)->trigger();
        QTRY_COMPARE(informed, QString("Texte ajouté à la bibliothèque."));
        t->panel().text->setPlainText("A.E.I.O.U.");
        testing::answerNextBox(QMessageBox::Yes, &asked);
        QTimer::singleShot(0, [&informed] { testing::answerNextBox(QMessageBox::Ok, &informed); });
        t->action(ActionId::unTX10_aj)->trigger();
        // The file is kept sorted and stores the two-line text joined by a space: "A.E.I.O.U."
        // comes first though it was added second.
        QCOMPARE(bytesOf(t->libraryFile()), std::string("A.E.I.O.U.\r\nDieu le veut\r\n"));

        // "Utiliser" puts the selected text on the path and in the field.
        QListWidget* library = t->panel().library;
        library->setCurrentRow(rowOf(library, "Dieu le veut"));
        t->action(ActionId::unTX12_ue)->trigger();
        QCOMPARE(t->paths()[0].text, std::string("Dieu le veut"));
        QCOMPARE(t->panel().text->toPlainText(), QString("Dieu le veut"));

        library->setCurrentRow(rowOf(library, "A.E.I.O.U."));
        testing::answerNextBox(QMessageBox::Yes, &asked);
        QTimer::singleShot(0, [&informed] { testing::answerNextBox(QMessageBox::Ok, &informed); });
        t->action(ActionId::unTX11_su)->trigger();
        QCOMPARE(asked, QString("Suppression du texte de la bibliothèque ?"));
        QTRY_COMPARE(informed, QString("Texte supprimé de la bibliothèque"));
        QCOMPARE(bytesOf(t->libraryFile()), std::string("Dieu le veut\r\n"));
        QCOMPARE(library->count(), 1);
    }

    void sameStyleForAllPathsAsksFirst() {
        auto t = start();
        QVERIFY(t->drawing != nullptr);
        t->withPaths(3);
        // Giving path 2 a particular inclination lets the test see whether confirming clears
        // particular styles.
        t->paths()[2].style.inclination = 30;
        const drawing::Tracet before = t->paths();
        QCheckBox* same = t->panel().sameForAll;

        QString asked;
        testing::answerNextBox(QMessageBox::No, &asked);
        QTest::mouseClick(same, Qt::LeftButton);
        QCOMPARE(asked, QString("Tous les éléments du tracé auront la même mise en forme.\n"
                                "Les mises en formes particulières seront supprimées.\nContinuer ?"));
        QVERIFY(!same->isChecked());
        // "No" leaves the box unticked and every path exactly as it was.
        QCOMPARE(t->paths(), before);

        testing::answerNextBox(QMessageBox::Yes, &asked);
        QTest::mouseClick(same, Qt::LeftButton);
        QVERIFY(same->isChecked());
        QCOMPARE(t->paths()[2].style.inclination, 0);
        QCOMPARE(t->undoLabels().first(), t->label(kSameStyleStep));

        // Ticked, a change goes to every path.
        t->action(ActionId::unTX04_al)->trigger();
        for (const drawing::Segm& p : t->paths()) {
            QCOMPARE(p.style.alignment, 1);
        }
        QCOMPARE(t->undoLabels().first(), t->label(32));
    }

    void patternAndPositionControls() {
        auto t = start();
        QVERIFY(t->drawing != nullptr);
        t->withPaths(1, "Lux");
        t->drawing->document().settings[0][7] = "1"; // the layer shows its texts
        TextPanel& panel = t->panel();
        // One click applies the chosen pattern (index 2); a second click removes it, giving -1.
        panel.patterns->setCurrentIndex(2);
        QTest::mouseClick(panel.pattern, Qt::LeftButton);
        QCOMPARE(t->paths()[0].style.patternIndex, 2);
        QCOMPARE(t->undoLabels().first(), t->label(21));
        QTest::mouseClick(panel.pattern, Qt::LeftButton);
        QCOMPARE(t->paths()[0].style.patternIndex, -1);

        // The radio items give the item's index less one; the command steps through them.
        QTest::mouseClick(panel.positions[2], Qt::LeftButton);
        QCOMPARE(t->paths()[0].style.position, 1);
        QCOMPARE(t->undoLabels().first(), t->label(54));
        // The command steps through the positions and wraps: 1 → -1 → 0, with the first radio item
        // checked for -1.
        t->action(ActionId::unTX20_po)->trigger();
        QCOMPARE(t->paths()[0].style.position, -1);
        QVERIFY(panel.positions[0]->isChecked());
        t->action(ActionId::unTX20_po)->trigger();
        QCOMPARE(t->paths()[0].style.position, 0);
    }

    void theTextColourGoesThroughTheChooser() {
        auto t = start();
        QVERIFY(t->drawing != nullptr);
        t->withPaths(2, "Lux");
        auto* chooser = t->session->window->findChild<ColourChooser*>("pn_ChxCol");
        QVERIFY(chooser != nullptr);
        // The border colour button opens the shared floating chooser, found by its object name.
        QTest::mouseClick(t->panel().borderColour, Qt::LeftButton);
        QVERIFY(chooser->isVisible());
        QLineEdit* red = chooser->findChild<QLineEdit*>("edR2");
        red->setText("200");
        QTest::keyClick(red, Qt::Key_Return);
        // Applied live to the selected path only.
        const std::int32_t chosen = t->controller->style().borderColour;
        // Red sits in the low byte of the colour value, so the 200 typed in the red field reads
        // back there.
        QCOMPARE(chosen & 0xFF, 200);
        QCOMPARE(t->paths()[0].style.borderColour, chosen);
        QCOMPARE(t->paths()[1].style.borderColour, drawing::Pol{}.borderColour);
        // Changes made while the chooser is open are applied live without steps; closing it
        // records a single step (75) directly above the fixture's step, and one undo gives the
        // default colour back.
        QTest::mouseClick(chooser->close, Qt::LeftButton);
        // The chooser records one step when it closes.
        QCOMPARE(t->undoLabels().mid(0, 2), QStringList({t->label(75), t->label(kFixture)}));
        t->action(ActionId::unED01_an)->trigger();
        QCOMPARE(t->paths()[0].style.borderColour, drawing::Pol{}.borderColour);
    }

    // Typed free texts reach the drawing when the memo loses focus, then are saved and read back
    // from the file.
    void theFreeTextsGoIntoTheDrawingAndItsFile() {
        auto t = start();
        QVERIFY(t->drawing != nullptr);
        t->withPaths(1);
        t->action(ActionId::unAF08_tx)->trigger();
        QCOMPARE(t->context().parts().layerPages->currentWidget(),
                 t->context().layerPage(LayerPage::opTEXT2));
        FreeTextsPanel* free = t->controller->freeTexts();
        free->texts[0]->setFocus();
        QTest::keyClicks(free->texts[0], "Armes de");
        QTest::keyClick(free->texts[0], Qt::Key_Return);
        QTest::keyClicks(free->texts[0], "Paris");
        // Moving focus away commits the memo: the first memo lands in `strings[1]`, its lines
        // joined by a space.
        free->texts[2]->setFocus(); // leaving the first memo
        QCOMPARE(t->drawing->document().doc.strings[1], std::string("Armes de Paris"));

        const std::filesystem::path file = t->session->base.path() / "lesvtg" / "paris.vtg";
        // The folder is made first so that saving has a place to write the file.
        std::filesystem::create_directories(file.parent_path());
        t->drawing->setFilePath(file);
        t->action(ActionId::unFH06_te)->trigger();
        // Waits until the file appears rather than checking only once after the action.
        QTRY_VERIFY(std::filesystem::exists(file));
        const std::optional<std::string> text = drawing::ReadVtgText(file);
        QVERIFY(text.has_value());
        QCOMPARE(drawing::ReadDocumentText(*text, {}).doc.strings[1], std::string("Armes de Paris"));
    }
};

// The `.moc` include is needed because the `Q_OBJECT` class is declared in this source file;
// `QTEST_MAIN` runs every private slot in order.
QTEST_MAIN(TextsControllerTest)
#include "texts_controller_test.moc"
