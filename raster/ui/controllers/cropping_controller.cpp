/*
 * Drives the crop tool between the context's panels and the crop page. enterCrop empties the
 * options bar and shows the crop pages; start hides the selection outline and seeds the page with
 * the document's picture. FRECvalider reads the page's crop state, crops the document's picture
 * and replaces it. Every outcome of validation closes the panels, and the page's cancel closes
 * them directly.
 */
#include "raster/ui/controllers/cropping_controller.h"

#include "raster/core/crop.h"
#include "raster/ui/controllers/selection_controller.h"
#include "raster/ui/panels/crop_page.h"
#include "raster/ui/panels/options_bar.h"
#include "raster/ui/tfd.h"

#include <QMdiSubWindow>

namespace raster {

CroppingController::CroppingController(RasterContext& context, SelectionController& selection)
    : Controller(context), selection_(selection) {
    connect(parts().cropPage, &CropPage::validateRequested, this, &CroppingController::FRECvalider);
    connect(parts().cropPage, &CropPage::cancelRequested, &context, &RasterContext::closePanels);
}

void CroppingController::enterCrop() {
    parts().optionsBar->showPage(OptionsPage::Empty);
    context().showCentrePage(CentrePage::Crop);
    context().showRightPage(RightPage::Crop);
    parts().cropPage->clear();
    context().restrictCommands({});
}

void CroppingController::start(TFD* tfd) {
    selection_.hideOutline();
    tfd->refresh();
    parts().cropPage->start(tfd->document().image());
}

void CroppingController::FRECvalider() {
    TFD* tfd = context().activeDocument();
    const auto& state = parts().cropPage->state();
    // With no active document or no crop state on the page, nothing is cropped, but the panels are
    // still closed.
    if (tfd == nullptr || !state) {
        context().closePanels();
        return;
    }
    RasterDocument& document = tfd->document();
    // The crop is cut from the document's full picture using the page's shown size and the
    // positions of its left and top edges.
    const QImage cropped = CropPicture(document.image(), state->shownSize(), state->position(CropEdge::Left),
                                       state->position(CropEdge::Top));
    // A null result leaves the document untouched; otherwise it is marked modified, the selection
    // tool is reset, the new step is shown and its sub-window is maximized.
    if (!cropped.isNull()) {
        document.replaceImage(cropped);
        document.setModified(true);
        selection_.resetTool();
        context().showDocumentStep(tfd);
        if (auto* window = qobject_cast<QMdiSubWindow*>(tfd->parentWidget())) {
            window->showMaximized();
        }
    }
    context().closePanels();
}

} // namespace raster
