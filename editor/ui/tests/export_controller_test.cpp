// Image export and printing of TRAMEL on the real window, offscreen: the
// export in every format at 50 % read back from the files, the replace
// question, the preview in the drawing window, and a print to a PDF file
// whose picture is read back at its place on the page.
#include "editor/core/export/print_layout.h"
#include "editor/ui/controllers/export_controller.h"
#include "editor/ui/controllers/files_controller.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/panels/export_pages.h"
#include "editor/ui/panels/file_panel.h"
#include "editor/ui/tests/window_test_session.h"

#include "common/testing/pdf_pictures.h"
#include "drawing/drawing_document.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace editor;
using namespace editor::testing;

namespace {

// A closed square path of `side` pixels at (x, y), model coordinates.
drawing::Segm square(double x, double y, double side) {
    drawing::Segm path;
    // The first corner is repeated to close the square, and each corner is stored three times.
    const drawing::PointF corners[] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}};
    for (const drawing::PointF a : corners) {
        path.modelPoints.insert(path.modelPoints.end(), {a, a, a});
    }
    path.m = 4;
    // Each of the four segment lengths is the side truncated to int.
    path.segmentLengths.assign(4, int(side));
    path.closed = 1;
    return path;
}

// Creates a new drawing, moves the given paths after layer 0's own paths, and redraws so the
// picture shows them.
TFEV* newDrawingWith(Session& s, std::vector<drawing::Segm> paths) {
    s.window->action(ActionId::unFH01_nw)->trigger();
    TFEV* drawing = s.window->context().activeDrawing();
    for (drawing::Segm& p : paths) {
        drawing->document().doc.layers[0].paths.push_back(std::move(p));
    }
    drawing->redraw();
    return drawing;
}

ExportController& controllerOf(Session& s) {
    return *s.window->findChild<ExportController*>();
}

FilePanel& panelOf(Session& s) {
    // The file panel is reached through FilesController.
    return *s.window->findChild<FilesController*>()->panel();
}

} // namespace

class ExportControllerTest : public QObject {
    Q_OBJECT
private slots:
    void exportsEveryFormatAtHalfSize() {
        auto s = start();
        TFEV* drawing = newDrawingWith(*s, {square(100, 100, 200)});
        ExportController& exporter = controllerOf(*s);
        // unIE05_ex opens the panel in ImageExport mode and makes a preview the same size as the
        // drawing's image widget.
        s->window->action(ActionId::unIE05_ex)->trigger();
        FilePanel& panel = panelOf(*s);
        QVERIFY(panel.isOpen());
        QCOMPARE(panel.mode(), PanelMode::ImageExport);
        // The preview replaces the drawing: hatched grey around the framed picture.
        QVERIFY(!exporter.preview().isNull());
        QCOMPARE(exporter.preview().size(), drawing->image()->size());
        // The full-size picture; at 100 % both tl and sl show its width.
        const QImage& r = exporter.rendered();
        ExportSection& section = *exporter.exportSection();
        QCOMPARE(section.sizes.tl->text(), QString::number(r.width()));
        QCOMPARE(section.sizes.sl->text(), QString::number(r.width()));
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // reaction to a user's choice. At 50 % the sizes become integer halves, e.g. a width of
        // 801 gives 400.
        section.sizes.percentList->setCurrentIndex(section.sizes.percentList->findData(50));
        emit section.sizes.percentList->activated(section.sizes.percentList->currentIndex());
        const int sl = r.width() / 2, sh = r.height() / 2;
        QCOMPARE(section.sizes.sl->text(), QString::number(sl));
        QCOMPARE(section.sizes.sh->text(), QString::number(sh));
        // "Ajouter" takes the new frame width; the sizes keep the chosen percentage.
        section.sizes.frameWidth->setValue(4);
        section.sizes.addFrame->click();
        QCOMPARE(section.sizes.sl->text(), QString::number(sl));
        const int w = 4;

        QTemporaryDir out;
        panel.showFileType("Fichiers BMP", "*.bmp", out.path().toStdString());
        QPushButton* save = s->window->findChild<QPushButton*>("btPrincipal");
        QCOMPARE(save->text(), QStringLiteral("Enregistrer"));
        // Each format is chosen in turn; the quality field is enabled for .JPG only.
        for (const char* choice : {".BMP", ".JPG", ".GIF", ".PNG", ".SVG"}) {
            section.format->setCurrentIndex(section.format->findText(choice));
            QCOMPARE(section.quality->isEnabled(), QByteArray(choice) == ".JPG");
            // A name typed with another extension is written with the chosen one.
            QSignalSpy written(&exporter, &ExportController::imageWritten);
            panel.setNameText("ecu.png");
            save->click();
            QTRY_COMPARE(written.size(), 1);
            const QString path = written.at(0).at(0).toString();
            QVERIFY(written.at(0).at(1).toBool());
            QCOMPARE(QFileInfo(path).suffix(), QString(choice).mid(1).toLower());
            // For SVG the displayed width and height are expected to be the viewBox sizes halved,
            // in integer division.
            if (QByteArray(choice) == ".SVG") {
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString svg = QString::fromUtf8(file.readAll());
                const QRegularExpression size(
                    QStringLiteral(R"re(width="(\d+)" height="(\d+)" viewBox="0 0 (\d+) (\d+)")re"));
                const auto m = size.match(svg);
                QVERIFY(m.hasMatch());
                // Shown at half the drawing's size.
                QCOMPARE(m.captured(1).toInt(), m.captured(3).toInt() / 2);
                QCOMPARE(m.captured(2).toInt(), m.captured(4).toInt() / 2);
            } else {
                // QImageReader::size reads the size from the file's header.
                QImageReader reader(path);
                QCOMPARE(reader.size(), QSize(sl + 2 * w, sh + 2 * w));
            }
        }
        // Writing a second time asks the replace question; No keeps the file.
        section.format->setCurrentIndex(section.format->findText(".BMP"));
        // The BMP is replaced by a 1-byte marker. After the No answer the file still has 1 byte,
        // so nothing was written over it.
        QFile::remove(out.filePath("ecu.bmp"));
        QFile marker(out.filePath("ecu.bmp"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write("x");
        marker.close();
        QString question;
        answerNextBox(QMessageBox::No, &question);
        save->click();
        QVERIFY(question.startsWith(QStringLiteral("Remplacement du fichier")));
        QCOMPARE(QFileInfo(out.filePath("ecu.bmp")).size(), qint64(1));

        // Back to the drawing: the preview is gone and an undo step recorded.
        const int steps = int(drawing->history().stateCount());
        panel.cancel();
        QVERIFY(exporter.preview().isNull());
        QCOMPARE(int(drawing->history().stateCount()), steps + 1);
    }

    void hiddenDrawingExportsNothing() {
        auto s = start();
        TFEV* drawing = newDrawingWith(*s, {square(100, 100, 200)});
        // With this setting value the export action opens no panel and makes no preview.
        drawing->document().settings[0][2] = "0";
        s->window->action(ActionId::unIE05_ex)->trigger();
        QVERIFY(!panelOf(*s).isOpen());
        QVERIFY(controllerOf(*s).preview().isNull());
    }

    // The frame colour shapes of the export section and of the print page open
    // the program's chooser with their own targets; the colour goes to the
    // framed picture at once.
    void frameColoursThroughTheChooser() {
        // Scans every pixel for pure red, the colour the stub below applies as 255.
        const auto hasRed = [](const QImage& picture) {
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    if (picture.pixelColor(x, y) == QColor(Qt::red)) {
                        return true;
                    }
                }
            }
            return false;
        };
        // A fresh session for each pass: first the export section, then the print page.
        for (const bool printing : {false, true}) {
            auto s = start();
            newDrawingWith(*s, {square(100, 100, 200)});
            ExportController& exporter = controllerOf(*s);
            int offeredTarget = -1;
            std::int32_t offered = -1;
            // The program's chooser is replaced by a stub that records the target and colour
            // offered and applies 255 at once.
            s->window->context().setColourChooser(
                [&](int target, std::int32_t colour, const EditorContext::ColourApply& apply) {
                    offeredTarget = target;
                    offered = colour;
                    apply(255); // red
                });
            s->window->action(printing ? ActionId::unIE06_im : ActionId::unIE05_ex)->trigger();
            SizeControls& sizes = printing ? exporter.printPage()->sizes : exporter.exportSection()->sizes;
            QVERIFY(!hasRed(exporter.preview()));
            sizes.frameColour->click();
            // The offered target and colour must match the frame being edited, and the applied
            // colour must reach both the shape's "colour" property and the preview.
            QCOMPARE(offeredTarget,
                     static_cast<int>(printing ? ChooserTarget::PrintFrame : ChooserTarget::ExportFrame));
            const Preferences& prefs = s->window->context().preferences();
            QCOMPARE(offered, printing ? prefs.printFrameColour : prefs.exportFrameColour);
            QCOMPARE(sizes.frameColour->property("colour").toInt(), 255);
            QVERIFY(hasRed(exporter.preview()));
        }
    }

    void printsToPdfLimitedByThePageHeight() {
        auto s = start();
        // A tall drawing printed full page on a landscape page.
        newDrawingWith(*s, {square(100, 100, 60), square(100, 600, 60)});
        ExportController& exporter = controllerOf(*s);
        QTemporaryDir out;
        const QString pdf = out.filePath("page.pdf");
        // Stands in for the print dialog: PDF output at 300 dpi on A4 with no margins, and true to
        // go on printing.
        exporter.setAskPrinter([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setResolution(300);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageMargins(QMarginsF(0, 0, 0, 0));
            return true;
        });
        s->window->action(ActionId::unIE06_im)->trigger();
        PrintPage& p = *exporter.printPage();
        QVERIFY(!exporter.preview().isNull());
        p.fullPage->setChecked(true);
        p.landscape->setChecked(true);
        p.print->click();
        // PdfPictures lists the pictures placed in the PDF; exactly one is expected.
        const auto pictures = PdfPictures(pdf);
        QCOMPARE(pictures.size(), size_t(1));
        // Landscape A4 at 300 dpi: 3508 x 2480; the height between the margins (2480 - 900) limits it.
        PrintLayoutRequest request;
        // The expected placement is computed by PrintLayout from the print page's sizes and frame
        // width, for a 3508 by 2480 pixel page.
        request.output = {p.sizes.sl->text().toInt(), p.sizes.sh->text().toInt()};
        request.frameWidth = p.sizes.frameWidth->value();
        request.fullPage = true;
        const auto place = PrintLayout(request, 3508, 2480);
        QVERIFY(place.has_value());
        QVERIFY(qAbs(place->height - (2480 - 900)) <= 1);
        QVERIFY(qAbs(pictures[0].pixels.height() - place->height) <= 1);
        QVERIFY(qAbs(pictures[0].pixels.width() - place->width) <= 1);
        // PDF positions are in points, 72 to the inch, so page pixels at 300 dpi scale by 72/300;
        // the picture's centre must lie within a point of the page's centre.
        const double points = 72.0 / 300;
        QVERIFY(qAbs(pictures[0].placed.center().x() - 3508 / 2.0 * points) < 1);
        QVERIFY(qAbs(pictures[0].placed.center().y() - 2480 / 2.0 * points) < 1);
        QCOMPARE(p.back->text(), QStringLiteral("Revenir au dessin"));
        // Going back removes the preview and enables the drawing's image and the export action
        // again.
        p.back->click();
        QVERIFY(exporter.preview().isNull());
        QVERIFY(s->window->context().activeDrawing()->image()->isEnabled());
        QVERIFY(s->window->action(ActionId::unIE05_ex)->isEnabled());
    }
};

QTEST_MAIN(ExportControllerTest)
#include "export_controller_test.moc"
