/*
 * Ties the capture actions and the capture page to a ScreenCapture session driven by a repeating
 * QTimer. Starting a capture starts the session and the timer and minimizes the window. On each
 * tick the page's settings, the context's folders, whether Print Screen was seen and the screen
 * grabber go to ScreenCapture::tick, and the timer stops once the session is no longer running. A
 * captured picture may open as a new document, and any capture brings the window back maximized.
 */
#include "raster/ui/controllers/capture_controller.h"

#include "raster/ui/panels/capture_page.h"
#include "raster/ui/path_text.h"

#include <QMainWindow>
#include <QTimer>

namespace raster {

CaptureController::CaptureController(RasterContext& context) : Controller(context) {
    handle(ActionId::actCA01, [this] { actCA01preparation(); });
    handle(ActionId::actCA02, [this] { actCA02capture(); });
    handle(ActionId::actCA03, [this] { actCA03interrompre(); });

    // Parented to the controller, so Qt deletes it with it; it repeats every kCaptureIntervalMs
    // until stopped.
    captureTimer_ = new QTimer(this);
    captureTimer_->setInterval(kCaptureIntervalMs);
    connect(captureTimer_, &QTimer::timeout, this, &CaptureController::captureTick);
    CapturePage* page = parts().capturePage;
    page->showFolder(toQString(context.captureFolder()));
    // Start number edits go straight into the session, so the next captured file takes that
    // number.
    connect(page, &CapturePage::startNumberChanged, this, [this](int n) { capture_.setNextNumber(n); });
    connect(page, &CapturePage::folderRequested, this, [this, page] {
        // this->context() reaches the member function, since the constructor parameter named
        // context is not captured by the lambda. chooseFolder is optional; when it is absent or
        // the dialog returns an empty string, the folder stays as it was.
        const Interaction& interaction = this->context().interaction();
        const QString chosen = interaction.chooseFolder
                                   ? interaction.chooseFolder(this->context().window(),
                                                              toQString(this->context().captureFolder()))
                                   : QString();
        if (!chosen.isEmpty()) {
            this->context().setCaptureFolder(chosen.toStdString());
            page->showFolder(chosen);
        }
    });
}

void CaptureController::actCA01preparation() {
    parts().capturePage->showFolder(toQString(context().captureFolder()));
    context().showRightPage(RightPage::Capture);
}

void CaptureController::actCA02capture() {
    capture_.start();
    captureTimer_->start();
    context().window()->showMinimized();
}

void CaptureController::actCA03interrompre() {
    capture_.interrupt();
    captureTimer_->stop();
}

void CaptureController::captureTick() {
    // The settings are read again on every tick, so edits made on the page while capturing apply
    // from the next tick; both folders come from the context, not from the page.
    CaptureSettings settings = parts().capturePage->settings();
    settings.folder = context().captureFolder();
    settings.imagesFolder = context().folders().images;
    const Interaction& interaction = context().interaction();
    // Without a printScreenSeen hook the key counts as not seen.
    const bool keySeen = interaction.printScreenSeen && interaction.printScreenSeen();
    const ScreenCapture::TickResult result = capture_.tick(settings, keySeen, interaction.grabScreen);
    // The session may stop itself inside tick, so the timer is stopped here rather than only by
    // actCA03interrompre.
    if (!capture_.running()) {
        captureTimer_->stop();
    }
    if (!result.captured) {
        return;
    }
    if (result.openAsDocument) {
        context().createDocument(result.path, result.picture);
    }
    // The window comes back after every capture, whether or not the picture was opened as a
    // document.
    context().window()->showMaximized();
    context().hideCentrePanels();
    context().refreshMemoryFigures();
}

} // namespace raster
