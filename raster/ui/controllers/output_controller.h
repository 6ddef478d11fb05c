#pragma once
// Output and printing: save in place, save as through the file panel, and
// printing through the print page.

#include "raster/ui/controllers/controller.h"

namespace raster {

class OutputController : public Controller {
    Q_OBJECT
public:
    explicit OutputController(RasterContext& context);

    // Saves the active document in place; false when it was not written
    // (the save panel is then shown for a document without a format of its own).
    bool actFI04enregistrer();
    void actFI05enregistrersous();
    void FEenregistrer();
    void actFI10imprimer();
    void FEimprimerPARAM();
};

} // namespace raster
