/*
 * Turns the mask operations into document commands and keeps the shown-selection flag, the
 * modified flag and the undo history in step with the pixels. Immediate filters and erasing each
 * save one history state. Brightness and contrast go through AdjustmentSession: begin fixes the
 * area and the snapshot, apply redraws from that snapshot for each slider value, and finish saves
 * the state. These calls come in that order for one document.
 */
#include "raster/core/selection_commands.h"

#include "raster/core/image_adjustments.h"
#include "raster/core/selection_tool.h"
#include "raster/core/tool_tags.h"

namespace raster {

bool Deselect(RasterDocument& document) {
    // The outline is hidden even when there is nothing to clear, and that case reports no change.
    document.setSelectionShown(false);
    if (!document.selection().any()) {
        return false;
    }
    document.selection().clear();
    return true;
}

bool InvertDocumentSelection(RasterDocument& document) {
    const bool changed = InvertSelection(document.selection());
    RefreshSelectionShown(document);
    return changed;
}

void SelectAll(RasterDocument& document) {
    document.selection().setAll();
    RefreshSelectionShown(document);
}

bool ChangeDocumentSelection(RasterDocument& document, SelectionChange change, int n) {
    const bool changed = ChangeSelection(document.selection(), change, n);
    RefreshSelectionShown(document);
    return changed;
}

bool EraseSelection(RasterDocument& document, QRgb backColour) {
    if (!document.selectionShown()) {
        return false;
    }
    FillSelection(document.image(), document.selection(), backColour);
    document.setModified(true);
    // The state holds the erased picture: one undo takes back this command
    // alone, never the change made before it.
    document.saveHistoryState();
    return true;
}

void ApplyImmediateFilter(RasterDocument& document, int tool) {
    // Without a shown selection the null area makes the filter cover the whole picture.
    const PixelMask* area = document.selectionShown() ? &document.selection() : nullptr;
    if (tool == kToolNegative) {
        ApplyNegative(document.image(), area);
    } else if (tool == kToolGrey) {
        ApplyGrey(document.image(), area);
    } else {
        return;
    }
    document.setModified(true);
    document.saveHistoryState();
}

void AdjustmentSession::begin(RasterDocument& document, int tool) {
    document_ = &document;
    tool_ = tool;
    area_.reset();
    if (document.selectionShown()) {
        // The mask is copied, so selection changes made while the slider moves do not shift the
        // adjusted area.
        area_ = document.selection();
    }
    document.takeSnapshot();
}

bool AdjustmentSession::apply(RasterDocument& document, int level) {
    if (document_ != &document) {
        return false;
    }
    const PixelMask* area = area_ ? &*area_ : nullptr;
    if (tool_ == kToolBrightness) {
        // Each level is computed from the snapshot taken at begin, not from the current picture,
        // so successive slider values replace one another instead of stacking.
        ApplyBrightness(document.snapshot(), document.image(), level, area);
    } else if (tool_ == kToolContrast) {
        ApplyContrast(document.snapshot(), document.image(), level, area);
    } else {
        return false;
    }
    document.setModified(true);
    return true;
}

void AdjustmentSession::finish(RasterDocument& document) {
    if (document_ == &document) {
        document.saveHistoryState();
    }
}

void AdjustmentSession::forget(const RasterDocument& document) {
    if (document_ == &document) {
        document_ = nullptr;
        area_.reset();
    }
}

} // namespace raster
