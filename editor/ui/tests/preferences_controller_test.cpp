// The preferences page, offscreen on the real window: validating changes the
// grid of the drawings and rewrites only the table's lines of the file,
// cancelling leaves both the file and the live values, the colour shapes go
// through the chooser with their targets, a folder is chosen through the file
// panel, and the frame widths reach the export and print pages.
#include "editor/core/preferences/preferences_file.h"
#include "editor/ui/controllers/export_controller.h"
#include "editor/ui/controllers/preferences_controller.h"
#include "editor/ui/panels/export_pages.h"
#include "editor/ui/panels/preferences_page.h"
#include "editor/ui/spin_buttons.h"
#include "editor/ui/tests/window_test_session.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>

#include <fstream>
#include <iterator>

using namespace editor;

namespace {

// Read in binary so the "\r\n" line ends stay as written, for the byte-for-byte comparisons below.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Prefs {
    // Owns the test session, so the window and its temporary folders last as long as Prefs.
    std::unique_ptr<testing::Session> session;

    TFP& window() const { return *session->window; }
    EditorContext& context() const { return window().context(); }
    // Found as a child of the main window. The page and the export controller are reached through
    // the window the same way.
    PreferencesController* controller() const { return window().findChild<PreferencesController*>(); }
    PreferencesPage* page() const { return controller()->page(); }
    ExportController* exports() const { return window().findChild<ExportController*>(); }
    std::filesystem::path file() const { return PreferencesPath(context().folders().source); }
    // Whichever side page is shown now, compared with the pages the context names.
    QWidget* sidePage() const { return context().parts().sidePages->currentWidget(); }
    void open() const { context().action(ActionId::unFH13_pr)->trigger(); }
    void chooseItem(QComboBox* list, int number) const {
        // Items are picked by their stored number, not by their position. A number missing from
        // the list fails the check.
        const int index = list->findData(number);
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
    }
};

Prefs start(const std::string& fileBefore = {}) {
    Prefs p;
    p.session = std::make_unique<testing::Session>();
    // The file is written into the source folder before the window is shown, so start-up reads it.
    // With the default empty argument no file is written and start-up creates one.
    if (!fileBefore.empty()) {
        const auto source = p.session->base.path() / "source";
        std::filesystem::create_directories(source);
        std::ofstream(source / kPreferencesFileName, std::ios::binary) << fileBefore;
    }
    testing::show(*p.session, testing::optionsFor(*p.session));
    return p;
}

} // namespace

class PreferencesControllerTest : public QObject {
    Q_OBJECT
private slots:
    void newFileIsWrittenAtStartUp() {
        Prefs p = start();
        const std::string bytes = readFile(p.file());
        // A new file starts with the A and B lines at 0 and ends with the bare lines shown, each
        // ending in "\r\n".
        QVERIFY(bytes.starts_with("A0\r\nB0\r\n"));
        QVERIFY(bytes.ends_with("60\r\n7\r\n8\r\n9\r\n"));
        // The defaults: grid distance 100 and 5 recent files.
        QCOMPARE(p.context().preferences().gridDistance(), 100);
        QCOMPARE(p.page()->gridSpacing->currentText(), QStringLiteral("100"));
        QCOMPARE(p.page()->recentFiles->currentText(), QStringLiteral("5"));
        QVERIFY(p.context().action(ActionId::unFH13_pr)->isVisible());
        // The page's captions come from the language table.
        QCOMPARE(p.page()->validate->text(), QStringLiteral("Valider"));
        QCOMPARE(p.page()->folders[4].choose->text(), QStringLiteral("Importation"));
    }

    // A preferences file that cannot be written is said once the window is
    // up; the editor goes on with the values it has.
    void startUpWriteFailureIsSaid() {
        Prefs p;
        p.session = std::make_unique<testing::Session>();
        // A folder where the file should be: it can be neither read nor replaced.
        std::filesystem::create_directories(p.session->base.path() / "source" / kPreferencesFileName);
        QString said;
        // The next message box is answered with Ok and its text is stored in said.
        testing::answerNextBox(QMessageBox::Ok, &said);
        testing::show(*p.session, testing::optionsFor(*p.session));
        // QTRY waits, since the message comes only once the window is up.
        QTRY_VERIFY(!said.isEmpty());
        QVERIFY2(said.startsWith(QStringLiteral("Impossible d'écrire le fichier des préférences : ")),
                 qPrintable(said));
        QCOMPARE(p.context().preferences().gridDistance(), 100);
    }

    // New drawings and new layers take the line colours, the work area, the
    // preview line and the colours of other and associated layers of the
    // live preferences, before and after "Valider".
    void newLayersTakeThePreferences() {
        // As the check below shows, V sets the selection colour, U the background and Z the
        // layer's own colour, while G and F open the display style.
        Prefs p = start("V255\r\nU65280\r\nY0\r\nZ16711680\r\nF33023\r\nG40349\r\n");
        p.context().action(ActionId::unFH01_nw)->trigger();
        drawing::DrawingDocument& document = p.context().activeDrawing()->document();
        const auto check = [&](int index, int thickness) {
            const drawing::Calq& layer = document.doc.layers[static_cast<std::size_t>(index)];
            QCOMPARE(layer.thickness, thickness);
            QCOMPARE(layer.selColour, 255);
            QCOMPARE(layer.background, 65280);
            QCOMPARE(layer.ownColour, 16711680);
            // The style fields are separated by the byte 0xA7.
            QCOMPARE(layer.s[drawing::kDisplayStyle], std::string("40349\xA7"
                                                                  "33023\xA7"
                                                                  "1\xA7"
                                                                  "1\xA7"
                                                                  "1"));
        };
        // Before validation, the first layer has thickness 1.
        check(0, 1);
        p.open();
        // The preview width of 5 is validated first, so the layer added afterwards takes thickness
        // 5.
        p.chooseItem(p.page()->previewWidth, 5);
        QTest::mouseClick(p.page()->validate, Qt::LeftButton);
        p.context().action(ActionId::unCQ01)->trigger();
        QCOMPARE(document.layerCount(), 2);
        check(1, 5);
    }

    void keyOnlyWidthIsZeroEverywhere() {
        // A line with a key and no value is rewritten as 0.
        Prefs p = start("P");
        QCOMPARE(readFile(p.file()), std::string("P0\r\n"));
        QCOMPARE(p.page()->exportWidth.field->text(), QStringLiteral("0"));
        // The export frame width follows the 0, while the print width keeps 10.
        QCOMPARE(p.exports()->exportSection()->sizes.frameWidth->value(), 0);
        QCOMPARE(p.exports()->printPage()->sizes.frameWidth->value(), 10);
    }

    void validateChangesTheGridAndRewritesTheFile() {
        Prefs p = start();
        p.context().action(ActionId::unFH01_nw)->trigger();
        TFEV* drawing = p.context().activeDrawing();
        QVERIFY(drawing != nullptr);
        QCOMPARE(drawing->display().grid.distance, 100);
        const std::string before = readFile(p.file());

        p.open();
        QCOMPARE(p.sidePage(), p.context().sidePage(SidePage::opPREF));
        // New drawings cannot be created while the page is open.
        QVERIFY(!p.context().action(ActionId::unFH01_nw)->isEnabled());
        p.chooseItem(p.page()->gridSpacing, 150);
        p.chooseItem(p.page()->subdivisions, 5);
        p.page()->secondaryGrid->setChecked(false);
        p.page()->mainToolbar->setChecked(false);
        // Nothing is live before "Valider".
        QCOMPARE(p.context().preferences().gridDistance(), 100);
        QCOMPARE(drawing->display().grid.distance, 100);

        QTest::mouseClick(p.page()->validate, Qt::LeftButton);
        QCOMPARE(p.context().preferences().gridDistance(), 150);
        const render::GridSettings& grid = drawing->display().grid;
        QCOMPARE(grid.distance, 150);
        QCOMPARE(grid.subdivisions, 5);
        QVERIFY(!grid.secondary);
        QVERIFY(!p.context().action(ActionId::unAF01_pr)->isChecked());
        QVERIFY(!p.context().parts().mainToolbar->isVisible());
        QCOMPARE(p.sidePage(), p.context().sidePage(SidePage::opCALK));
        QVERIFY(p.context().action(ActionId::unFH01_nw)->isEnabled());

        std::string expected = before;
        // Exactly four lines differ from the file before. Each pattern is bounded by "\r\n" on
        // both sides so it matches a whole line, and only its first occurrence is replaced.
        for (const auto& [from, to] :
             {std::pair{"\r\n23\r\n", "\r\n24\r\n"}, std::pair{"\r\n13\r\n", "\r\n14\r\n"},
              std::pair{"\r\n31\r\n", "\r\n30\r\n"}, std::pair{"\r\nR1\r\n", "\r\nR0\r\n"}}) {
            const auto at = expected.find(from);
            QVERIFY(at != std::string::npos);
            expected.replace(at, std::string(from).size(), to);
        }
        QCOMPARE(readFile(p.file()), expected);
        // Every layer takes the display style of the preferences ("§" is 0xA7 in Windows-1252).
        const drawing::Calq& layer = drawing->document().doc.layers[0];
        QVERIFY(layer.s[drawing::kDisplayStyle].starts_with("12566463\xA7"
                                                            "5570730\xA7"));
        QCOMPARE(layer.selColour, 5592405);
    }

    void cancelLeavesTheFileAndTheLiveValues() {
        Prefs p = start();
        const std::string before = readFile(p.file());
        // A copy of the live values taken before the page is opened, to compare after cancelling.
        const Preferences live = p.context().preferences();
        p.open();
        p.chooseItem(p.page()->gridSpacing, 400);
        // The default button resets both the shape on the page and the controller's working copy.
        QTest::mouseClick(p.page()->defaultCurrentLines, Qt::LeftButton);
        QCOMPARE(p.page()->currentLines->colour(), DefaultColours::currentLines);
        QCOMPARE(p.controller()->working().currentColour, DefaultColours::currentLines);
        // Cancelling drops the working copy: the file, the live values and the page all come back
        // to what they were.
        QTest::mouseClick(p.page()->cancel, Qt::LeftButton);
        QCOMPARE(readFile(p.file()), before);
        QCOMPARE(p.context().preferences().gridIndex, live.gridIndex);
        QCOMPARE(p.context().preferences().currentColour, live.currentColour);
        QCOMPARE(p.page()->gridSpacing->currentText(), QStringLiteral("100"));
        QCOMPARE(p.page()->currentLines->colour(), live.currentColour);
        QCOMPARE(p.sidePage(), p.context().sidePage(SidePage::opCALK));
    }

    void colourShapesOpenTheChooserWithTheirTargets() {
        Prefs p = start();
        int target = -1;
        // The stub chooser records the target code and applies 4242 at once through the callback,
        // as if the user had picked it.
        p.context().setColourChooser([&target](int code, std::int32_t, EditorContext::ColourApply apply) {
            target = code;
            apply(4242);
        });
        p.open();
        PreferencesPage* page = p.page();
        // Each shape with the target code it must pass to the chooser.
        const std::pair<PreferenceShape*, int> shapes[] = {
            {page->workArea, 1},   {page->previewLine, 2}, {page->currentLines, 3},  {page->otherLayers, 4},
            {page->associated, 5}, {page->gridMain, 6},    {page->gridSecondary, 7},
        };
        for (const auto& [shape, code] : shapes) {
            QTest::mouseClick(shape, Qt::LeftButton);
            QCOMPARE(target, code);
            QCOMPARE(shape->colour(), 4242);
        }
        // The choices reach only the working copy: the live grid colour keeps its value until
        // validation.
        const Preferences& working = p.controller()->working();
        QCOMPARE(working.workAreaColour, 4242);
        QCOMPARE(working.gridSecondaryColour, 4242);
        QCOMPARE(p.context().preferences().gridMainColour, 14277043);
        // The grid default resets only the two grid shapes; the others keep 4242.
        QTest::mouseClick(page->defaultGrid, Qt::LeftButton);
        QCOMPARE(page->gridMain->colour(), DefaultColours::gridMain);
        QCOMPARE(page->gridSecondary->colour(), DefaultColours::gridSecondary);
        QTest::mouseClick(page->validate, Qt::LeftButton);
        QCOMPARE(p.context().preferences().otherColour, 4242);
        // After validation the file holds the line G4242.
        QVERIFY(readFile(p.file()).find("\r\nG4242\r\n") != std::string::npos);
    }

    void frameWidthsMirrorIntoTheExportAndPrintPages() {
        Prefs p = start();
        p.open();
        QLineEdit* field = p.page()->exportWidth.field;
        field->clear();
        // Typing updates the export page at once, without validation.
        QTest::keyClicks(field, QStringLiteral("25"));
        QCOMPARE(p.exports()->exportSection()->sizes.frameWidth->value(), 25);
        field->selectAll();
        // An emptied field shows 0, and the export page follows.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("0"));
        QCOMPARE(p.exports()->exportSection()->sizes.frameWidth->value(), 0);
        // One step up from the default print width: 10 becomes 11, and the print page follows.
        emit p.page()->printWidth.spin->stepped(true);
        QCOMPARE(p.page()->printWidth.field->text(), QStringLiteral("11"));
        QCOMPARE(p.exports()->printPage()->sizes.frameWidth->value(), 11);
        QTest::mouseClick(p.page()->validate, Qt::LeftButton);
        const std::string bytes = readFile(p.file());
        // The two frame widths are written as consecutive lines.
        QVERIFY(bytes.find("\r\nP0\r\nQ11\r\n") != std::string::npos);
    }

    void folderChosenThroughTheFilePanel() {
        Prefs p = start();
        // A folder created inside the drawings folder.
        const std::filesystem::path mine = p.context().folders().drawings / "mes dessins";
        std::filesystem::create_directories(mine);
        p.open();
        QTest::mouseClick(p.page()->folders[0].choose, Qt::LeftButton);
        // The choose button opens the file panel. Its file list is disabled because only a folder
        // is wanted.
        QCOMPARE(p.sidePage(), p.context().sidePage(SidePage::opGEST));
        auto* folders = p.window().findChild<QListWidget*>("lstDossiers");
        auto* files = p.window().findChild<QListWidget*>("lstFichiers");
        QVERIFY(!files->isEnabled());
        const QList<QListWidgetItem*> found =
            folders->findItems(QStringLiteral("mes dessins"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Activating the item enters the folder; the main button confirms the choice and returns
        // to the preferences.
        emit folders->itemActivated(found.front());
        QTest::mouseClick(p.window().findChild<QPushButton*>("btPrincipal"), Qt::LeftButton);
        QCOMPARE(p.sidePage(), p.context().sidePage(SidePage::opPREF));
        // The folder is shown with a trailing slash.
        QCOMPARE(p.page()->folders[0].folder->text(), QString::fromStdString(mine.string() + "/"));
        // The chosen folder is only used when its checkbox is checked.
        p.page()->folders[0].active->setChecked(true);
        QTest::mouseClick(p.page()->validate, Qt::LeftButton);
        QCOMPARE(p.context().preferences().folder(FolderKind::Drawings).inUse(), mine.string() + "/");
        // It is written as H followed by 1 and the folder with its trailing slash.
        QVERIFY(readFile(p.file()).find("\r\nH1" + mine.string() + "/\r\n") != std::string::npos);
        // New drawings go to the folder in use.
        p.context().action(ActionId::unFH01_nw)->trigger();
        QCOMPARE(p.context().activeDrawing()->filePath().parent_path(), mine);
    }
};

// QTEST_MAIN creates the application and runs each private slot in order. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PreferencesControllerTest)
#include "preferences_controller_test.moc"
