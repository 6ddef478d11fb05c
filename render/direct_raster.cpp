/*
 * Hands out the pixel memory of the QImage a painter draws on. Every painter-state and device
 * condition is checked first, then the image format. Without such memory, callers draw through the
 * painter instead.
 */
#include "render/direct_raster.h"

#include <QImage>

namespace render {

std::optional<DirectRaster> DirectRasterOf(QPainter& painter) {
    if (!painter.isActive() || painter.testRenderHint(QPainter::Antialiasing) || painter.hasClipping() ||
        painter.worldTransform().type() != QTransform::TxNone || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || !painter.device() ||
        painter.device()->devType() != QInternal::Image) {
        return std::nullopt;
    }
    auto* image = static_cast<QImage*>(painter.device());
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32) {
        return std::nullopt;
    }
    DirectRaster raster;
    raster.bits = reinterpret_cast<QRgb*>(image->bits());
    // Rows may be padded, so the stride is taken from bytesPerLine at 4 bytes per 32-bit pixel
    // rather than from the width.
    raster.stride = image->bytesPerLine() / 4;
    raster.width = image->width();
    raster.height = image->height();
    return raster;
}

} // namespace render
