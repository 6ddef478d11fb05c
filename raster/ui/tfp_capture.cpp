// The main window's screen capture: the settings page, the capture timer and
// what follows a capture.
#include "raster/ui/tfp.h"

#include "raster/ui/capture_page.h"
#include "raster/ui/tfd.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

namespace raster {

void TFP::buildCapture() {
    // Taking the handler as auto lets each call pass a different member function to connect.
    const auto command = [this](const char* name, const QString& caption, auto handler) {
        QAction* a = addCommand(name, caption);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    command("actCA01", "Préparation enregistrement", &TFP::actCA01preparation);
    // F2 starts a capture from the keyboard.
    command("actCA02", "Capture d'écran", &TFP::actCA02capture)->setShortcut(Qt::Key_F2);
    command("actCA03", "Interrompre la capture", &TFP::actCA03interrompre);

    // The timer runs only while a capture runs; each timeout is one tick.
    captureTimer_ = new QTimer(this);
    captureTimer_->setInterval(kCaptureIntervalMs);
    connect(captureTimer_, &QTimer::timeout, this, &TFP::captureTick);
    // Until a folder is chosen, numbered captures go to the images folder.
    captureFolder_ = folders_.images;
    capturePage_->showFolder(QString::fromStdString(captureFolder_.string()));
    connect(capturePage_, &CapturePage::startNumberChanged, this,
            [this](int n) { capture_.setNextNumber(n); });
    connect(capturePage_, &CapturePage::folderRequested, this, [this] {
        // If there is no folder callback, or the dialog returns an empty answer, the current
        // capture folder is kept.
        const QString chosen =
            interaction_.chooseFolder
                ? interaction_.chooseFolder(this, QString::fromStdString(captureFolder_.string()))
                : QString();
        if (!chosen.isEmpty()) {
            captureFolder_ = chosen.toStdString();
            capturePage_->showFolder(chosen);
        }
    });
}

void TFP::actCA01preparation() {
    capturePage_->showFolder(QString::fromStdString(captureFolder_.string()));
    showRightPage(RightPage::Capture);
}

void TFP::actCA02capture() {
    capture_.start();
    captureTimer_->start();
    // The window minimises so that it is out of the picture while capturing.
    showMinimized();
}

void TFP::actCA03interrompre() {
    capture_.interrupt();
    captureTimer_->stop();
}

void TFP::captureTick() {
    // The page's settings are read again on every tick, with the folders filled in from the
    // window, so changes made on the page apply to a capture already running.
    CaptureSettings settings = capturePage_->settings();
    settings.folder = captureFolder_;
    settings.imagesFolder = folders_.images;
    const bool keySeen = interaction_.printScreenSeen && interaction_.printScreenSeen();
    const ScreenCapture::TickResult result = capture_.tick(settings, keySeen, interaction_.grabScreen);
    // The timer stops as soon as the capture stops running, whether or not this tick captured.
    if (!capture_.running()) {
        captureTimer_->stop();
    }
    if (!result.captured) {
        return;
    }
    if (result.openAsDocument) {
        // Only captures flagged openAsDocument become a new document window.
        createDocument(result.path, result.picture);
    }
    // After any capture the window comes back maximised, with the centre panels hidden and the
    // memory figures updated.
    showMaximized();
    hideCentrePanels();
    refreshMemoryFigures();
}

} // namespace raster
