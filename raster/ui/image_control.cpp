#include "raster/ui/image_control.h"

#include "raster/core/raster_document.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace raster {

ImageControl::ImageControl(RasterDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    setObjectName("imgD");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    applyZoom();
}

void ImageControl::applyZoom() {
    setFixedSize(ZoomedSize(document_.image().size(), document_.zoomLevel()));
    update();
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const double f = ZoomFactor(document_.zoomLevel());
    // Only the part of the picture under the exposed area is stretched.
    const QRectF target = event->rect();
    const QRectF source(target.x() / f, target.y() / f, target.width() / f, target.height() / f);
    painter.drawImage(target, document_.image(), source);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button(), event->modifiers());
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->position().toPoint(), event->buttons(), event->modifiers());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->position().toPoint(), event->button(), event->modifiers());
}

} // namespace raster
