#pragma once
// The tools of the raster editor, by the Tag of the command that chooses them,
// and the cursor state each one sets over the image.

namespace raster {

enum ToolTag : int {
    kToolNone = 0,
    kToolRectangle = 150,
    kToolEllipse = 151,
    kToolPolygon = 152,
    kToolFreehand = 153,
    kToolWand = 155,
    kToolCrop = 350,
    kToolPicker = 500,
    kToolPaintPot = 600,
    kToolNegative = 602,
    kToolGrey = 603,
    kToolBrightness = 604,
    kToolContrast = 605,
    kToolPencil = 700,
    kToolLine = 701,
    kToolEraser = 702,
};

// The cursor identifier of a tool (0 for the tools that set none).
int CursorStateFor(int tool);

// The options bar page a tool shows.
enum class OptionsPage {
    Empty,
    NewImage,
    PencilWidth,
    LineWidth,
    EraserWidth,
    SelectionPixels,
    Brightness,
    Contrast,
    WandTolerance,
    PotTolerance
};
OptionsPage OptionsPageFor(int tool);

} // namespace raster
