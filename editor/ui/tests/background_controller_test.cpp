// The background images of TRAMEL on the real window, offscreen: choosing a
// picture through the file panel, its placement on every layer, removing it
// and undoing that, a picture that does not read, and showing and hiding.
#include "editor/ui/controllers/files_controller.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/panels/file_panel.h"
#include "editor/ui/tests/window_test_session.h"

#include "common/rounding.h"
#include "drawing/drawing_document.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace editor;
using namespace editor::testing;

namespace {

// The undo list's top entry after choosing a picture, and after removing it, is expected to be the
// operation label OperationLabel gives for these two numbers.
constexpr int kImageAddedStep = 52;
constexpr int kImageRemovedStep = 79;
// Every test picture is filled with this colour. A test knows the picture is drawn when the centre
// pixel of the drawing's picture equals it, so an empty drawing must show another colour there, as
// the first test checks.
const QColor kPictureColour(200, 30, 40);

// Holds one started session. `drawing` stays null until newDrawing or an opened file sets it, and
// every helper that reads the document or the picture needs it set.
struct Window {
    // Each Window starts its own session, so each test, and each pass of a loop, works on a fresh
    // window and base folder.
    std::unique_ptr<Session> s = start();
    TFEV* drawing = nullptr;

    EditorContext& context() const { return s->window->context(); }
    QAction* action(ActionId id) const { return s->window->action(id); }
    // Gives the current drawing's live document, so a string written through it, as in
    // anotherImageIsCentredAfresh, changes the window's own data.
    drawing::FicCQS& doc() const { return drawing->document().doc; }
    FilePanel* panel() const { return s->window->findChild<FilePanel*>(); }
    QCheckBox* box(const char* name) const { return s->window->findChild<QCheckBox*>(name); }
    // The panel is expected to open in this folder in image mode, and the pictures are written
    // here so that the bare file name typed in the panel finds them.
    std::filesystem::path imageFolder() const { return s->base / "medias"; }

    // A new drawing of two layers, the second one current.
    void newDrawing() {
        // The active drawing is read between the two actions, so `drawing` holds the drawing just
        // created before unCQ01 acts on it.
        action(ActionId::unFH01_nw)->trigger();
        drawing = context().activeDrawing();
        action(ActionId::unCQ01)->trigger();
    }
    // Chooses `name` in the image folder through the panel's main button.
    void choose(const QString& name) {
        // A failed QVERIFY here returns from this helper only and marks the test failed. The
        // checks come before typing, so a wrong mode or folder is reported before any name is
        // submitted.
        action(ActionId::unIE02_im)->trigger();
        QVERIFY(panel()->isOpen());
        QCOMPARE(panel()->mode(), PanelMode::BackgroundImage);
        QCOMPARE(panel()->folder(), imageFolder());
        // The name is submitted by clicking the main button, as a user would. A readable picture
        // closes the panel; a picture that does not read leaves it open.
        panel()->setNameText(name.toStdString());
        s->window->findChild<QPushButton*>("btPrincipal")->click();
    }
    // Both read the stored strings of the given layer. newDrawing gives layers 0 and 1; a file
    // from writeDrawingWithImage has only layer 0.
    std::string s0(int layer) const { return doc().layers[layer].s[drawing::kBackgroundImage]; }
    std::string s5(int layer) const { return doc().layers[layer].s[drawing::kImagePlacement]; }
    // The newest step comes first, which is why the tests compare first() after each change.
    QStringList undoLabels() const { return UndoListLabels(*s->window); }
    // The text centring a picture of `size` in the drawing's picture.
    std::string centred(QSize size) const {
        const QSize area = drawing->picture().size();
        return std::to_string(size.width()) + "!" + std::to_string(size.height()) + "!" +
               std::to_string(common::RoundHalfEven((area.width() - size.width()) / 2.0)) + "!" +
               std::to_string(common::RoundHalfEven((area.height() - size.height()) / 2.0));
    }
    // A picture centred in the area always covers this middle pixel, so its colour tells whether
    // the picture is drawn.
    QColor pictureCentre() const {
        const QImage& picture = drawing->picture();
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    }
};

// Writes a solid BMP of the given size; a failed save marks the test failed.
void writePicture(const std::filesystem::path& file, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kPictureColour);
    QVERIFY(picture.save(QString::fromStdString(file.string()), "BMP"));
}

// A drawing file of one layer with one path, whose layer names `image` placed by `s5`.
void writeDrawingWithImage(const std::filesystem::path& file, const std::string& image,
                           const std::string& s5) {
    // The document starts with a single layer named "Calque" and the default layer preferences.
    drawing::DrawingDocument document = drawing::NewWindowDocument(drawing::LayerPreferences{}, "Calque",
                                                                   drawing::ViewTransform{1, 400, 300});
    drawing::Segm path;
    // Each of the two points is pushed three times, the same triple per point the other tests use.
    // The single segment length, 120, is the distance from x 100 to x 220.
    for (const drawing::PointF a : {drawing::PointF{100, 100}, drawing::PointF{220, 100}}) {
        path.modelPoints.insert(path.modelPoints.end(), {a, a, a});
    }
    path.m = 1;
    path.segmentLengths = {120};
    document.doc.layers[0].paths.push_back(path);
    document.doc.layers[0].s[drawing::kBackgroundImage] = image;
    document.doc.layers[0].s[drawing::kImagePlacement] = s5;
    // Screen points are computed from the model points and the view before the document is turned
    // into text.
    drawing::RefreshScreenPoints(document.doc, document.view);
    // The text from saveText({}) is written as a .vtg file, which the tests then open through
    // FilesController.
    QVERIFY(drawing::WriteVtgFile(file, document.saveText({}).text));
}

} // namespace

class BackgroundControllerTest : public QObject {
    Q_OBJECT
private slots:
    void addAndRemoveABackgroundImage() {
        Window w;
        w.newDrawing();
        // The picture is 200 by 100, so every placement string for it begins "200!100!".
        writePicture(w.imageFolder() / "fond.bmp", {200, 100});
        // The centre shows no picture colour before the choice, so the equality later proves the
        // picture is drawn.
        QVERIFY(w.pictureCentre() != kPictureColour);
        w.choose("fond.bmp");
        QVERIFY(!w.panel()->isOpen());
        const std::string file = (w.imageFolder() / "fond.bmp").string();
        // The stored name is the full path in the image folder, not the typed name, and it goes to
        // the current layer 1 alone.
        QCOMPARE(w.s0(1), file);
        QCOMPARE(w.s0(0), std::string()); // one image per layer
        // Centred in the window's picture, the placement on every layer.
        const QSize area = w.drawing->picture().size();
        // The same formula as centred(), written out in full: the picture's width and height, then
        // the left and top offsets.
        const std::string placement =
            "200!100!" + std::to_string(common::RoundHalfEven((area.width() - 200) / 2.0)) + "!" +
            std::to_string(common::RoundHalfEven((area.height() - 100) / 2.0));
        // The placement is written on both layers, although only layer 1 names the image.
        QCOMPARE(w.s5(0), placement);
        QCOMPARE(w.s5(1), placement);
        QCOMPARE(w.undoLabels().first(), OperationLabel(w.context(), kImageAddedStep));
        // Choosing a picture ticks "tsxc_arp", the box the later tests click to hide the picture.
        QVERIFY(w.box("tsxc_arp")->isChecked());
        QCOMPARE(w.pictureCentre(), kPictureColour);
        QVERIFY(w.drawing->isModified());

        // Removal clears layer 1's name and resets its placement to "0!0!0!0", the same string as
        // a layer that never had a picture.
        w.action(ActionId::unIE03_su)->trigger();
        QCOMPARE(w.s0(1), std::string());
        QCOMPARE(w.s5(1), std::string("0!0!0!0"));
        QCOMPARE(w.undoLabels().first(), OperationLabel(w.context(), kImageRemovedStep));
        QVERIFY(w.pictureCentre() != kPictureColour);

        // One undo brings back both the name and the centred placement, and the picture is drawn
        // again.
        w.action(ActionId::unED01_an)->trigger();
        QCOMPARE(w.s0(1), file);
        QCOMPARE(w.s5(1), placement);
        QCOMPARE(w.pictureCentre(), kPictureColour);
    }

    void theBackgroundToolDragsThePicture() {
        Window w;
        w.newDrawing();
        writePicture(w.imageFolder() / "fond.bmp", {200, 100});
        w.choose("fond.bmp");
        // The placement before the drag, parsed into width, height, left and top.
        const drawing::RectValues before = drawing::ParseRectString(w.s5(1));
        // unED07_de is a checkable action; one trigger turns the tool on.
        QAction* tool = w.action(ActionId::unED07_de);
        tool->trigger();
        QVERIFY(tool->isChecked());
        QWidget* image = w.drawing->image();
        // Press at (300, 300) and release at (340, 280): a drag of +40 in x and -20 in y. The
        // expected placement keeps the 200 by 100 size and moves left by 40 and top by -20.
        QTest::mousePress(image, Qt::LeftButton, {}, QPoint(300, 300));
        QTest::mouseMove(image, QPoint(320, 290));
        QTest::mouseMove(image, QPoint(340, 280));
        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(340, 280));
        const drawing::RectValues after{200, 100, before.left + 40, before.top - 20};
        QCOMPARE(w.s5(1), drawing::FormatRectString(after));
        // The drag is one undo step, labelled with the operation name numbered 51.
        QCOMPARE(w.undoLabels().first(), OperationLabel(w.context(), 51));
        // Hidden, the picture cannot be dragged: the tool is released.
        w.box("tsxc_arp")->click();
        tool->trigger();
        tool->trigger();
        QVERIFY(!tool->isChecked());
    }

    void anotherImageIsCentredAfresh() {
        Window w;
        w.newDrawing();
        writePicture(w.imageFolder() / "a.bmp", {200, 100});
        writePicture(w.imageFolder() / "b.bmp", {60, 40});
        w.choose("a.bmp");
        // This string mimics the first picture dragged to 5, 5. Choosing another picture must then
        // centre the new size afresh and drop the old corner.
        w.doc().layers[1].s[drawing::kImagePlacement] = "200!100!5!5"; // dragged away
        w.choose("b.bmp");
        QCOMPARE(w.s5(1), w.centred({60, 40}));
    }

    void aDrawingOpenedWithAnImageHasItPlaced() {
        // A placement in the file keeps its corner; none centres the picture.
        for (const char* s5 : {"0!0!0!0", "50!40!10!-20"}) {
            Window w;
            const std::filesystem::path image = w.imageFolder() / "fond.bmp";
            writePicture(image, {200, 100});
            const std::filesystem::path file = w.s->base / "lesvtg" / "trace.vtg";
            writeDrawingWithImage(file, image.string(), s5);
            // openDrawingFile returns the opened drawing, or null, which the next line checks.
            w.drawing = w.s->window->findChild<FilesController*>()->openDrawingFile(file);
            QVERIFY(w.drawing);
            const std::string expected =
                std::string(s5) == "0!0!0!0" ? w.centred({200, 100}) : "200!100!10!-20";
            QCOMPARE(w.s5(0), expected);
            QCOMPARE(w.s0(0), image.string());
        }
    }

    void aPictureThatDoesNotReadChangesNothing() {
        Window w;
        w.newDrawing();
        // A file with a .bmp name whose content is a short text, so it exists but cannot be read
        // as a picture.
        QFile damaged(QString::fromStdString((w.imageFolder() / "abime.bmp").string()));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("BM pas une image");
        damaged.close();
        const QStringList before = w.undoLabels();
        QString message;
        // The next message box is answered Ok and its text is stored in `message`; this must be
        // set up before the click that raises the box.
        answerNextBox(QMessageBox::Ok, &message);
        w.choose("abime.bmp");
        QVERIFY(!message.isEmpty());
        // The failed read leaves the name, the placement and the undo list exactly as they were.
        QCOMPARE(w.s0(1), std::string());
        QCOMPARE(w.s5(1), std::string("0!0!0!0"));
        QCOMPARE(w.undoLabels(), before);
        QVERIFY(w.panel()->isOpen()); // another file may be chosen
        // A name that is not there: only "Arrière-plan" is ticked.
        w.box("tsxc_arp")->setChecked(false);
        w.panel()->setNameText("absente.bmp");
        w.s->window->findChild<QPushButton*>("btPrincipal")->click();
        QVERIFY(w.box("tsxc_arp")->isChecked());
        QCOMPARE(w.s0(1), std::string());
    }

    // "une seule image de fond pour tous les calques" as the live preferences hold it.
    void oneImageForEveryLayerFollowsThePreference() {
        // The preferences are copied, changed and set back whole. With oneBackgroundImage on,
        // choosing writes the name on both layers and removal clears both.
        Window w;
        w.newDrawing();
        writePicture(w.imageFolder() / "fond.bmp", {200, 100});
        Preferences prefs = w.context().preferences();
        prefs.oneBackgroundImage = true;
        w.context().setPreferences(prefs);
        w.choose("fond.bmp");
        const std::string file = (w.imageFolder() / "fond.bmp").string();
        QCOMPARE(w.s0(0), file);
        QCOMPARE(w.s0(1), file);
        w.action(ActionId::unIE03_su)->trigger();
        QCOMPARE(w.s0(0), std::string());
        QCOMPARE(w.s0(1), std::string());

        // Turned off again: the current layer alone.
        prefs.oneBackgroundImage = false;
        // Setting the preference back takes effect at the next choice in the same window.
        w.context().setPreferences(prefs);
        w.choose("fond.bmp");
        QCOMPARE(w.s0(0), std::string());
        QCOMPARE(w.s0(1), file);
    }

    // "ne pas enregistrer les infos de l'image de fond": the saved file names
    // no image and holds no placement; the drawing in the window keeps both.
    void savingWithoutTheBackgroundInfo() {
        // Both passes open the same file, placed at "50!40!10!-20", and save it with unFH06_te;
        // the first pass keeps the background info and the second omits it.
        for (const bool omit : {false, true}) {
            Window w;
            const std::filesystem::path image = w.imageFolder() / "fond.bmp";
            writePicture(image, {200, 100});
            const std::filesystem::path file = w.s->base / "lesvtg" / "trace.vtg";
            writeDrawingWithImage(file, image.string(), "50!40!10!-20");
            w.drawing = w.s->window->findChild<FilesController*>()->openDrawingFile(file);
            QVERIFY(w.drawing);
            Preferences prefs = w.context().preferences();
            prefs.omitBackgroundInfo = omit;
            w.context().setPreferences(prefs);
            w.action(ActionId::unFH06_te)->trigger();
            // A save clears the modified mark.
            QVERIFY(!w.drawing->isModified());
            // The saved file is read back through the drawing library alone, apart from the
            // window.
            const std::optional<std::string> saved = drawing::ReadVtgText(file);
            QVERIFY(saved);
            const drawing::ReadResult read = drawing::ReadDocumentText(*saved, {});
            QCOMPARE(read.doc.layers.size(), std::size_t{1});
            const auto& s = read.doc.layers[0].s;
            // Without omission the saved layer keeps the name and the placement sized from the
            // real picture. With omission it has an empty name and "0!0!0!0".
            QCOMPARE(s[drawing::kBackgroundImage], omit ? std::string() : image.string());
            QCOMPARE(s[drawing::kImagePlacement],
                     omit ? std::string("0!0!0!0") : std::string("200!100!10!-20"));
            // In both passes the drawing in the window keeps its image name.
            QCOMPARE(w.s0(0), image.string());
        }
    }

    void showingAndHidingChangesTheCaption() {
        Window w;
        w.newDrawing();
        // A picture far larger than a usual window area, so that once centred it covers the centre
        // pixel.
        writePicture(w.imageFolder() / "fond.bmp", {2000, 2000});
        w.choose("fond.bmp");
        QAction* command = w.action(ActionId::unIE09_mq);
        // The caption of unIE09_mq follows the shown state: "Masquer" while the picture is shown,
        // "Afficher" while it is hidden.
        QCOMPARE(command->text(), QStringLiteral("Masquer l'image de fond"));
        QCOMPARE(w.pictureCentre(), kPictureColour);
        // Clicking the box clears the display's showBackgroundImage flag and removes the picture
        // colour from the centre.
        w.box("tsxc_arp")->click();
        QCOMPARE(command->text(), QStringLiteral("Afficher l'image de fond"));
        QVERIFY(!w.drawing->display().showBackgroundImage);
        QVERIFY(w.pictureCentre() != kPictureColour);
        // The command and the box stay in step: triggering the command ticks the box again.
        command->trigger();
        QVERIFY(w.box("tsxc_arp")->isChecked());
        QCOMPARE(command->text(), QStringLiteral("Masquer l'image de fond"));
        QCOMPARE(w.pictureCentre(), kPictureColour);
        // "attaché" and "G" reach the drawing's tools.
        w.box("tsxc_fixe")->click();
        w.box("tsxh_glissfd")->click();
        QVERIFY(w.drawing->tools().backgroundOptions().attached);
        QVERIFY(w.drawing->tools().backgroundOptions().showWhileDragging);
    }
};

QTEST_MAIN(BackgroundControllerTest)
#include "background_controller_test.moc"
