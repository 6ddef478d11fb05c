#pragma once
// Cropping: the crop tool's pages, the picture it starts from, and "Valider"
// of the crop page.

#include "raster/ui/controllers/controller.h"

namespace raster {

class SelectionController;

class CroppingController : public Controller {
    Q_OBJECT
public:
    CroppingController(RasterContext& context, SelectionController& selection);

    // The crop tool was chosen: its pages shown, the other commands disabled.
    void enterCrop();
    // The crop tool was chosen over `document`: the page starts from its picture.
    void start(TFD* document);
    void FRECvalider();

private:
    SelectionController& selection_;
};

} // namespace raster
