/*
 * Carries out one mouse gesture of the chosen tool on a document. Pencil, eraser and line begin on
 * press by hiding the selection outline, taking a snapshot and setting drawing_; moves extend the
 * gesture. Release draws the final line, if any, and finishGesture marks the document modified,
 * shows the outline again and saves the history state. The picker works on press and on every move
 * until release; the paint pot fills on press alone.
 */
#include "raster/core/tool_controller.h"

#include "raster/core/paint_strokes.h"
#include "raster/core/tool_tags.h"

#include "common/number_text.h"

namespace raster {
namespace {

QRgb rgbOf(common::Colour colour) {
    return qRgb(common::RedOf(colour), common::GreenOf(colour), common::BlueOf(colour));
}

} // namespace

std::optional<int> StrokeWidth(const std::string& text) {
    const auto value = common::ParseInt32(text);
    // A width of 0 is accepted; text that does not parse or is negative starts no gesture.
    if (!value || *value < 0) {
        return std::nullopt;
    }
    return *value;
}

void ToolController::cancel() {
    drawing_ = false;
    picking_ = false;
}

bool ToolController::press(RasterDocument& document, QPoint pixel, const ToolSettings& settings,
                           Modifiers modifiers) {
    // Any unfinished gesture is dropped first, so each press starts from a clean state.
    cancel();
    tool_ = settings.tool;
    switch (tool_) {
    case kToolPencil:
        return pressStroke(document, pixel, settings.pencilWidth, rgbOf(colours_.front()));
    case kToolEraser:
        // The eraser paints in the panel's back colour.
        return pressStroke(document, pixel, settings.eraserWidth, rgbOf(colours_.back()));
    case kToolLine:
        return pressLine(document, pixel, settings, modifiers);
    case kToolPicker:
        picking_ = true;
        return pick(document, pixel, modifiers);
    case kToolPaintPot:
        return paintPot(document, pixel, settings);
    default:
        return false;
    }
}

bool ToolController::move(RasterDocument& document, QPoint pixel, const ToolSettings&, Modifiers modifiers) {
    if (picking_) {
        return pick(document, pixel, modifiers);
    }
    if (!drawing_) {
        return false;
    }
    if (tool_ == kToolLine) {
        // Inverting the same line twice restores its pixels, so the old rubber line goes before
        // the new one is inverted.
        InvertLine(document.image(), lineStart_, lineEnd_, width_);
        lineEnd_ = modifiers.shift ? ConstrainToAxis(pixel, lineStart_) : pixel;
        InvertLine(document.image(), lineStart_, lineEnd_, width_);
    } else {
        DrawStrokeStep(document.image(), lastPoint_, pixel, width_, colour_);
        lastPoint_ = pixel;
    }
    return true;
}

bool ToolController::release(RasterDocument& document, QPoint pixel, const ToolSettings&,
                             Modifiers modifiers) {
    if (picking_) {
        picking_ = false;
        // The colours changed on press and moves already, so release has nothing to redraw.
        return false;
    }
    if (!drawing_) {
        return false;
    }
    if (tool_ == kToolLine) {
        // The last rubber line is taken away before the line itself is drawn,
        // so that no inverted trace is left where the release moved off it.
        InvertLine(document.image(), lineStart_, lineEnd_, width_);
        lineEnd_ = modifiers.shift ? ConstrainToAxis(pixel, lineStart_) : pixel;
        DrawLine(document.image(), lineStart_, lineEnd_, width_, colour_);
    }
    return finishGesture(document);
}

bool ToolController::pressStroke(RasterDocument& document, QPoint pixel, const std::string& widthText,
                                 QRgb colour) {
    const auto width = StrokeWidth(widthText);
    if (!width) {
        return false;
    }
    width_ = *width;
    colour_ = colour;
    outlineWasShown_ = document.selectionShown();
    document.setSelectionShown(false);
    // Taken before the first dot, so the snapshot holds the image as it was before the gesture;
    // finishGesture hands it to RestoreOutside.
    document.takeSnapshot();
    drawing_ = true;
    lastPoint_ = pixel;
    // A click alone leaves its dot: the press paints the image as a move does.
    DrawDot(document.image(), pixel, width_, colour_);
    return true;
}

bool ToolController::pressLine(RasterDocument& document, QPoint pixel, const ToolSettings& settings,
                               Modifiers modifiers) {
    const auto width = StrokeWidth(settings.lineWidth);
    if (!width) {
        return false;
    }
    width_ = *width;
    colour_ = rgbOf(colours_.front());
    outlineWasShown_ = document.selectionShown();
    document.setSelectionShown(false);
    document.takeSnapshot();
    drawing_ = true;
    // With Shift the start is constrained against the previous line's start, which this start then
    // replaces.
    lineStart_ = modifiers.shift ? ConstrainToAxis(pixel, previousLineStart_) : pixel;
    previousLineStart_ = lineStart_;
    lineEnd_ = lineStart_;
    // A zero-length inverted line, so the first move's inversion has one to remove.
    InvertLine(document.image(), lineStart_, lineEnd_, width_);
    return true;
}

bool ToolController::finishGesture(RasterDocument& document) {
    drawing_ = false;
    document.setModified(true);
    // Only when the outline was shown at press are the snapshot and selection used and the outline
    // shown again.
    if (outlineWasShown_) {
        RestoreOutside(document.image(), document.snapshot(), document.selection());
        document.setSelectionShown(true);
    }
    document.saveHistoryState();
    return true;
}

bool ToolController::pick(RasterDocument& document, QPoint pixel, Modifiers modifiers) {
    if (!document.image().valid(pixel)) {
        return false;
    }
    const QRgb colour = document.image().pixel(pixel);
    // The pixel's alpha is dropped; the Alt flag goes to the colour panel with the colour.
    colours_.pick(common::MakeColour(qRed(colour), qGreen(colour), qBlue(colour)), modifiers.alt);
    return true;
}

bool ToolController::paintPot(RasterDocument& document, QPoint pixel, const ToolSettings& settings) {
    if (!document.image().valid(pixel)) {
        return false;
    }
    // With the outline shown the fill stays within the selection; otherwise the selection and its
    // backup are emptied. No snapshot is taken for the fill.
    const bool limited = document.selectionShown();
    PaintPotFill(document.image(), pixel, settings.fill, rgbOf(colours_.front()),
                 limited ? &document.selection() : nullptr);
    if (!limited) {
        document.selection().clear();
        document.selectionBackup() = document.selection();
    }
    document.setModified(true);
    document.saveHistoryState();
    return true;
}

} // namespace raster
