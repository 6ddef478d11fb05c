/*
 * Maps a tool tag to the cursor identifier and options page the tool uses over the image.
 * Rectangle and ellipse share one cursor, and all four selection tools share the selection pixels
 * page. Brightness and contrast get a page but no cursor. Tags in neither switch, such as crop,
 * negative and grey, get 0 and the empty page.
 */
#include "raster/core/tool_tags.h"

namespace raster {

int CursorStateFor(int tool) {
    switch (tool) {
    case kToolRectangle:
    case kToolEllipse:
        return 30;
    case kToolPolygon:
        return 40;
    case kToolFreehand:
        return 60;
    case kToolWand:
        return 50;
    case kToolPicker:
        return 20;
    case kToolPaintPot:
        return 14;
    case kToolPencil:
        return 72;
    case kToolLine:
        return 71;
    case kToolEraser:
        return 70;
    default:
        return 0;
    }
}

OptionsPage OptionsPageFor(int tool) {
    switch (tool) {
    case kToolRectangle:
    case kToolEllipse:
    case kToolPolygon:
    case kToolFreehand:
        return OptionsPage::SelectionPixels;
    case kToolWand:
        return OptionsPage::WandTolerance;
    case kToolPaintPot:
        return OptionsPage::PotTolerance;
    case kToolBrightness:
        return OptionsPage::Brightness;
    case kToolContrast:
        return OptionsPage::Contrast;
    case kToolPencil:
        return OptionsPage::PencilWidth;
    case kToolLine:
        return OptionsPage::LineWidth;
    case kToolEraser:
        return OptionsPage::EraserWidth;
    default:
        return OptionsPage::Empty;
    }
}

} // namespace raster
