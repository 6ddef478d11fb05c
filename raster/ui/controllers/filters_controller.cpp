/*
 * Connects the brightness and contrast sliders to an AdjustmentSession and applies the negative
 * and grey filters as soon as they are chosen. Choosing a tool either filters at once or begins a
 * session on the document. Slider moves apply values through the session under a busy cursor,
 * releasing the slider finishes the session, and a document that closes is forgotten by it.
 */
#include "raster/ui/controllers/filters_controller.h"

#include "raster/core/tool_tags.h"
#include "raster/ui/busy_cursor.h"
#include "raster/ui/controllers/selection_controller.h"
#include "raster/ui/panels/options_bar.h"
#include "raster/ui/tfd.h"

#include <QLabel>
#include <QSlider>

namespace raster {

FiltersController::FiltersController(RasterContext& context, SelectionController& selection)
    : Controller(context), selection_(selection) {
    OptionsBar* bar = parts().optionsBar;
    for (QSlider* slider : {bar->brightnessSlider(), bar->contrastSlider()}) {
        connect(slider, &QSlider::valueChanged, this,
                [this, slider](int value) { adjustmentMoved(slider, value); });
        connect(slider, &QSlider::sliderReleased, this, &FiltersController::adjustmentLeft);
    }
    connect(&context, &RasterContext::documentClosing, this,
            [this](TFD* closing, bool) { adjustment_.forget(closing->document()); });
}

void FiltersController::resetSlider(int tool) {
    if (tool != kToolBrightness && tool != kToolContrast) {
        return;
    }
    OptionsBar* bar = parts().optionsBar;
    const bool brightness = tool == kToolBrightness;
    QSlider* slider = brightness ? bar->brightnessSlider() : bar->contrastSlider();
    // The blocker stops setValue(0) from emitting valueChanged, so adjustmentMoved does not
    // recompute the picture; the label is therefore set by hand.
    const QSignalBlocker block(slider);
    slider->setValue(0);
    (brightness ? bar->brightnessLabel() : bar->contrastLabel())->setText("0");
}

void FiltersController::toolChosen(TFD* tfd, int tool) {
    RasterDocument& document = tfd->document();
    if (tool == kToolNegative || tool == kToolGrey) {
        // The outline is hidden while the filter runs and shown again only if it was shown before.
        const bool shown = document.selectionShown();
        selection_.hideOutline();
        ApplyImmediateFilter(document, tool);
        tfd->refresh();
        if (shown) {
            selection_.showOutline(tfd);
        }
    } else if (tool == kToolBrightness || tool == kToolContrast) {
        // The session starts from the picture as it is now, so each slider value is applied to
        // that picture rather than on top of the previous value.
        adjustment_.begin(document, tool);
        selection_.showOutline(tfd);
    }
}

void FiltersController::adjustmentMoved(QSlider* slider, int value) {
    OptionsBar* bar = parts().optionsBar;
    // Any slider other than the contrast slider is treated as the brightness slider.
    QLabel* label = slider == bar->contrastSlider() ? bar->contrastLabel() : bar->brightnessLabel();
    label->setText(QString::number(value));
    TFD* tfd = context().activeDocument();
    if (tfd == nullptr) {
        return;
    }
    // The label is updated even with no active document; the view is refreshed only when apply
    // reports a change.
    BusyCursor busy;
    if (adjustment_.apply(tfd->document(), value)) {
        tfd->refresh();
    }
}

void FiltersController::adjustmentLeft() {
    if (TFD* tfd = context().activeDocument()) {
        adjustment_.finish(tfd->document());
    }
}

} // namespace raster
