// The file commands of TRAMEL on the real window, offscreen: new drawings,
// save and save as through the file panel, the replace question, the recent
// files, the close question, empty files, thumbnails, and the recovery of a
// drawing after a killed process.
#include "editor/core/files/recovery_files.h"
#include "editor/ui/controllers/files_controller.h"
#include "editor/ui/controllers/recovery_keeper.h"
#include "editor/ui/panels/file_panel.h"
#include "editor/ui/panels/thumbnail_pane.h"
#include "editor/ui/tests/window_test_session.h"

#include "drawing/drawing_document.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <fstream>

using namespace editor;
using namespace editor::testing;

namespace {

// A path of two anchors at (x, y) and (x + 120, y), model coordinates.
drawing::Segm straightPath(double x, double y) {
    drawing::Segm path;
    for (const drawing::PointF a : {drawing::PointF{x, y}, drawing::PointF{x + 120, y}}) {
        path.modelPoints.insert(path.modelPoints.end(), {a, a, a});
    }
    path.m = 1;
    path.segmentLengths = {120};
    return path;
}

// Puts a path into the window's drawing, as a tool would.
void drawPath(TFEV* drawing, double x = 200, double y = 150) {
    drawing->document().doc.layers[0].paths.push_back(straightPath(x, y));
    drawing->redraw();
    drawing->setModified(true);
}

// A drawing file of `paths` straight paths.
void writeDrawingFile(const std::filesystem::path& file, int paths) {
    drawing::DrawingDocument document = drawing::NewWindowDocument(drawing::LayerPreferences{}, "Calque",
                                                                   drawing::ViewTransform{1, 400, 300});
    for (int i = 0; i < paths; ++i) {
        document.doc.layers[0].paths.push_back(straightPath(100, 100 + 30 * i));
    }
    drawing::RefreshScreenPoints(document.doc, document.view);
    QVERIFY(drawing::WriteVtgFile(file, document.saveText({}).text));
}

int pathCount(const TFEV* drawing) {
    int count = 0;
    for (const drawing::Calq& layer : drawing->document().doc.layers) {
        count += static_cast<int>(layer.paths.size());
    }
    return count;
}

FilesController& filesOf(Session& s) {
    return *s.window->context().findChild<FilesController*>();
}

FilePanel& panelOf(Session& s) {
    return *filesOf(s).panel();
}

// Types `name` in the panel's name field and presses Enter.
void typeNameAndEnter(Session& s, const QString& name) {
    auto* field = s.window->findChild<QLineEdit*>("edNom");
    field->clear();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

QString titleOf(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

class FilesControllerTest : public QObject {
    Q_OBJECT

private slots:
    // Each new drawing gets the path base/lesvtg/"En attente N.vtg" before anything is written,
    // with N counting up from 1 per session, and its window title is that full path; layer 0 is
    // current.
    void newDrawingsAreNumbered() {
        auto s = start();
        EditorContext& context = s->window->context();
        s->window->action(ActionId::unFH01_nw)->trigger();
        TFEV* first = context.activeDrawing();
        QVERIFY(first != nullptr);
        QCOMPARE(first->filePath(), s->base / "lesvtg" / "En attente 1.vtg");
        QCOMPARE(first->windowTitle(), titleOf(s->base / "lesvtg" / "En attente 1.vtg"));
        QCOMPARE(first->document().currentLayer(), 0);
        s->window->action(ActionId::unFH01_nw)->trigger();
        QCOMPARE(context.activeDrawing()->filePath().filename(), std::filesystem::path("En attente 2.vtg"));
    }

    // Both save commands must refuse a drawing with no path: each shows the same message and never
    // opens the file panel.
    void savingADrawingWithoutPathIsRefused() {
        auto s = start();
        s->window->action(ActionId::unFH01_nw)->trigger();
        for (const ActionId command : {ActionId::unFH06_te, ActionId::unFH07_te}) {
            QString message;
            // The answer is set up before the command that raises the box, and the box's text is
            // captured into message for the check.
            answerNextBox(QMessageBox::Ok, &message);
            s->window->action(command)->trigger();
            QCOMPARE(message,
                     QStringLiteral("L'enregistrement n'est possible que s'il existe au moins un tracé."));
            QVERIFY(!panelOf(*s).isOpen());
        }
    }

    // Save as runs through the panel: it opens on the opGEST side page, offers the default name
    // "VTG DESSIN 1", and disables every command that is not a file-panel command until it closes.
    void saveAsThroughThePanel() {
        auto s = start();
        EditorContext& context = s->window->context();
        s->window->action(ActionId::unFH01_nw)->trigger();
        TFEV* drawing = context.activeDrawing();
        drawPath(drawing);
        // "Enregistrer" on an "En attente" drawing runs "Enregistrer sous".
        s->window->action(ActionId::unFH06_te)->trigger();
        FilePanel& panel = panelOf(*s);
        QVERIFY(panel.isOpen());
        QCOMPARE(panel.mode(), PanelMode::SaveAs);
        QCOMPARE(context.parts().sidePages->currentWidget(), context.sidePage(SidePage::opGEST));
        QCOMPARE(s->window->findChild<QLineEdit*>("edNom")->text(), QStringLiteral("VTG DESSIN 1"));
        QCOMPARE(s->window->findChild<QPushButton*>("btPrincipal")->text(), QStringLiteral("Enregistrer"));
        // Only the file-panel actions while it is open.
        QVERIFY(!s->window->action(ActionId::unFH01_nw)->isEnabled());
        QVERIFY(s->window->action(ActionId::unENRG02)->isEnabled());
        // The name field drops the refused characters; an empty name cannot be validated.
        auto* field = s->window->findChild<QLineEdit*>("edNom");
        field->clear();
        // With the field cleared, the main button stays disabled, so an empty name can never reach
        // the save.
        QVERIFY(!s->window->findChild<QPushButton*>("btPrincipal")->isEnabled());
        // The refused characters *, : and ? are dropped as they are typed, so "Bla*so:n?" becomes
        // "Blason", and Enter validates it.
        typeNameAndEnter(*s, QStringLiteral("Bla*so:n?"));
        const std::filesystem::path saved = s->base / "lesvtg" / "Blason.vtg";
        QVERIFY(std::filesystem::exists(saved));
        // Saving also writes a copy into base/lessav named after the file with "SAV" before the
        // extension.
        QVERIFY(std::filesystem::exists(s->base / "lessav" / "BlasonSAV.vtg"));
        QCOMPARE(drawing->filePath(), saved);
        QCOMPARE(drawing->windowTitle(), titleOf(saved));
        // After the save, the drawing takes the new path as its file path and title, it is no
        // longer modified, and the panel and side page go away.
        QVERIFY(!drawing->isModified());
        QVERIFY(!panel.isOpen());
        QVERIFY(s->window->action(ActionId::unFH01_nw)->isEnabled());
        QVERIFY(context.parts().sidePages->currentWidget() != context.sidePage(SidePage::opGEST));
        // What was written reads back with the path.
        const auto text = drawing::ReadVtgText(saved);
        QVERIFY(text && drawing::ReadDocumentText(*text, {}).doc.layers.at(0).paths.size() == 1);
        // "Enregistrer" now writes in place.
        drawPath(drawing, 220, 190);
        // The file is removed first, so its reappearance shows that the second "Enregistrer" wrote
        // in place without opening the panel.
        std::filesystem::remove(saved);
        s->window->action(ActionId::unFH06_te)->trigger();
        QVERIFY(!panel.isOpen());
        QVERIFY(std::filesystem::exists(saved));
        QVERIFY(!drawing->isModified());
    }

    // The existing file holds 3 paths and the drawing only 1, so its size changes only if it is
    // really replaced.
    void replaceQuestion() {
        auto s = start();
        const std::filesystem::path existing = s->base / "lesvtg" / "Blason.vtg";
        writeDrawingFile(existing, 3);
        const auto before = std::filesystem::file_size(existing);
        s->window->action(ActionId::unFH01_nw)->trigger();
        TFEV* drawing = s->window->context().activeDrawing();
        drawPath(drawing);
        s->window->action(ActionId::unFH07_te)->trigger();
        QString question;
        // No keeps the panel open and leaves the file byte for byte as it was; Yes, on a second
        // try with the same name, overwrites it and closes the panel.
        answerNextBox(QMessageBox::No, &question);
        typeNameAndEnter(*s, QStringLiteral("Blason"));
        QCOMPARE(question, QStringLiteral("Remplacement du fichier :\n %1 ?").arg(titleOf(existing)));
        QVERIFY(panelOf(*s).isOpen());
        QCOMPARE(std::filesystem::file_size(existing), before);
        answerNextBox(QMessageBox::Yes, &question);
        typeNameAndEnter(*s, QStringLiteral("Blason"));
        QVERIFY(!panelOf(*s).isOpen());
        QVERIFY(std::filesystem::file_size(existing) != before);
        QCOMPARE(drawing->filePath(), existing);
    }

    void reopenFromTheRecentFiles() {
        auto s = start();
        EditorContext& context = s->window->context();
        const std::filesystem::path file = s->base / "lesvtg" / "Lion.vtg";
        writeDrawingFile(file, 2);
        // Opening through the panel puts the file in the recent files.
        s->window->action(ActionId::unFH02_ou)->trigger();
        FilePanel& panel = panelOf(*s);
        // Only Lion.vtg is in lesvtg, so it is file 0; selecting it copies its name into the name
        // field.
        QCOMPARE(panel.files().size(), std::size_t{1});
        panel.selectFile(0);
        QCOMPARE(s->window->findChild<QLineEdit*>("edNom")->text(), QStringLiteral("Lion.vtg"));
        s->window->findChild<QPushButton*>("btPrincipal")->click();
        QVERIFY(!panel.isOpen());
        TFEV* opened = context.activeDrawing();
        QCOMPARE(opened->filePath(), file);
        QCOMPARE(pathCount(opened), 2);
        QCOMPARE(opened->document().layerCount(), 1);
        // Saved about a picture centred at (400, 300), it keeps its place about this picture's centre.
        const QImage& picture = opened->picture();
        QVERIFY(!picture.isNull());
        const drawing::PointF anchor = opened->document().doc.layers[0].paths[0].modelPoints[1];
        // The file was saved with its view centred at (400, 300), and anchors are moved so that
        // the same spot falls on the centre of the opened picture. For example, with an 800 px
        // wide picture, x is 100 - 400 + 400 = 100.
        QCOMPARE(anchor.x, 100 - 400 + picture.width() / 2.0);
        QCOMPARE(anchor.y, 100 - 300 + picture.height() / 2.0);

        // Opening through the panel adds one entry to the recent files: its text is the file name
        // and its tooltip is the full path.
        QMenu* recent = context.parts().recentFiles;
        QVERIFY(recent->menuAction()->isVisible());
        QCOMPARE(recent->actions().size(), 1);
        QCOMPARE(recent->actions().at(0)->text(), QStringLiteral("Lion.vtg"));
        QCOMPARE(recent->actions().at(0)->toolTip(), titleOf(file));

        // The same file name open already: message 223.
        QString message;
        answerNextBox(QMessageBox::Ok, &message);
        // Reopening an already open file only shows the message and never opens a second window.
        recent->actions().at(0)->trigger();
        QCOMPARE(message,
                 QStringLiteral("Ce fichier est déjà ouvert ou un fichier ayant le même nom est déjà "
                                "ouvert. : \n%1")
                     .arg(titleOf(file)));
        QCOMPARE(context.drawings().size(), 1);

        // Closed, it opens again from the menu.
        opened->setModified(false);
        subWindowOf(opened)->close();
        // The subwindow goes away asynchronously, so the list of drawings is polled until it is
        // empty.
        QTRY_VERIFY(context.drawings().isEmpty());
        recent->actions().at(0)->trigger();
        QCOMPARE(context.drawings().size(), 1);
        QCOMPARE(pathCount(context.activeDrawing()), 2);
        // Opening a file that is already in the recent list does not add a second entry for it.
        QCOMPARE(recent->actions().size(), 1); // not duplicated

        // A file gone: message 222.
        context.activeDrawing()->setModified(false);
        subWindowOf(context.activeDrawing())->close();
        QTRY_VERIFY(context.drawings().isEmpty());
        // Once the file is deleted, its recent entry still exists; triggering it reports the
        // missing file and opens nothing.
        std::filesystem::remove(file);
        answerNextBox(QMessageBox::Ok, &message);
        recent->actions().at(0)->trigger();
        QCOMPARE(message, QStringLiteral("Fichier absent : ") + titleOf(file));
        QVERIFY(context.drawings().isEmpty());
    }

    // The close question names the file; Yes saves a named drawing in place, and a new one through
    // "Enregistrer sous".
    void closeQuestionSaves() {
        auto s = start();
        EditorContext& context = s->window->context();
        // A drawing with a name: Yes writes it and the window closes.
        const std::filesystem::path file = s->base / "lesvtg" / "Ecu.vtg";
        writeDrawingFile(file, 1);
        // The file is opened directly, without the panel, and the call returns its window.
        TFEV* opened = filesOf(*s).openDrawingFile(file);
        QVERIFY(opened != nullptr);
        drawPath(opened);
        QString question;
        answerNextBox(QMessageBox::Yes, &question);
        s->window->action(ActionId::unFH04_fe)->trigger();
        QCOMPARE(question, QStringLiteral("Enregistrer le fichier Ecu.vtg ?"));
        QTRY_VERIFY(context.drawings().isEmpty());
        const auto text = drawing::ReadVtgText(file);
        // 2 paths: the one from the file plus the one drawn before closing.
        QVERIFY(text && drawing::ReadDocumentText(*text, {}).doc.layers.at(0).paths.size() == 2);

        // A new drawing: Yes goes through "Enregistrer sous"; the window closes once saved.
        s->window->action(ActionId::unFH01_nw)->trigger();
        TFEV* fresh = context.activeDrawing();
        drawPath(fresh);
        answerNextBox(QMessageBox::Yes, &question);
        s->window->action(ActionId::unFH04_fe)->trigger();
        // The window stays open while the panel waits for a name; it closes only after the save
        // succeeds.
        QCOMPARE(context.drawings().size(), 1);
        QVERIFY(panelOf(*s).isOpen());
        typeNameAndEnter(*s, QStringLiteral("Nouveau"));
        QVERIFY(std::filesystem::exists(s->base / "lesvtg" / "Nouveau.vtg"));
        QTRY_VERIFY(context.drawings().isEmpty());
    }

    void browsingFolders() {
        auto s = start();
        const std::filesystem::path inner = s->base / "lesvtg" / "armes";
        std::filesystem::create_directories(inner);
        writeDrawingFile(inner / "Lion.vtg", 1);
        writeDrawingFile(inner / "Aigle.vtg", 1);
        std::ofstream(inner / "notes.txt") << "pas un dessin";
        s->window->action(ActionId::unFH02_ou)->trigger();
        FilePanel& panel = panelOf(*s);
        // The panel opens on lesvtg, which holds only a folder, so no file is listed and the count
        // label reads 0.
        QVERIFY(panel.files().empty());
        QCOMPARE(s->window->findChild<QLabel*>("lbNombre")->text(), QStringLiteral("0 fichier(s)"));
        auto* folders = s->window->findChild<QListWidget*>("lstDossiers");
        const QList<QListWidgetItem*> found = folders->findItems(QStringLiteral("armes"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Emitting itemActivated stands for a user activating the folder entry; the panel then
        // enters that folder.
        emit folders->itemActivated(found.front());
        QCOMPARE(panel.folder(), inner);
        // Only .vtg files are listed, so notes.txt is left out; the list is sorted by name,
        // putting Aigle before Lion.
        QCOMPARE(panel.files(),
                 (std::vector<std::filesystem::path>{inner / "Aigle.vtg", inner / "Lion.vtg"}));
        // The ".." entry goes back to the parent folder.
        emit folders->itemActivated(folders->findItems(QStringLiteral(".."), Qt::MatchExactly).front());
        QCOMPARE(panel.folder(), s->base / "lesvtg");
    }

    // Cancel leaves the drawing untouched: it keeps its "En attente" path and stays modified, and
    // lesvtg stays empty, so nothing was written there.
    void saveAsCancelled() {
        auto s = start();
        s->window->action(ActionId::unFH01_nw)->trigger();
        TFEV* drawing = s->window->context().activeDrawing();
        drawPath(drawing);
        s->window->action(ActionId::unFH07_te)->trigger();
        auto* cancel = s->window->findChild<QPushButton*>("btAnnuler");
        QCOMPARE(cancel->text(), QStringLiteral("Annuler"));
        cancel->click();
        QVERIFY(!panelOf(*s).isOpen());
        QCOMPARE(drawing->filePath(), s->base / "lesvtg" / "En attente 1.vtg");
        QVERIFY(drawing->isModified());
        QVERIFY(std::filesystem::is_empty(s->base / "lesvtg"));
    }

    void emptyAndDamagedFiles() {
        auto s = start();
        const std::filesystem::path empty = s->base / "lesvtg" / "vide.vtg";
        std::ofstream(empty).close();
        s->window->action(ActionId::unFH02_ou)->trigger();
        FilePanel& panel = panelOf(*s);
        panel.selectFile(0);
        QString message;
        answerNextBox(QMessageBox::Ok, &message);
        s->window->findChild<QPushButton*>("btPrincipal")->click();
        // A zero-byte file is refused with a message; the panel stays open and no drawing window
        // is made.
        QCOMPARE(message, QStringLiteral("Fichier vide ou format non reconnu"));
        QVERIFY(panel.isOpen());
        QVERIFY(s->window->context().drawings().isEmpty());
        // Cancel gives the window back.
        s->window->findChild<QPushButton*>("btAnnuler")->click();
        QVERIFY(!panel.isOpen());
        QVERIFY(s->window->action(ActionId::unFH01_nw)->isEnabled());
        // Cancel closes the panel and enables the file commands again; the help pane is hidden,
        // whereas it is shown while the panel is open in thumbnailsSelectionAndDelete.
        QVERIFY(!s->window->context().parts().helpPane->isVisible());
    }

    // a.vtg has 1 path, b.vtg has 4, c.vtg is text that is not a drawing and d.vtg is empty;
    // sorted by name, they map to thumbnails 0 to 3.
    void thumbnailsSelectionAndDelete() {
        auto s = start();
        const std::filesystem::path folder = s->base / "lesvtg";
        writeDrawingFile(folder / "a.vtg", 1);
        writeDrawingFile(folder / "b.vtg", 4);
        std::ofstream(folder / "c.vtg") << "pas un dessin\r\n";
        std::ofstream(folder / "d.vtg").close();
        s->window->action(ActionId::unFH02_ou)->trigger();
        FilePanel& panel = panelOf(*s);
        ThumbnailPane* pane = panel.thumbnails();
        QVERIFY(s->window->context().parts().helpPane->isVisible());
        // The files are read and drawn off the window thread: none is there when the panel opens.
        QVERIFY(pane->drawing());
        for (const Thumbnail& thumbnail : pane->thumbnails()) {
            QCOMPARE(thumbnail.kind, Thumbnail::Kind::Pending);
        }
        // The thumbnails are drawn in the background, so the test polls for up to 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(!pane->drawing(), 20000);
        QCOMPARE(s->window->findChild<QLabel*>("lbNombre")->text(), QStringLiteral("4 fichier(s)"));
        const std::vector<Thumbnail>& thumbnails = pane->thumbnails();
        QCOMPARE(thumbnails.size(), std::size_t{4});
        QCOMPARE(thumbnails[0].kind, Thumbnail::Kind::Drawing);
        QCOMPARE(thumbnails[1].kind, Thumbnail::Kind::Drawing);
        // Unreadable content gives Damaged and a zero-byte file gives Empty; neither is counted
        // out of the 4 files.
        QCOMPARE(thumbnails[2].kind, Thumbnail::Kind::Damaged);
        QCOMPARE(thumbnails[3].kind, Thumbnail::Kind::Empty);
        QCOMPARE(thumbnails[0].picture.size(), QSize(160, 160)); // factor 2
        // The hint starts with the file's stem followed by "  //  ".
        QVERIFY(thumbnails[0].hint.startsWith(QStringLiteral("a  //  ")));
        // A drawn thumbnail shows black traces on white.
        const QImage& b = thumbnails[1].picture;
        // The scan stops at the first pixel darker than gray level 100, which proves at least one
        // trace of b.vtg was drawn.
        bool dark = false;
        for (int y = 0; y < b.height() && !dark; ++y) {
            for (int x = 0; x < b.width() && !dark; ++x) {
                dark = qGray(b.pixel(x, y)) < 100;
            }
        }
        QVERIFY(dark);

        // Clicking the second thumbnail selects its file and frames it.
        const PixelRect place = pane->placeOf(1);
        QTest::mouseClick(pane->sheet(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(place.left + place.width / 2, place.top + place.height / 2));
        QCOMPARE(panel.selectedFile(), folder / "b.vtg");
        QCOMPARE(s->window->findChild<QLineEdit*>("edNom")->text(), QStringLiteral("b.vtg"));
        const PixelRect frame = pane->frame();
        // The frame is 12 px wider than the 160 px picture; the pixel in the middle of its top
        // edge, grabbed from the sheet, is dark red.
        QCOMPARE(frame.width, 160 + 12);
        const QImage sheet = pane->sheet()->grab().toImage();
        QCOMPARE(sheet.pixelColor(frame.left + frame.width / 2, frame.top), QColor(185, 0, 0));

        // The pop-up command deletes the selected file; No keeps it.
        QString question;
        // No leaves the file in place; Yes deletes it, the count label drops to 3, and the
        // thumbnails are drawn again.
        answerNextBox(QMessageBox::No, &question);
        s->window->action(ActionId::cbSUPP)->trigger();
        QCOMPARE(question, QStringLiteral("Supprimer l'image sélectionnée ? : ") + titleOf(folder / "b.vtg"));
        QVERIFY(std::filesystem::exists(folder / "b.vtg"));
        answerNextBox(QMessageBox::Yes, &question);
        s->window->action(ActionId::cbSUPP)->trigger();
        QVERIFY(!std::filesystem::exists(folder / "b.vtg"));
        QCOMPARE(s->window->findChild<QLabel*>("lbNombre")->text(), QStringLiteral("3 fichier(s)"));
        QTRY_VERIFY_WITH_TIMEOUT(!pane->drawing(), 20000);
        QCOMPARE(pane->thumbnails().size(), std::size_t{3});

        // "Afficher Miniatures" off: no thumbnails.
        QCOMPARE(s->window->findChild<QCheckBox*>("ckAm")->text(), QStringLiteral("Afficher Miniatures"));
        // Unchecking the box empties the thumbnails at once.
        s->window->findChild<QCheckBox*>("ckAm")->click();
        QVERIFY(pane->thumbnails().empty());

        // A double click on a file opens it.
        s->window->findChild<QCheckBox*>("ckAm")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!pane->drawing(), 20000);
        const PixelRect first = pane->placeOf(0);
        // With b.vtg deleted, a.vtg is still thumbnail 0; a double click on it opens the file and
        // closes the panel.
        QTest::mouseDClick(pane->sheet(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(first.left + first.width / 2, first.top + first.height / 2));
        QVERIFY(!panel.isOpen());
        QCOMPARE(s->window->context().activeDrawing()->filePath(), folder / "a.vtg");
    }

    void addADrawing() {
        auto s = start();
        writeDrawingFile(s->base / "lesvtg" / "ajout.vtg", 2);
        s->window->action(ActionId::unFH01_nw)->trigger();
        TFEV* drawing = s->window->context().activeDrawing();
        drawPath(drawing);
        // The modified flag is cleared so that the later check shows the add itself set it.
        drawing->setModified(false);
        s->window->action(ActionId::unIE01_aj)->trigger();
        FilePanel& panel = panelOf(*s);
        QCOMPARE(panel.mode(), PanelMode::Add);
        QCOMPARE(s->window->findChild<QPushButton*>("btPrincipal")->text(), QStringLiteral("Ajouter"));
        // The new drawing is not saved yet, so ajout.vtg is the only file in lesvtg.
        panel.selectFile(0);
        s->window->findChild<QPushButton*>("btPrincipal")->click();
        QVERIFY(!panel.isOpen());
        // The added file comes in as a second layer: 1 + 2 = 3 paths, and the drawing is marked
        // modified.
        QCOMPARE(drawing->document().layerCount(), 2);
        QCOMPARE(pathCount(drawing), 3);
        QVERIFY(drawing->isModified());
    }

    void commandLineDrawingOpensAtStart() {
        // A bare Session is used so the drawing can be passed in StartOptions before show(); the
        // folder and file are made first.
        Session s;
        const std::filesystem::path file = s.base / "lesvtg" / "Ligne.vtg";
        std::filesystem::create_directories(file.parent_path());
        writeDrawingFile(file, 2);
        StartOptions options = optionsFor(s);
        options.drawing = file;
        show(s, options);
        // The drawing opens after the window is shown, so its appearance is polled.
        QTRY_COMPARE(s.window->context().drawings().size(), 1);
        QCOMPARE(s.window->context().activeDrawing()->filePath(), file);
        QCOMPARE(pathCount(s.window->context().activeDrawing()), 2);
    }

    // Recovery files come while a drawing is modified and go when it is saved or closed.
    void recoveryFilesFollowTheModifiedDrawings() {
        Session s;
        StartOptions options = optionsFor(s);
        // A 20 ms interval makes recovery writes happen many times within the test's waits.
        options.recoveryInterval = std::chrono::milliseconds(20);
        show(s, options);
        EditorContext& context = s.window->context();
        const RecoveryKeeper& keeper = *filesOf(s).recovery();
        s.window->action(ActionId::unFH01_nw)->trigger();
        TFEV* saved = context.activeDrawing();
        // Each drawing has its own pair of recovery files, the drawing and its origin.
        const RecoveryFiles savedFiles = keeper.filesOf(saved);
        s.window->action(ActionId::unFH01_nw)->trigger();
        TFEV* closed = context.activeDrawing();
        const RecoveryFiles closedFiles = keeper.filesOf(closed);
        QVERIFY(savedFiles.drawing != closedFiles.drawing);
        // With both drawings unmodified, about five intervals pass and no recovery drawing
        // appears.
        saved->setModified(false);
        closed->setModified(false);
        QTest::qWait(100);
        QVERIFY(!std::filesystem::exists(savedFiles.drawing)); // nothing to recover yet

        drawPath(saved);
        drawPath(closed);
        QTRY_VERIFY(std::filesystem::exists(savedFiles.drawing) &&
                    std::filesystem::exists(closedFiles.drawing));
        std::ifstream origin(savedFiles.origin);
        std::string line;
        std::getline(origin, line);
        // The origin file's first line is the drawing's path, ended by CRLF; getline strips only
        // the "\n", so the "\r" stays.
        QCOMPARE(line, (s.base / "lesvtg" / "En attente 1.vtg").string() + "\r");

        // The save command acts on the active drawing, so that window is activated first.
        context.parts().mdi->setActiveSubWindow(subWindowOf(saved));
        s.window->action(ActionId::unFH07_te)->trigger();
        typeNameAndEnter(s, QStringLiteral("Sauve"));
        // Saving removes both the recovery drawing and its origin file.
        QTRY_VERIFY(!std::filesystem::exists(savedFiles.drawing) &&
                    !std::filesystem::exists(savedFiles.origin));

        QString question;
        // Answering No to the close question discards the changes; the window closes and its
        // recovery drawing is removed.
        answerNextBox(QMessageBox::No, &question);
        subWindowOf(closed)->close();
        QTRY_COMPARE(context.drawings().size(), 1);
        QTRY_VERIFY(!std::filesystem::exists(closedFiles.drawing));
    }

    // A drawing modified in a tramel that is killed comes back at the next start.
    void recoveryAfterAKilledProcess() {
        // The same kill is run twice: once accepting the recovery at the next start and once
        // refusing it.
        for (const bool reopen : {true, false}) {
            Session s;
            const std::filesystem::path file = s.base / "lesvtg" / "Armes.vtg";
            std::filesystem::create_directories(file.parent_path());
            writeDrawingFile(file, 3);
            QProcess tramel;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The child process reads its recovery interval from this variable; 200 ms lets the
            // file appear well within the 30 s wait below.
            environment.insert(QStringLiteral("TRAMEL_RECOVERY_INTERVAL_MS"), QStringLiteral("200"));
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            tramel.setProcessEnvironment(environment);
            tramel.start(QStringLiteral(TRAMEL_EXECUTABLE),
                         {QStringLiteral("--base"), titleOf(s.base.path()), titleOf(file)});
            QVERIFY(tramel.waitForStarted());
            const auto recoveryFile = [&] {
                std::error_code ignored;
                // The error code keeps the scan from throwing while lessav does not exist yet; a
                // missing folder counts as no recovery file.
                for (const auto& entry : std::filesystem::directory_iterator(s.base / "lessav", ignored)) {
                    if (entry.path().extension() == ".vtg" &&
                        entry.path().filename().string().starts_with("recup-")) {
                        return true;
                    }
                }
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(recoveryFile(), 30000);
            tramel.kill(); // SIGKILL: nothing runs on the way out
            QVERIFY(tramel.waitForFinished());
            // The recovery file is still there after the kill, ready for the next start.
            QVERIFY(recoveryFile());

            QString question;
            // The recovery question comes during start, so its answer is set up before show().
            answerNextBox(reopen ? QMessageBox::Yes : QMessageBox::No, &question);
            show(s, optionsFor(s));
            // The question may come after show() returns, so the captured text is polled until it
            // is filled.
            QTRY_VERIFY(!question.isEmpty());
            QVERIFY(question.startsWith(QString::fromUtf8(kRecoveryQuestion)));
            QVERIFY(question.contains(QStringLiteral("Armes.vtg")));
            EditorContext& context = s.window->context();
            if (reopen) {
                QTRY_COMPARE(context.drawings().size(), 1);
                TFEV* drawing = context.activeDrawing();
                QCOMPARE(drawing->filePath(), file);
                // The recovered drawing keeps the original file path and is marked modified, with
                // the 3 paths of the file.
                QVERIFY(drawing->isModified());
                QCOMPARE(pathCount(drawing), 3);
                // The recovery files now belong to this window.
                QVERIFY(recoveryFile());
                // Once the new window has taken the recovery files over, none is listed as a
                // leftover.
                QCOMPARE(ListRecoveryLeftovers(s.base / "lessav").size(), std::size_t{0});
            } else {
                QVERIFY(context.drawings().isEmpty());
                // Answering No opens nothing and deletes the recovery files.
                QVERIFY(!recoveryFile());
            }
        }
    }
};

QTEST_MAIN(FilesControllerTest)
#include "files_controller_test.moc"
