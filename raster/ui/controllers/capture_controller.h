#pragma once
// Screen capture: the settings page, the capture timer and what follows a
// capture (a new document, the window back on screen).

#include "raster/core/screen_capture.h"
#include "raster/ui/controllers/controller.h"

class QTimer;

namespace raster {

class CaptureController : public Controller {
    Q_OBJECT
public:
    explicit CaptureController(RasterContext& context);

    void actCA01preparation();
    void actCA02capture();
    void actCA03interrompre();
    // One tick of the capture timer.
    void captureTick();
    const ScreenCapture& capture() const { return capture_; }

private:
    ScreenCapture capture_;
    QTimer* captureTimer_ = nullptr;
};

} // namespace raster
