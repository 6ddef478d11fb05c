// The main window of PINCELLO, offscreen: start-up, tools, opening, painting,
// undo, closing, saving as JPEG and printing to PDF.
#include "raster/ui/tfp.h"

#include "raster/core/gallery_layout.h"
#include "raster/core/tests/test_images.h"
#include "raster/core/tool_tags.h"
#include "raster/ui/controllers/capture_controller.h"
#include "raster/ui/controllers/cropping_controller.h"
#include "raster/ui/controllers/cutting_controller.h"
#include "raster/ui/controllers/files_controller.h"
#include "raster/ui/controllers/output_controller.h"
#include "raster/ui/controllers/start_up_controller.h"
#include "raster/ui/image_control.h"
#include "raster/ui/panels/capture_page.h"
#include "raster/ui/panels/crop_page.h"
#include "raster/ui/panels/cutting_page.h"
#include "raster/ui/panels/file_panel.h"
#include "raster/ui/panels/gallery.h"
#include "raster/ui/panels/options_bar.h"
#include "raster/ui/panels/output_size_fields.h"
#include "raster/ui/panels/print_page.h"
#include "raster/ui/tests/window_session.h"
#include "raster/ui/tfd.h"

#include "common/image/bitmap_load.h"
#include "common/image/image_save.h"
#include "common/net/server_settings.h"
#include "common/system/version_text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QWebEngineView>

#include <memory>

using namespace raster;

// Qt Test drives every private slot as one case, and each case starts its own window session on a
// fresh base folder, so no case sees another's files, documents or answers. The session records
// the questions and messages shown and supplies scripted answers, the folder chosen, key state and
// the PDF path, so the dialogs never block.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    using Session = raster::testing::WindowSession;

    // A window on a fresh base folder; `serverSettings`, when given, is
    // written as the folder's serveur.ini first.
    static std::unique_ptr<Session> start(bool contactServers = false,
                                          const QByteArray& serverSettings = {}) {
        // contactServers is off by default, so only the cases that test the version download reach
        // a server.
        raster::testing::WindowStart options;
        options.contactServers = contactServers;
        options.serverSettings = serverSettings;
        return raster::testing::StartWindow(options);
    }

    // Writes a picture file of `size` into the session's images folder and returns its path.
    static QString writePicture(Session& s, const QString& name, QSize size) {
        return raster::testing::WritePicture(s, name, size);
    }

    // Drags a rectangle with the rectangle selection tool.
    static void selectRectangle(TFP& w, ImageControl* control, QPoint from, QPoint to) {
        // Choosing the rectangle tool first makes the drag below select rather than paint with
        // whatever tool was active.
        w.action(ActionId::actSE150)->trigger();
        QTest::mousePress(control, Qt::LeftButton, {}, from);
        QTest::mouseMove(control, to);
        QTest::mouseRelease(control, Qt::LeftButton, {}, to);
    }

    // Follows the user's path: the open page, the file chosen in the panel's list, then the open
    // button. A name missing from the list gives null.
    static TFD* openThroughPanel(Session& s, const QString& name) {
        TFP& w = *s.window;
        w.controllers().files->actFI02ouvrir();
        // The list holds full paths, so the name is looked up under the base folder's images
        // directory.
        const int row = w.filePanel()->files().indexOf(s.base.filePath("images/" + name));
        if (row < 0) {
            return nullptr;
        }
        w.filePanel()->chooseFile(row);
        w.controllers().files->FEouvrir();
        // Returns the active document rather than what the open produced, so opening an already
        // open path gives back that existing window.
        return w.activeDocument();
    }

private slots:
    void startUpShowsTheEmptyWindow() {
        auto s = start();
        TFP& w = *s->window;
        // The bare title with no document shows that no document window exists at start-up.
        QCOMPARE(w.windowTitle(), QString("PINCELLO"));
        QCOMPARE(w.minimumSize(), QSize(1170, 730));
        QVERIFY(QFileInfo(s->base.filePath("tempi")).isDir());
        QVERIFY(QFileInfo(s->base.filePath("images")).isDir());
        QVERIFY(w.statusText(0).startsWith("Mémoire utilisée : "));
        // Panel 5 holds only its label "L:" until a document gives it a width.
        QCOMPARE(w.statusText(5), QString("L:"));
        QCOMPARE(w.rightPage(), TFP::RightPage::Empty);
        QCOMPARE(w.optionsBar()->currentPage(), OptionsPage::Empty);
        // Each of these commands starts enabled, before any document is open.
        QVERIFY(w.action(ActionId::actFI06)->isEnabled());
        QVERIFY(w.action(ActionId::actSE150)->isEnabled());
        QVERIFY(w.action(ActionId::actED01)->isEnabled());
        QVERIFY(w.action(ActionId::actSE350)->isEnabled());
        QCOMPARE(w.action(ActionId::actFI03)->shortcut(), QKeySequence(Qt::Key_F4));
        QCOMPARE(w.action(ActionId::actFI05)->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(w.action(ActionId::actFI04)->shortcut(), QKeySequence("Ctrl+B"));

        // The commands' toolbar, then the tool box beside the documents.
        QStringList order;
        // The main toolbar is read before the tool box, so the expected list is the toolbar's
        // commands followed by the tool box's.
        for (const char* bar : {"toolB", "toolBox"}) {
            for (QAction* a : w.findChild<QToolBar*>(bar)->actions()) {
                // Separators and other unnamed actions are left out of the order.
                if (!a->objectName().isEmpty()) {
                    order << a->objectName();
                }
            }
        }
        const QStringList expected{"actFI01",  "actFI02",  "actFI04",  "actFI05",  "actFI10",  "actED01",
                                   "actAF02",  "actAF01",  "actED04",  "actED05",  "actSE01",  "actSE02",
                                   "actCA04",  "actAD01",  "actSE150", "actSE151", "actSE152", "actSE153",
                                   "actSE155", "actDE700", "actDE701", "actDE702", "actDE600", "actDE500",
                                   "actFL604", "actFL605", "actFL602", "actFL603", "actSE350"};
        QCOMPARE(order, expected);
    }

    void everyCommandOfTheTableIsBuiltOnceAndPlaced() {
        auto s = start();
        TFP& w = *s->window;
        // Walks the whole command table: each entry must give exactly one action carrying its
        // name, caption, tag and checkability.
        for (const ActionSpec& spec : ActionTable()) {
            const QString name = QString::fromUtf8(spec.name.data(), qsizetype(spec.name.size()));
            QAction* a = w.action(spec.id);
            QVERIFY2(a != nullptr, qPrintable(name));
            QCOMPARE(a->objectName(), name);
            // A count of one among the window's children shows the command was not built twice.
            QCOMPARE(w.findChildren<QAction*>(name).size(), 1);
            QCOMPARE(a->text(), QString::fromUtf8(spec.caption.data(), qsizetype(spec.caption.size())));
            QCOMPARE(a->property("tag").toInt(), spec.tag);
            // Only tool commands are checkable, so choosing one unchecks the others in the tool
            // group.
            QCOMPARE(a->isCheckable(), spec.kind == ActionKind::Tool);
            // Reachable from a menu (the toolbar and the tool box repeat some).
            bool inMenu = false;
            for (QObject* holder : a->associatedObjects()) {
                inMenu = inMenu || qobject_cast<QMenu*>(holder) != nullptr;
            }
            QVERIFY2(inMenu, qPrintable(name));
        }
    }

    void availableVersionFromTheSampleServer() {
        // No serveur.ini in the base folder: the bundled sample server, whose
        // version list names the version this program was built as.
        if (!std::filesystem::exists(common::BundledServerFolder() / "logiciels" / "versions.txt")) {
            // QSKIP ends the case as skipped rather than failed when the sample server's files are
            // missing.
            QSKIP("the sample server is not built");
        }
        auto s = start(true);
        // Fetched off the window thread: it arrives with the event loop, and
        // the about page shows it.
        QTRY_COMPARE(s->window->availableVersion(), QString::fromStdString(common::VersionText()));
        const auto* shown = s->window->findChild<QLabel*>("labVersionDispo");
        QVERIFY(shown);
        QCOMPARE(shown->text(), "Version disponible : " + QString::fromStdString(common::VersionText()));
        // The about page is opened after the version has arrived; the label was checked before it
        // was shown.
        s->window->controllers().startUp->actAD02apropos();
        QCOMPARE(s->window->rightPage(), TFP::RightPage::About);
    }

    void windowAnswersWhileTheServerHangs() {
        // A server that accepts connections and never answers: the download
        // would wait for its stall time (30 s).
        QTcpServer silent;
        // Port 0 lets the system pick a free port, which serverPort() then reports.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        const QByteArray url = "http://127.0.0.1:" + QByteArray::number(silent.serverPort()) + "/";
        QElapsedTimer clock;
        clock.start();
        // The server settings name the silent server for both the site and the data address, so
        // any request the window makes goes there.
        auto s = start(true, "[serveur]\r\nsite=" + url + "\r\ndonnees=" + url + "\r\n");
        QVERIFY(s);
        TFP& w = *s->window;
        QVERIFY(w.isVisible());
        // The 10-second bound sits well below the 30-second stall, so a start-up that waited for
        // the download fails here.
        QVERIFY2(clock.elapsed() < 10000, "the window waited for the server");
        // The request reaches the server while the window's event loop turns.
        QVERIFY(silent.waitForNewConnection(5000));
        bool ticked = false;
        // A zero-delay timer runs only if the window's event loop is free, which shows that the
        // pending download does not block it.
        QTimer::singleShot(0, &w, [&ticked] { ticked = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ticked, 1000);
        w.controllers().startUp->actAD02apropos();
        QCOMPARE(w.rightPage(), TFP::RightPage::About);
        // The about page opens, but with no reply the available version stays empty.
        QCOMPARE(w.availableVersion(), QString()); // nothing has come

        // Closed while the download hangs: the late reply reaches no window,
        // and the worker gives up instead of holding the program's exit.
        QVERIFY(w.close());
        // Resetting the session destroys the window before any reply is sent.
        s.reset();
        QTcpSocket* late = silent.nextPendingConnection();
        QVERIFY(late);
        // The reply is written only after the window is gone, so it reaches a download that no
        // longer has a window to report to.
        late->write("HTTP/1.0 200 OK\r\n\r\npincello/9.9.9.9\r\n");
        late->flush();
        QTest::qWait(100);
        // The thread pool must empty within 10 seconds, which fails if the worker still waits on
        // the closed window.
        QVERIFY2(QThreadPool::globalInstance()->waitForDone(10000), "the download held the thread pool");
    }

    void helpPageLoadsInTheBrowser() {
        // The browser runs here as the tests run (as root in CI): the test
        // environment turns its sandbox off, the program never does.
        if (!std::filesystem::exists(common::BundledServerFolder() / "integral" / "pincello" / "aide")) {
            QSKIP("the sample server is not built");
        }
        auto s = start();
        TFP& w = *s->window;
        w.controllers().startUp->actAD01aide();
        // The help command shows the centre panels and selects their Help page.
        QVERIFY(w.centrePanelsShown());
        QCOMPARE(w.centrePage(), TFP::CentrePage::Help);
        auto* view = w.findChild<QWebEngineView*>();
        QVERIFY(view);
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        // The page load may take long, hence the 30-second timeout. Exactly one loadFinished must
        // arrive.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
        // The signal's first argument is the load's success flag.
        QCOMPARE(loaded.first().first().toBool(), true);
        QVERIFY(view->url().toString().endsWith("integral/pincello/aide/index.html"));
    }

    void galleryShowsThumbnailsAsTheyAreDecoded() {
        auto s = start();
        TFP& w = *s->window;
        const QSize sizes[] = {{1600, 800}, {90, 360}, {40, 30}};
        writePicture(*s, "a.bmp", sizes[0]);
        writePicture(*s, "b.bmp", sizes[1]);
        writePicture(*s, "c.bmp", sizes[2]);
        // Opening the file for writing and letting it go out of scope leaves an empty file, which
        // the gallery must list but cannot decode.
        QFile(s->base.filePath("images/d.bmp")).open(QIODevice::WriteOnly); // empty: unreadable
        w.controllers().files->actFI02ouvrir();
        Gallery* gallery = w.gallery();
        // The four files are listed at once, the empty d.bmp among them.
        QCOMPARE(gallery->files().size(), 4);
        // Placeholders first: the thumbnails come through the event loop.
        QCOMPARE(gallery->decodedCount(), 0);
        // The unreadable file still counts as processed, so the count reaches 4 rather than 3.
        QTRY_COMPARE(gallery->decodedCount(), 4);
        for (int i = 0; i < 3; ++i) {
            const int index =
                int(gallery->files().indexOf(s->base.filePath(QString("images/%1.bmp").arg(QChar('a' + i)))));
            const QImage thumbnail = gallery->thumbnail(index);
            // The thumbnail's own size, not the picture's.
            QCOMPARE(thumbnail.size(), ThumbnailRect(0, 1, sizes[i].width(), sizes[i].height()).size());
        }
        // The unreadable file gets a null thumbnail and, as the next line checks, no message.
        QVERIFY(gallery->thumbnail(int(gallery->files().indexOf(s->base.filePath("images/d.bmp")))).isNull());
        QVERIFY(s->messages.isEmpty());

        // A new list drops the former one: only its own thumbnails arrive.
        writePicture(*s, "e.bmp", {50, 50});
        // Closing the panels and opening again builds a new list of five files, and the count must
        // reach exactly 5 from it.
        w.closePanels();
        w.controllers().files->actFI02ouvrir();
        QCOMPARE(gallery->files().size(), 5);
        QTRY_COMPARE(gallery->decodedCount(), 5);
    }

    void toolChoiceWithoutADocument() {
        auto s = start();
        TFP& w = *s->window;
        // actFI03 is the F4 command checked at start-up: with no document it must neither fail nor
        // change state.
        w.action(ActionId::actFI03)->trigger(); // F4 with nothing open does nothing
        w.action(ActionId::actDE700)->trigger();
        // A tool can be chosen with no document open; it switches the options strip and the right
        // page.
        QCOMPARE(w.activeTool(), int(kToolPencil));
        QCOMPARE(w.optionsBar()->currentPage(), OptionsPage::PencilWidth);
        QCOMPARE(w.rightPage(), TFP::RightPage::Colours);
        w.action(ActionId::actDE600)->trigger();
        // Choosing the paint pot unchecks the pencil, since the tools are exclusive.
        QVERIFY(w.action(ActionId::actDE600)->isChecked());
        QVERIFY(!w.action(ActionId::actDE700)->isChecked());
        QCOMPARE(w.optionsBar()->currentPage(), OptionsPage::PotTolerance);
    }

    void newImageFromTheStrip() {
        auto s = start();
        TFP& w = *s->window;
        w.action(ActionId::actFI01)->trigger();
        QCOMPARE(w.optionsBar()->currentPage(), OptionsPage::NewImage);
        // With both fields cleared, validating gives the 500 × 600 picture checked below.
        w.optionsBar()->widthField()->clear();
        w.optionsBar()->heightField()->clear();
        w.controllers().files->FEvalidercreer();
        TFD* tfd = w.activeDocument();
        QVERIFY(tfd);
        QCOMPARE(tfd->document().image().size(), QSize(500, 600));
        QCOMPARE(w.windowTitle(), QString("PINCELLO - Sans titre 1"));
        QCOMPARE(w.statusText(5), QString("L: 500"));
        QCOMPARE(w.statusText(6), QString("H: 600"));
        // Validating closes the new-image strip.
        QCOMPARE(w.optionsBar()->currentPage(), OptionsPage::Empty);

        w.optionsBar()->widthField()->setText("100");
        w.optionsBar()->widthUnit()->setCurrentIndex(1); // 100 pixels read as 26 mm
        // The width is converted when its unit changes, so it is typed again in millimetres after
        // the switch.
        QCOMPARE(w.optionsBar()->widthField()->text(), QString("26"));
        w.optionsBar()->widthField()->setText("100");
        w.optionsBar()->heightField()->setText("50");
        w.optionsBar()->heightUnit()->setCurrentIndex(1);
        w.optionsBar()->heightField()->setText("50");
        w.controllers().files->FEvalidercreer();
        // The expected sizes match 96 pixels to the inch: 100 mm × 96 / 25.4 ≈ 377.95 gives 378,
        // and 50 mm gives ≈ 188.98, so 189.
        QCOMPARE(w.activeDocument()->document().image().size(), QSize(378, 189));
        // New images are named by a running number: this is the second one of the session.
        QCOMPARE(w.activeDocument()->document().path().string(), std::string("Sans titre 2"));
    }

    void wandSelectionEraseGrowAndFilters() {
        auto s = start();
        TFP& w = *s->window;
        writePicture(*s, "lion.bmp", {20, 12});
        TFD* tfd = openThroughPanel(*s, "lion.bmp");
        QVERIFY(tfd);
        RasterDocument& doc = tfd->document();
        ImageControl* control = tfd->imageControl();

        // The wand takes the black square (2..5, 2..5); its outline is animated.
        w.action(ActionId::actSE155)->trigger();
        QCOMPARE(w.optionsBar()->currentPage(), OptionsPage::WandTolerance);
        // Control (3, 3) is image (3, 3) at the opening zoom, inside the black square.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(3, 3));
        // The square covers columns and rows 2 to 5, so 4 × 4 = 16 pixels.
        QCOMPARE(doc.selection().count(), 16);
        QVERIFY(doc.selectionShown());
        QCOMPARE(control->outline().size(), std::size_t(12));
        // The outline's tick counter must advance within 2 seconds, which only a running animation
        // does.
        QTRY_VERIFY_WITH_TIMEOUT(control->outlineTick() >= 1, 2000);

        // "Effacer" fills it with the back colour, with a history state first.
        w.colours().chooseSwatch(EditedColour::Back);
        // Red is set on the back colour swatch, chosen just before.
        w.colours().setChannels(255, 0, 0);
        w.action(ActionId::actED01)->trigger();
        QCOMPARE(doc.image().pixel(3, 3), qRgb(255, 0, 0));
        // (1, 1) lies outside the selection and keeps the picture's white.
        QCOMPARE(doc.image().pixel(1, 1), qRgb(255, 255, 255));
        QVERIFY(doc.modified());

        // Grow by N = 1 from the list: two passes, 8 x 8.
        w.optionsBar()->selectionPixels()->setCurrentText("1");
        w.action(ActionId::actSE195)->trigger();
        QCOMPARE(doc.selection().count(), 64);

        // Negative on the selection only.
        w.action(ActionId::actFL602)->trigger();
        // Red (255, 0, 0) becomes (0, 255, 255) and the white at (1, 1), now inside the grown
        // selection, becomes black. (12, 8) lies outside it and stays white.
        QCOMPARE(doc.image().pixel(3, 3), qRgb(0, 255, 255));
        QCOMPARE(doc.image().pixel(1, 1), qRgb(0, 0, 0));
        QCOMPARE(doc.image().pixel(12, 8), qRgb(255, 255, 255));

        // Brightness from its snapshot on the selection.
        w.action(ActionId::actFL604)->trigger();
        QSlider* slider = w.optionsBar()->brightnessSlider();
        // Two moves that give the same result as one move to -100 show that brightness is taken
        // from the snapshot rather than added up: 255 - 100 = 155, not 255 - 140.
        slider->setValue(-40);
        slider->setValue(-100);
        // Black stays black: the channels do not go below 0.
        QCOMPARE(doc.image().pixel(1, 1), qRgb(0, 0, 0));
        QCOMPARE(doc.image().pixel(3, 3), qRgb(0, 155, 155));
        QCOMPARE(doc.image().pixel(12, 8), qRgb(255, 255, 255));
        QCOMPARE(w.optionsBar()->brightnessLabel()->text(), QString("-100"));
        w.action(ActionId::actFL604)->trigger(); // chosen again: back to 0, picture unchanged
        QCOMPARE(slider->value(), 0);
        QCOMPARE(doc.image().pixel(3, 3), qRgb(0, 155, 155));

        // Deselect, select all, invert.
        w.action(ActionId::actSE01)->trigger();
        QVERIFY(!doc.selection().any());
        QVERIFY(control->outline().empty());
        // With nothing selected before, this command leaves the selection empty.
        w.action(ActionId::actSE02)->trigger();
        QVERIFY(!doc.selection().any());
        w.action(ActionId::actSE03)->trigger();
        // Inverting the empty selection covers the whole 20 × 12 picture, 240 pixels.
        QCOMPARE(doc.selection().count(), 240);

        // A rectangle dragged with the tool replaces the selection.
        selectRectangle(w, control, {1, 1}, {5, 4});
        // The drag from (1, 1) to (5, 4) selects 4 × 3 = 12 pixels, so the end corner is excluded,
        // and the inverted selection is dropped.
        QCOMPARE(doc.selection().count(), 12);
    }
    void eraseThenBrightnessAreTwoUndoSteps() {
        auto s = start();
        TFP& w = *s->window;
        writePicture(*s, "lion.bmp", {20, 12});
        TFD* tfd = openThroughPanel(*s, "lion.bmp");
        QVERIFY(tfd);
        RasterDocument& doc = tfd->document();
        ImageControl* control = tfd->imageControl();
        const QRgb white = qRgb(255, 255, 255);
        const QRgb red = qRgb(255, 0, 0);
        const QRgb dimmed = qRgb(155, 155, 155);

        w.colours().chooseSwatch(EditedColour::Back);
        w.colours().setChannels(255, 0, 0);
        // The erase and the brightness work on two separate rectangles, so each undo step can be
        // seen at its own pixel.
        selectRectangle(w, control, {10, 1}, {14, 4});
        w.action(ActionId::actED01)->trigger();
        QCOMPARE(doc.image().pixel(11, 2), red);

        selectRectangle(w, control, {10, 7}, {14, 10});
        w.action(ActionId::actFL604)->trigger();
        QSlider* slider = w.optionsBar()->brightnessSlider();
        slider->setValue(-100);
        // The slider's release is emitted by hand, as at the end of a user's drag.
        emit slider->sliderReleased();
        // -100 on white gives 155 on each channel.
        QCOMPARE(doc.image().pixel(11, 8), dimmed);

        // Each command is undone on its own, and redone on its own.
        const struct {
            void (FilesController::*command)();
            QRgb erased, brightened;
        } steps[] = {{&FilesController::actED04annuler, red, white},
                     {&FilesController::actED04annuler, white, white},
                     {&FilesController::actED05refaire, red, white},
                     {&FilesController::actED05refaire, red, dimmed}};
        for (const auto& step : steps) {
            (w.controllers().files->*step.command)();
            // Undo goes back one command at a time: the brightness first, then the erase, and redo
            // replays them in the same order.
            QCOMPARE(doc.image().pixel(11, 2), step.erased);
            QCOMPARE(doc.image().pixel(11, 8), step.brightened);
        }
    }

    void cropWithNudgesAndValidate() {
        auto s = start();
        TFP& w = *s->window;
        writePicture(*s, "lion.bmp", {100, 100});
        TFD* tfd = openThroughPanel(*s, "lion.bmp");
        QVERIFY(tfd);
        w.action(ActionId::actSE350)->trigger();
        // Cropping needs both the centre page and the right page, and it disables other commands
        // such as actFI01.
        QVERIFY(w.centrePanelsShown());
        QCOMPARE(w.centrePage(), TFP::CentrePage::Crop);
        QCOMPARE(w.rightPage(), TFP::RightPage::Crop);
        QVERIFY(!w.action(ActionId::actFI01)->isEnabled());
        CropPage* page = w.cropPage();
        page->nudge(CropEdge::Top, 1); // ten pixels a nudge
        page->nudge(CropEdge::Left, 1);
        // From 100 × 100, the two nudges give a width of 90 and a height of 110.
        QCOMPARE(page->newWidthField()->text(), QString("90"));
        QCOMPARE(page->newHeightField()->text(), QString("110"));
        w.controllers().cropping->FRECvalider();
        // Validation gives the document the new 90 × 110 picture.
        QCOMPARE(tfd->document().image().size(), QSize(90, 110));
        // The black square of columns 2..5 went with the ten leftmost columns.
        const QImage& cropped = tfd->document().image();
        bool black = false;
        // The whole cropped picture is scanned for a single black pixel.
        for (int y = 0; y < cropped.height(); ++y) {
            for (int x = 0; x < cropped.width(); ++x) {
                black = black || cropped.pixel(x, y) == qRgb(0, 0, 0);
            }
        }
        QVERIFY(!black);
        QVERIFY(tfd->document().modified());
        // Validation also closes the panels and enables the commands again.
        QVERIFY(!w.centrePanelsShown());
        QVERIFY(w.action(ActionId::actFI01)->isEnabled());
        // The size panel follows the cropped width.
        QCOMPARE(w.statusText(5), QString("L: 90"));
    }
    void cutTheDocumentAndAFolderIntoTiles() {
        auto s = start();
        TFP& w = *s->window;
        writePicture(*s, "lion.bmp", {40, 32});
        TFD* tfd = openThroughPanel(*s, "lion.bmp");
        QVERIFY(tfd);
        w.action(ActionId::actCA04)->trigger();
        // The cutting command asks first. The session's default answer lets it go on, and the
        // question is checked word for word.
        QCOMPARE(s->questions.last(), QString("Attention ! cette commande vide la corbeille... Continuer ?"));
        QVERIFY(w.centrePanelsShown());
        QCOMPARE(w.centrePage(), TFP::CentrePage::Cutting);
        CuttingPage* page = w.cuttingPage();
        // The 40 × 32 picture gives three vertical lines and 16 planned tiles.
        QCOMPARE(page->canvas()->verticalLines().size(), std::size_t(3));
        QCOMPARE(page->canvas()->tiles().size(), std::size_t(16));

        page->command("acUAA06")->trigger();
        const QString tiles = s->base.filePath("images/decoupe/");
        // Tiles are numbered from 1 with four digits after the picture's name: lion_0001 to
        // lion_0016.
        QVERIFY(QFileInfo::exists(tiles + "lion_0001.bmp"));
        QVERIFY(QFileInfo::exists(tiles + "lion_0016.bmp"));
        const QImage first = common::LoadImageFile((tiles + "lion_0001.bmp").toStdString()).image;
        QCOMPARE(first.pixel(3, 3), qRgb(0, 0, 0)); // the black square's corner
        const std::vector<QRect> planned = page->canvas()->tiles();
        // Each written tile has the size of its planned rectangle.
        QCOMPARE(first.size(), planned[0].size());
        QCOMPARE(common::LoadImageFile((tiles + "lion_0016.bmp").toStdString()).image.size(),
                 planned[15].size());

        // Cutting again asks before replacing; No writes nothing.
        QFile::remove(tiles + "lion_0002.bmp");
        s->answers = {QMessageBox::No};
        page->command("acUAA06")->trigger();
        QVERIFY(s->questions.last().contains("existent déjà"));
        QVERIFY(!QFileInfo::exists(tiles + "lion_0002.bmp"));

        // The folder walk: two pictures, then "Dossier terminé.".
        writePicture(*s, "aigle.bmp", {20, 20});
        // The folder chosen in the session's folder dialog is the images folder, which now holds
        // two pictures.
        s->folder = s->base.filePath("images");
        page->command("acUAA01")->trigger();
        QVERIFY(page->command("acUAA04")->isEnabled());
        QVERIFY(!page->command("acUAA06")->isEnabled());
        // Panel 1 counts the pictures walked out of those found: none yet of two.
        QCOMPARE(w.statusText(1), QString("0/2"));
        page->command("acUAA02")->trigger();
        // The walk loads the pictures in name order, aigle before lion.
        QCOMPARE(w.statusText(2), QString("aigle.bmp"));
        page->startNumber()->setText("x");
        page->command("acUAA04")->trigger();
        // A start number that is not a number is put back to 1 before cutting.
        QCOMPARE(page->startNumber()->text(), QString("1"));
        QVERIFY(QFileInfo::exists(tiles + "aigle_0001.bmp"));
        QCOMPARE(w.statusText(2), QString("lion.bmp"));
        page->command("acUAA12")->trigger();
        // A walk past its last picture says so in a message and clears the canvas's lines.
        QCOMPARE(s->messages.last(), QString("Dossier terminé."));
        QVERIFY(page->canvas()->verticalLines().empty());

        page->command("acUAA07")->trigger();
        // Closing the cutting page hides the centre panels and enables the commands again.
        QVERIFY(!w.centrePanelsShown());
        QVERIFY(w.action(ActionId::actFI01)->isEnabled());
    }
    void screenCaptureOpensOrNumbersThePicture() {
        auto s = start();
        TFP& w = *s->window;
        w.action(ActionId::actCA01)->trigger();
        QCOMPARE(w.rightPage(), TFP::RightPage::Capture);
        QCOMPARE(w.action(ActionId::actCA02)->shortcut(), QKeySequence(Qt::Key_F2));

        // Without automatic recording: "capture.bmp" in the images folder, opened.
        w.action(ActionId::actCA02)->trigger();
        QVERIFY(w.capture().running());
        // The capture is driven by calling the tick directly rather than waiting for its timer.
        // The key state comes from the session.
        w.controllers().capture->captureTick();
        s->keyDown = true;
        // The key going down arms the capture without taking it, so no document exists yet.
        w.controllers().capture->captureTick(); // armed
        QVERIFY(w.documents().isEmpty());
        s->keyDown = false;
        // The key going back up takes the picture, ends the watch and opens it.
        w.controllers().capture->captureTick(); // taken
        QVERIFY(!w.capture().running());
        QCOMPARE(w.documents().size(), 1);
        // The captured picture's size comes from the test session.
        QCOMPARE(w.activeDocument()->document().image().size(), QSize(30, 20));
        QVERIFY(QFileInfo::exists(s->base.filePath("images/capture.bmp")));

        // Numbered files in the capture folder from the start number; interrupt stops watching.
        CapturePage* page = w.capturePage();
        page->nameField()->setText("vue");
        page->autoRecord()->setChecked(true);
        QTest::keyClicks(page->startField(), "7");
        // The field starts at "1", so typing 7 after it gives "17".
        QCOMPARE(page->startField()->text(), QString("17"));
        page->startField()->selectAll();
        QTest::keyClicks(page->startField(), "x");
        // With all text selected, "x" is not accepted as a number and the field goes back to "1",
        // so the next key follows that 1.
        QCOMPARE(page->startField()->text(), QString("1"));
        // "1" followed by 2 makes the start number 12.
        QTest::keyClicks(page->startField(), "2");
        w.action(ActionId::actCA02)->trigger();
        s->keyDown = true;
        w.controllers().capture->captureTick();
        w.controllers().capture->captureTick();
        // With automatic recording the name, then the number on four digits: vue0012.bmp, in the
        // capture folder, which is still the images folder.
        QVERIFY(QFileInfo::exists(s->base.filePath("images/vue0012.bmp")));
        // A numbered capture is saved but not opened: the document count stays at 1.
        QCOMPARE(w.documents().size(), 1);
        w.action(ActionId::actCA02)->trigger();
        // The capture is triggered once more before the interrupt, and the interrupt alone must
        // stop the watch.
        w.action(ActionId::actCA03)->trigger();
        QVERIFY(!w.capture().running());
    }
    void openPaintUndoAndRedo() {
        auto s = start();
        TFP& w = *s->window;
        writePicture(*s, "lion.bmp", {40, 30});
        writePicture(*s, "aigle.bmp", {20, 20});
        w.controllers().files->actFI02ouvrir();
        // The open command shows the gallery among the centre panels and disables commands like
        // actFI01, while actFI06 stays enabled.
        QVERIFY(w.centrePanelsShown());
        QCOMPARE(w.gallery()->files().size(), 2);
        QVERIFY(!w.action(ActionId::actFI01)->isEnabled());
        QVERIFY(w.action(ActionId::actFI06)->isEnabled());
        w.closePanels();

        TFD* tfd = openThroughPanel(*s, "lion.bmp");
        QVERIFY(tfd);
        QVERIFY(!w.centrePanelsShown());
        QVERIFY(w.action(ActionId::actFI01)->isEnabled());
        // The caption and the size panel follow the opened document.
        QCOMPARE(w.windowTitle(), QString("PINCELLO - lion.bmp"));
        QCOMPARE(w.statusText(5), QString("L: 40"));
        // The same path again is refused.
        QCOMPARE(openThroughPanel(*s, "lion.bmp"), tfd);
        // The second open of the same path shows a message and gives back the window already open.
        QCOMPARE(s->messages.last(), QString("Fichier déjà ouvert."));
        QCOMPARE(w.documents().size(), 1);
        w.closePanels();

        // Zoom level 6 (factor 2): control pixel (20, 20) is image pixel (10, 10).
        w.action(ActionId::actAF01)->trigger();
        w.action(ActionId::actAF01)->trigger();
        QCOMPARE(tfd->document().zoomLevel(), 6);
        // At factor 2 the 40 × 30 picture makes an 80 × 60 control.
        QCOMPARE(tfd->imageControl()->size(), QSize(80, 60));
        w.action(ActionId::actDE700)->trigger();
        ImageControl* control = tfd->imageControl();
        QTest::mousePress(control, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(control, QPoint(30, 20));
        // During the drag, panels 3 and 4 show 30 and 20.
        QCOMPARE(w.statusText(3), QString("30"));
        QCOMPARE(w.statusText(4), QString("20"));
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(30, 20));
        const QImage& image = tfd->document().image();
        // The stroke from image (10, 10) to (15, 10) paints both ends black.
        QCOMPARE(image.pixel(10, 10), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(15, 10), qRgb(0, 0, 0));
        QVERIFY(tfd->document().modified());
        // Opening stores history state 1 and the stroke stores state 2.
        QCOMPARE(tfd->document().history().current(), 2);

        w.action(ActionId::actED04)->trigger();
        QCOMPARE(tfd->document().image().pixel(10, 10), qRgb(255, 255, 255));
        w.action(ActionId::actED05)->trigger();
        QCOMPARE(tfd->document().image().pixel(10, 10), qRgb(0, 0, 0));

        // The paint pot fills the white around the square with the front colour.
        w.colours().setChannels(255, 0, 0);
        w.action(ActionId::actDE600)->trigger();
        // Control (70, 50) is image (35, 25), in the white area around the square.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(70, 50));
        QCOMPARE(tfd->document().image().pixel(35, 25), qRgb(255, 0, 0));
        // The square at (3, 3) is not reached by the fill.
        QCOMPARE(tfd->document().image().pixel(3, 3), qRgb(0, 0, 0));
        // The picker with Alt takes the back colour.
        w.action(ActionId::actDE500)->trigger();
        // Control (6, 6) is image (3, 3), inside the black square, so Alt puts black on the back
        // colour and leaves red on the front.
        QTest::mouseClick(control, Qt::LeftButton, Qt::AltModifier, QPoint(6, 6));
        QCOMPARE(w.colours().back(), common::MakeColour(0, 0, 0));
        QCOMPARE(w.colours().front(), common::MakeColour(255, 0, 0));
    }

    void closingAsksAboutChanges() {
        auto s = start();
        TFP& w = *s->window;
        writePicture(*s, "lion.bmp", {40, 30});
        TFD* tfd = openThroughPanel(*s, "lion.bmp");
        QVERIFY(tfd);
        // The first history state's file is taken before closing, so its removal can be checked
        // after the last document goes.
        const std::filesystem::path firstState = tfd->document().history().filePath(1);
        QVERIFY(std::filesystem::exists(firstState));
        tfd->document().setModified(true);

        // Cancel leaves the window open and records the question naming the file's full path.
        s->answers = {QMessageBox::Cancel};
        w.action(ActionId::actFI03)->trigger();
        QCOMPARE(w.documents().size(), 1);
        QCOMPARE(s->questions.last(),
                 QString("Enregistrer les modifications: \r\n %1?").arg(s->base.filePath("images/lion.bmp")));

        // Yes saves in place, then closes; the saved document does not ask again.
        tfd->document().image().setPixel(0, 0, qRgb(0, 0, 255));
        s->answers = {QMessageBox::Yes};
        w.action(ActionId::actFI03)->trigger();
        // The window is deleted through the event loop after closing, so the count is awaited
        // rather than read at once.
        QTRY_COMPARE(w.documents().size(), 0);
        QCOMPARE(common::LoadAsBitmap24(s->base.filePath("images/lion.bmp").toStdString())->pixel(0, 0),
                 qRgb(0, 0, 255));
        // Closing the last document removes its history files.
        QVERIFY(!std::filesystem::exists(firstState));
        QCOMPARE(w.windowTitle(), QString("PINCELLO - "));
        QCOMPARE(w.rightPage(), TFP::RightPage::Empty);

        // A new image answered Yes cannot be saved in place: it stays open
        // with the save panel instead of losing its changes.
        w.controllers().files->FEvalidercreer();
        w.activeDocument()->document().setModified(true);
        s->answers = {QMessageBox::Yes};
        w.action(ActionId::actFI03)->trigger();
        QCOMPARE(w.documents().size(), 1);
        QCOMPARE(w.rightPage(), TFP::RightPage::Files);
        QCOMPARE(w.filePanel()->mode(), FilePanel::Mode::Save);
        w.closePanels();
        // No closes without saving.
        s->answers = {QMessageBox::No};
        w.action(ActionId::actFI03)->trigger();
        QTRY_COMPARE(w.documents().size(), 0);
    }

    void saveInPlaceByExtensionInAnyCase() {
        auto s = start();
        TFP& w = *s->window;
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QString path = s->base.filePath("images/scan.JPG");
        // A BMP is written under a .JPG name, so the first two bytes read later show which format
        // the save used.
        QVERIFY(common::SaveImage(path.toStdString(), picture, common::ImageFormat::Bmp, 100));
        TFD* tfd = openThroughPanel(*s, "scan.JPG");
        QVERIFY(tfd);
        tfd->document().image().fill(qRgb(200, 10, 10));
        tfd->document().setModified(true);
        // The in-place save returns true and clears the modified flag.
        QVERIFY(w.controllers().output->actFI04enregistrer());
        QVERIFY(!tfd->document().modified());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(2), QByteArray("\xFF\xD8")); // written as JPEG, whatever it held before
        const QRgb back = common::LoadAsBitmap24(path.toStdString())->pixel(5, 5);
        // A JPEG round trip changes values slightly, so each channel is allowed 2 off.
        QVERIFY(std::abs(qRed(back) - 200) <= 2 && std::abs(qGreen(back) - 10) <= 2); // quality 100
        // A new image has no extension: the save panel opens instead.
        w.controllers().files->FEvalidercreer();
        // The in-place save returns false for a new image and shows the save panel.
        QVERIFY(!w.controllers().output->actFI04enregistrer());
        QCOMPARE(w.filePanel()->mode(), FilePanel::Mode::Save);
        QCOMPARE(w.rightPage(), TFP::RightPage::Files);
    }

    void saveAsJpegAtHalfSizeReopensTheFile() {
        auto s = start();
        TFP& w = *s->window;
        writePicture(*s, "lion.bmp", {40, 30});
        TFD* tfd = openThroughPanel(*s, "lion.bmp");
        QVERIFY(tfd);
        tfd->document().setModified(true);
        w.action(ActionId::actFI05)->trigger();
        FilePanel* panel = w.filePanel();
        QCOMPARE(panel->mode(), FilePanel::Mode::Save);
        // The save page proposes the document's own name and its width.
        QCOMPARE(panel->nameField()->text(), QString("lion.bmp"));
        QCOMPARE(panel->sizes().outputWidth()->text(), QString("40"));
        panel->setFormat(SaveFormat::Jpeg);
        QVERIFY(panel->qualitySlider()->isEnabled());
        QCOMPARE(panel->filter()->currentText(), QString("Fichiers JPG"));
        QComboBox* percent = panel->sizes().percentList();
        percent->setCurrentIndex(4);
        // Setting the index does not emit activated, so the signal is emitted by hand as a user's
        // choice would; index 4 is 50 %.
        emit percent->activated(4); // 50 %
        // 50 % of 40 × 30 gives 20 × 15.
        QCOMPARE(panel->sizes().outputWidth()->text(), QString("20"));
        QCOMPARE(panel->sizes().outputHeight()->text(), QString("15"));
        panel->nameField()->setText("lion.bmp");
        // The .bmp name with the JPEG format is written as lion.jpg.
        w.controllers().output->FEenregistrer();

        const QString written = s->base.filePath("images/lion.jpg");
        QVERIFY(QFile::exists(written));
        QCOMPARE(common::LoadAsBitmap24(written.toStdString())->size(), QSize(20, 15));
        // The written file is opened in place of the modified document, which closes without a
        // question, so one document remains.
        QCOMPARE(w.documents().size(), 1);
        QCOMPARE(w.activeDocument()->document().path().string(), written.toStdString());
        QCOMPARE(w.windowTitle(), QString("PINCELLO - lion.jpg"));
        QVERIFY(s->questions.isEmpty()); // the saved document closed without a question
        QCOMPARE(w.rightPage(), TFP::RightPage::Empty);

        // Writing over an existing file asks first; No keeps the panel open.
        w.action(ActionId::actFI05)->trigger();
        panel->setFormat(SaveFormat::Jpeg);
        s->answers = {QMessageBox::No};
        // Saving again to lion.jpg asks first, and No leaves the page open.
        w.controllers().output->FEenregistrer();
        QCOMPARE(s->questions.last(), QString("Fichier existant. Remplacer ?"));
        QCOMPARE(w.rightPage(), TFP::RightPage::Files);
        // A name reaching outside the folder is refused.
        panel->nameField()->setText("../dehors");
        w.controllers().output->FEenregistrer();
        QCOMPARE(s->messages.last(), QString("Nom de fichier incorrect."));
        QVERIFY(!QFile::exists(s->base.filePath("dehors.jpg")));
    }

    void failedOpenLeavesEveryCommandAsItWas() {
        auto s = start();
        TFP& w = *s->window;
        writePicture(*s, "lion.bmp", {40, 30});
        QFile text(s->base.filePath("images/notes.jpg")); // a text file named as a picture
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("ceci n'est pas une image\r\n");
        text.close();
        // The window is made active so that a modal message box takes the focus away from it, the
        // case activeDocument falls back for.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // With modal messages the failure message really deactivates the window.
        s->modalMessages = true;
        TFD* lion = openThroughPanel(*s, "lion.bmp");
        QVERIFY(lion);

        QStringList enabledBefore;
        for (QAction* a : w.findChildren<QAction*>()) {
            if (!a->objectName().isEmpty() && a->isEnabled()) {
                enabledBefore << a->objectName();
            }
        }
        // The text file cannot be decoded: no document is added and the message explains why.
        openThroughPanel(*s, "notes.jpg");
        QCOMPARE(w.documents().size(), 1);
        QVERIFY(s->messages.last().startsWith("Impossible de lire le fichier : "));
        // The panel's button is clicked like a user's, and the lion document must still be the
        // active one afterwards.
        QTest::mouseClick(w.filePanel()->findChild<QPushButton*>("btAGe"), Qt::LeftButton);
        QCOMPARE(w.activeDocument(), lion);
        QStringList enabledAfter;
        for (QAction* a : w.findChildren<QAction*>()) {
            if (!a->objectName().isEmpty() && a->isEnabled()) {
                enabledAfter << a->objectName();
            }
        }
        // The failed open leaves the same commands enabled as before, in the same order.
        QCOMPARE(enabledAfter, enabledBefore);

        // The crop page works on the document.
        w.action(ActionId::actSE350)->trigger();
        // The crop page opens on the still active document, showing its 40-pixel width.
        QVERIFY(w.cropPage()->state());
        QCOMPARE(w.cropPage()->newWidthField()->text(), QString("40"));
        w.closePanels();

        w.action(ActionId::actFI05)->trigger();
        QCOMPARE(w.rightPage(), TFP::RightPage::Files);
        QCOMPARE(w.filePanel()->mode(), FilePanel::Mode::Save);
        w.filePanel()->nameField()->setText("copie");
        // A name without extension is saved as BMP, and the saved file becomes the document's
        // path.
        QTest::mouseClick(w.filePanel()->actionButton(), Qt::LeftButton);
        QVERIFY(QFile::exists(s->base.filePath("images/copie.bmp")));
        QCOMPARE(w.activeDocument()->document().path().string(),
                 s->base.filePath("images/copie.bmp").toStdString());
    }

    void pngFilesAreListedAndOpen() {
        auto s = start();
        TFP& w = *s->window;
        QImage picture(12, 8, QImage::Format_RGB32);
        picture.fill(qRgb(10, 200, 30));
        QVERIFY(picture.save(s->base.filePath("images/vert.png"), "PNG"));
        w.controllers().files->actFI02ouvrir();
        QComboBox* filter = w.filePanel()->filter();
        QCOMPARE(filter->currentText(), QString("Tous les formats"));
        // The filter's data is a semicolon-separated list of patterns; the "all formats" entry
        // includes *.png.
        QVERIFY(filter->currentData().toString().split(';').contains("*.png"));
        const int png = filter->findText("Fichiers PNG");
        // The PNG filter is the last entry of the list.
        QCOMPARE(png, filter->count() - 1); // after the formats listed before it
        filter->setCurrentIndex(png);
        // With the PNG filter only vert.png is listed; the filter then goes back to all formats
        // for the open.
        QCOMPARE(w.filePanel()->files(), QStringList{s->base.filePath("images/vert.png")});
        filter->setCurrentIndex(0);
        TFD* tfd = openThroughPanel(*s, "vert.png");
        QVERIFY(tfd);
        QCOMPARE(tfd->document().image().pixel(3, 3), qRgb(10, 200, 30));
        QCOMPARE(w.windowTitle(), QString("PINCELLO - vert.png"));
    }

    void saveAsProposesTheDocumentsOwnFormat() {
        auto s = start();
        TFP& w = *s->window;
        FilePanel* panel = w.filePanel();
        const QImage picture = raster::testing::MarkedPicture({30, 20});
        common::SaveImage(s->base.filePath("images/lion.jpg").toStdString(), picture,
                          common::ImageFormat::Jpeg, 90);
        common::SaveImage(s->base.filePath("images/aigle.gif").toStdString(), picture,
                          common::ImageFormat::Gif, 0);
        const struct {
            const char* file;
            SaveFormat format;
            const char* name;
            const char* filter;
        } cases[] = {{"lion.jpg", SaveFormat::Jpeg, "lion.jpg", "Fichiers JPG"},
                     {"aigle.gif", SaveFormat::Gif, "aigle.gif", "Fichiers GIF"}};
        for (const auto& c : cases) {
            QVERIFY(openThroughPanel(*s, c.file));
            w.action(ActionId::actFI05)->trigger();
            QCOMPARE(panel->format(), c.format);
            QCOMPARE(panel->nameField()->text(), QString(c.name));
            QCOMPARE(panel->filter()->currentText(), QString(c.filter));
            QCOMPARE(panel->qualitySlider()->isEnabled(), c.format == SaveFormat::Jpeg);
            w.closePanels();
        }

        // A new image has no format of its own: the one chosen last stays.
        // It is the session's first new image, whatever else is open.
        w.optionsBar()->widthField()->setText("10");
        w.optionsBar()->heightField()->setText("10");
        w.controllers().files->FEvalidercreer();
        QCOMPARE(w.activeDocument()->document().path().string(), std::string("Sans titre 1"));
        w.action(ActionId::actFI05)->trigger();
        // GIF stays from the last case of the loop.
        QCOMPARE(panel->format(), SaveFormat::Gif);
        QCOMPARE(panel->nameField()->text(), QString("Sans titre 1.gif"));
        w.closePanels();
        w.controllers().files->FEvalidercreer();
        // New images are numbered by their own count, not by the number of open documents.
        QCOMPARE(w.activeDocument()->document().path().string(), std::string("Sans titre 2"));
    }

    void windowStartsMaximised() {
        auto s = start();
        TFP& w = *s->window;
        // The window is hidden first, so showAtStart has to show it again as well as maximise it.
        w.hide();
        w.showAtStart();
        QVERIFY(w.windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(w.isVisible());
    }

    void captionAndStatusFollowTheActiveDocument() {
        auto s = start();
        TFP& w = *s->window;
        writePicture(*s, "lion.bmp", {40, 30});
        writePicture(*s, "aigle.bmp", {20, 24});
        // Panel 1 shows its bare label before any document is open.
        QCOMPARE(w.statusText(1), QString("Fichier :"));
        QVERIFY(openThroughPanel(*s, "lion.bmp"));
        QVERIFY(openThroughPanel(*s, "aigle.bmp"));
        // Checks the caption and panels 1, 2 and 5 together against one document's name and width.
        const auto shows = [&w](const QString& name, const QString& width) {
            return w.windowTitle() == "PINCELLO - " + name && w.statusText(1) == "Fichier : BMP" &&
                   w.statusText(2) == "Nom : " + name && w.statusText(5) == "L: " + width;
        };
        // The document opened last is the active one.
        QVERIFY(shows("aigle.bmp", "20"));

        // The folder walk shows its own figures, and they go with the page.
        w.action(ActionId::actCA04)->trigger();
        s->folder = s->base.filePath("images");
        w.controllers().cutting->DECOdossier();
        // The folder walk writes its own count and name into panels 1 and 2.
        QCOMPARE(w.statusText(1), QString("0/2"));
        w.cuttingPage()->useFolder()->setChecked(true);
        w.controllers().cutting->DECOcharger();
        QCOMPARE(w.statusText(1), QString("1/2"));
        QCOMPARE(w.statusText(2), QString("aigle.bmp"));
        w.controllers().cutting->DECOfermer();
        // Closing the cutting page gives the panels back to the active document.
        QVERIFY(shows("aigle.bmp", "20"));

        // Closing the active document: the caption names the one left.
        w.controllers().files->actFI03fermer();
        // The panels follow the remaining document only after the closing window is gone, which
        // happens on a later turn of the event loop, hence the wait.
        QTRY_VERIFY(shows("lion.bmp", "40"));
        w.controllers().files->actFI03fermer();
        // Closing the last document resets the caption and the panels at once, without waiting.
        QCOMPARE(w.windowTitle(), QString("PINCELLO - "));
        QCOMPARE(w.statusText(1), QString("Fichier :"));
        QCOMPARE(w.statusText(2), QString("Nom :"));
    }

    void cropPageFitsTheSmallestWindow() {
        auto s = start();
        TFP& w = *s->window;
        // The crop page is laid out in the smallest window the program allows.
        w.resize(w.minimumSize());
        writePicture(*s, "lion.bmp", {100, 100});
        QVERIFY(openThroughPanel(*s, "lion.bmp"));
        w.action(ActionId::actSE350)->trigger();
        CropPage* page = w.cropPage();
        QTRY_VERIFY(page->isVisible());
        // Events are processed once more so that the page's layout is settled before sizes are
        // read.
        QCoreApplication::processEvents();
        for (const char* caption : {"Haut", "Gauche", "Droite", "Bas"}) {
            QLabel* label = nullptr;
            for (QLabel* l : page->findChildren<QLabel*>()) {
                if (l->text() == caption) {
                    label = l;
                }
            }
            QVERIFY2(label, caption);
            // Each edge label must be at least as wide as its text needs.
            QVERIFY2(label->width() >= label->sizeHint().width(), caption);
        }
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            const QRect onPage(button->mapTo(page, QPoint(0, 0)), button->size());
            // Each button must lie fully inside the page.
            QVERIFY2(page->rect().contains(onPage), qPrintable(button->objectName()));
            QVERIFY2(button->width() >= button->sizeHint().width() || button->width() == 28,
                     qPrintable(button->objectName()));
        }
    }

    void openPageStartsInTheImagesFolderThenTheLastOne() {
        auto s = start();
        TFP& w = *s->window;
        w.controllers().files->actFI02ouvrir();
        auto* tree = w.filePanel()->findChild<QTreeView*>("dlbGC");
        // The open page starts in the images folder, and its tree selects it once the file model
        // has loaded it.
        QCOMPARE(w.filePanel()->folder(), s->base.filePath("images"));
        QTRY_COMPARE(tree->currentIndex().data(QFileSystemModel::FilePathRole).toString(),
                     s->base.filePath("images"));
        w.filePanel()->setFolder(s->base.filePath("tempi"));
        w.closePanels();
        w.controllers().files->actFI02ouvrir();
        // Opening again returns to the folder shown last, here tempi.
        QCOMPARE(w.filePanel()->folder(), s->base.filePath("tempi"));
        QTRY_COMPARE(tree->currentIndex().data(QFileSystemModel::FilePathRole).toString(),
                     s->base.filePath("tempi"));
    }

    void printToPdf() {
        auto s = start();
        TFP& w = *s->window;
        writePicture(*s, "lion.bmp", {40, 30});
        QVERIFY(openThroughPanel(*s, "lion.bmp"));
        w.action(ActionId::actFI10)->trigger();
        QCOMPARE(w.rightPage(), TFP::RightPage::Print);
        QVERIFY(w.action(ActionId::actFI10)->isEnabled());
        // The print page disables other commands but keeps the print command enabled.
        QVERIFY(!w.action(ActionId::actFI01)->isEnabled());
        PrintPage* page = w.printPage();
        QCOMPARE(page->sizes().outputWidth()->text(), QString("40"));

        page->ratioField()->setText("x");
        s->pdf = s->base.filePath("page.pdf");
        w.controllers().output->FEimprimerPARAM();
        // A ratio that is not a whole number gives a message and writes no PDF.
        QCOMPARE(s->messages.last(), QString("'x' n'est pas une valeur entière correcte"));
        QVERIFY(!QFile::exists(s->pdf));

        page->ratioField()->setText("5");
        page->fullPage()->setChecked(true);
        page->landscapeButton()->setChecked(true);
        w.controllers().output->FEimprimerPARAM();
        QFile pdf(s->pdf);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file starts with the bytes "%PDF-".
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(w.rightPage(), TFP::RightPage::Print); // the page stays open for another print
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
