#pragma once
// The four filters: negative and grey applied at once when chosen, brightness
// and contrast following their sliders from the picture they were chosen on.

#include "raster/core/selection_commands.h"
#include "raster/ui/controllers/controller.h"

class QSlider;

namespace raster {

class SelectionController;

class FiltersController : public Controller {
    Q_OBJECT
public:
    FiltersController(RasterContext& context, SelectionController& selection);

    // A filter tool was chosen: the brightness and contrast sliders go back
    // to 0 without recomputing the picture.
    void resetSlider(int tool);
    // A filter tool was chosen over `document`.
    void toolChosen(TFD* document, int tool);

    void adjustmentMoved(QSlider* slider, int value);
    void adjustmentLeft();

private:
    SelectionController& selection_;
    AdjustmentSession adjustment_;
};

} // namespace raster
