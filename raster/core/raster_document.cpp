/*
 * Keeps the pixels in RGB32 and the selection mask and its backup at the image's size. Whenever
 * undo, redo or replaceImage changes the pixel size, both masks are rebuilt empty and hidden. The
 * history is seeded with the image at construction and on replacement, and emptied at destruction.
 */
#include "raster/core/raster_document.h"

#include <algorithm>

namespace raster {

// selection_ is declared after image_, so it is built from the converted image's size.
RasterDocument::RasterDocument(std::filesystem::path path, QImage image, HistoryFiles history)
    : path_(std::move(path)), image_(image.convertToFormat(QImage::Format_RGB32)),
      selection_(image_.width(), image_.height()), selectionBackup_(selection_),
      history_(std::move(history)) {
    history_.saveState(image_);
}

// The document's history states are removed along with it.
RasterDocument::~RasterDocument() {
    history_.removeAll();
}

QImage RasterDocument::BlankImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

std::string RasterDocument::fileName() const {
    return path_.filename().string();
}

void RasterDocument::dropSelection() {
    selection_.clear();
    selectionBackup_.clear();
    selectionShown_ = false;
}

void RasterDocument::setZoomLevel(int level) {
    // Levels outside kZoomLevelMin..kZoomLevelMax are pulled to the nearest bound.
    zoomLevel_ = std::clamp(level, kZoomLevelMin, kZoomLevelMax);
}

// A missing or null state leaves the image and the selection untouched and reports failure. A
// state of the same size keeps the current selection.
bool RasterDocument::adopt(std::optional<QImage> state) {
    if (!state || state->isNull()) {
        return false;
    }
    if (state->size() != image_.size()) {
        selection_ = PixelMask(state->width(), state->height());
        selectionBackup_ = selection_;
        selectionShown_ = false;
    }
    image_ = state->convertToFormat(QImage::Format_RGB32);
    return true;
}

bool RasterDocument::undo() {
    return adopt(history_.undo());
}

bool RasterDocument::redo() {
    return adopt(history_.redo());
}

void RasterDocument::replaceImage(QImage image) {
    image_ = image.convertToFormat(QImage::Format_RGB32);
    selection_ = PixelMask(image_.width(), image_.height());
    selectionBackup_ = selection_;
    selectionShown_ = false;
    // The snapshot would have the old size, so it is dropped.
    snapshot_ = QImage();
    // The old states have another size and cannot be undone into, so the history restarts from the
    // new image.
    history_.removeAll();
    history_.saveState(image_);
}

} // namespace raster
