#pragma once
// Documents and files: new image, open through the file panel and its
// gallery, delete a picture, close (asking to save), undo and redo, zoom,
// and the right-hand panel shown or hidden.

#include "raster/core/zoom.h"
#include "raster/ui/controllers/controller.h"

namespace raster {

class OutputController;

class FilesController : public Controller {
    Q_OBJECT
public:
    FilesController(RasterContext& context, OutputController& output);

    void actFI01nouveau();
    void FEvalidercreer();
    void actFI02ouvrir();
    void FEouvrir();
    void AFsuppimage(int index);
    void actFI03fermer();
    void actED04annuler();
    void actED05refaire();
    void actAF01zoomplus();
    void actAF02zoommoins();
    void actAF03panneau();

private:
    bool closeGuard(TFD& window);
    // Ctrl + wheel over a document's picture.
    void wheelZoomed(TFD* document, int delta);
    void refreshGallery();
    void stepZoom(int (*step)(int level));

    OutputController& output_;
    WheelZoom wheelZoom_;
    int untitledCount_ = 0; // new images created this session
};

} // namespace raster
