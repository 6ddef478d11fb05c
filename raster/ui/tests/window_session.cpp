/*
 * Builds a test session around a main window. StartWindow first writes the given server settings
 * into the session's temporary base folder, if there are any. It then starts the window with
 * callbacks that read from the session and record into it, so a test sets answers, a folder, a PDF
 * path or the Print Screen flag on the session before it triggers a command. The window is the
 * last member of the session, so it is destroyed before the lists and strings its callbacks read.
 * WritePicture saves a marked bitmap into the session's images folder.
 */
#include "raster/ui/tests/window_session.h"

#include "raster/core/tests/test_images.h"

#include "common/image/image_save.h"

#include <QFile>
#include <QPrinter>
#include <QTimer>

namespace raster::testing {

std::unique_ptr<WindowSession> StartWindow(const WindowStart& start) {
    auto s = std::make_unique<WindowSession>();
    s->lastAnswer = start.lastAnswer;
    if (!start.serverSettings.isEmpty()) {
        QFile ini(s->base.filePath("serveur.ini"));
        // A short write counts as a failure too: the session is dropped and the caller gets null.
        if (!ini.open(QIODevice::WriteOnly) ||
            ini.write(start.serverSettings) != start.serverSettings.size()) {
            return nullptr;
        }
    }
    StartOptions options;
    options.base = s->base.path().toStdString();
    options.contactServers = start.contactServers;
    options.openHelp = false;
    // The callbacks capture this raw pointer, not the unique_ptr that later moves out to the
    // caller. The session object itself never moves, so the pointer stays valid for the session's
    // life.
    WindowSession* raw = s.get();
    options.interaction.inform = [raw](QWidget* parent, const QString& text) {
        raw->messages << text;
        if (raw->modalMessages) {
            // Takes the activation from the main window and gives it back, as a message does.
            QMessageBox box(QMessageBox::Information, "PINCELLO", text, QMessageBox::Ok, parent);
            // The box accepts itself 50 ms after exec starts its own event loop, so the call
            // returns without a click.
            QTimer::singleShot(50, &box, &QDialog::accept);
            box.exec();
        }
    };
    options.interaction.ask = [raw](QWidget*, const QString& text, QMessageBox::StandardButtons) {
        raw->questions << text;
        // Queued answers are used first, in order. Once the queue is empty, every further question
        // gets lastAnswer; for example, answers {No} followed by two questions give No, then Yes
        // by default.
        return raw->answers.isEmpty() ? raw->lastAnswer : raw->answers.takeFirst();
    };
    options.interaction.printScreenSeen = [raw] { return raw->keyDown; };
    // The screen grab always returns the same 30 x 20 picture of one colour, so captured images
    // can be checked by size and pixel.
    options.interaction.grabScreen = [] {
        QImage screen(30, 20, QImage::Format_RGB32);
        screen.fill(qRgb(0, 128, 255));
        return screen;
    };
    options.interaction.chooseFolder = [raw](QWidget*, const QString&) { return raw->folder; };
    options.interaction.choosePrinter = [raw](QWidget*, QPrinter& printer) {
        // An empty pdf path makes the print dialog report a cancel.
        if (raw->pdf.isEmpty()) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(raw->pdf);
        return true;
    };
    s->window = std::make_unique<TFP>(std::move(options));
    if (start.show) {
        s->window->resize(1400, 900);
        s->window->show();
    }
    return s;
}

QString WritePicture(const WindowSession& session, const QString& name, QSize size) {
    const QImage image = MarkedPicture(size);
    const QString path = session.base.filePath("images/" + name);
    common::SaveImage(path.toStdString(), image, common::ImageFormat::Bmp, 100);
    return path;
}

} // namespace raster::testing
