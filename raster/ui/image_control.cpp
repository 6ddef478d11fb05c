/*
 * Shows the document's image at its zoom level and lays two overlays on top of it: the selection
 * outline and the rubber shape of a gesture in progress. Painting covers only the exposed
 * rectangle, which is mapped back to image pixels. The outline is drawn by inverting image
 * colours, and the rubber shape by XOR drawing. Callers set both overlays through setters, and
 * each setter schedules a repaint. The control does not interpret mouse input: it emits presses,
 * moves, releases and double clicks with positions in control pixels, and emits wheel turns only
 * while Ctrl is held.
 */
#include "raster/ui/image_control.h"

#include "raster/core/raster_document.h"
#include "raster/core/selection_edit.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace raster {

ImageControl::ImageControl(RasterDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    setObjectName("imgD");
    // Mouse tracking makes moves with no button held reach mouseMoveEvent as well, so they are
    // emitted through moved.
    setMouseTracking(true);
    // paintEvent draws the image over the whole exposed area, so Qt can skip erasing the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    applyZoom();
}

void ImageControl::applyZoom() {
    // A fixed size keeps layouts from stretching the control, so the picture's scale comes only
    // from the zoom level.
    setFixedSize(ZoomedSize(document_.image().size(), document_.zoomLevel()));
    update();
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // With smoothing off, each image pixel becomes a sharp block of screen pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const double f = ZoomFactor(document_.zoomLevel());
    // Only the part of the picture under the exposed area is stretched.
    const QRectF target = event->rect();
    // For example, at factor 4 an exposed rectangle (8, 12, 40, 20) reads the image area (2, 3,
    // 10, 5).
    const QRectF source(target.x() / f, target.y() / f, target.width() / f, target.height() / f);
    painter.drawImage(target, document_.image(), source);
    // The outline goes over the image and the rubber shape goes last, so the rubber's XOR drawing
    // combines with everything below it.
    paintOutline(painter, event->rect());
    paintRubber(painter);
}

void ImageControl::setOutline(std::vector<QPoint> points, int tick) {
    outline_ = std::move(points);
    tick_ = tick;
    update();
}

void ImageControl::setOutlineTick(int tick) {
    tick_ = tick;
    update();
}

void ImageControl::setRubber(RubberShape rubber) {
    rubber_ = std::move(rubber);
    update();
}

void ImageControl::paintOutline(QPainter& painter, const QRect& exposed) const {
    // A tick below 1, or an empty outline, hides the outline.
    if (tick_ < 1 || outline_.empty()) {
        return;
    }
    // The first step inverts half the phases, every later one inverts every
    // point again: the shown state alternates from step to step.
    const bool flipped = (tick_ - 1) % 2 == 1;
    const double f = ZoomFactor(document_.zoomLevel());
    const int side = std::max(1, static_cast<int>(f));
    const QImage& image = document_.image();
    for (const QPoint& p : outline_) {
        // For tick 1, flipped is false, so only the points for which OutlineInvertsOnTick(p, 1)
        // holds are drawn. For tick 2 the other points are drawn, and for tick 3 the first set
        // again.
        if (OutlineInvertsOnTick(p, 1) == flipped) {
            continue;
        }
        // The side is at least 1, so each point still covers a pixel when zoomed out. At factor 3,
        // point (5, 2) fills the cell (15, 6, 3, 3).
        const QRect cell(static_cast<int>(p.x() * f), static_cast<int>(p.y() * f), side, side);
        if (!cell.intersects(exposed) || !image.valid(p)) {
            continue;
        }
        const QRgb c = image.pixel(p);
        // The cell takes the inverse of the image pixel's colour: (200, 30, 0) is painted as (55,
        // 225, 255).
        painter.fillRect(cell, QColor(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)));
    }
}

void ImageControl::paintRubber(QPainter& painter) const {
    if (rubber_.kind == RubberShape::Kind::None) {
        return;
    }
    const double f = ZoomFactor(document_.zoomLevel());
    const auto at = [f](QPoint p) { return QPointF(p.x() * f, p.y() * f); };
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // normalized() lets the anchor lie on any side of the corner.
    const QRectF box = QRectF(at(rubber_.anchor), at(rubber_.corner)).normalized();
    switch (rubber_.kind) {
    case RubberShape::Kind::Rectangle:
        painter.drawRect(box);
        break;
    case RubberShape::Kind::Ellipse:
        painter.drawEllipse(box);
        break;
    case RubberShape::Kind::Polyline:
        // Testing i + 1 < size avoids unsigned underflow when there are no vertices. The final
        // segment follows the mouse.
        for (std::size_t i = 0; i + 1 < rubber_.vertices.size(); ++i) {
            painter.drawLine(at(rubber_.vertices[i]), at(rubber_.vertices[i + 1]));
        }
        if (!rubber_.vertices.empty()) {
            painter.drawLine(at(rubber_.vertices.back()), at(rubber_.mouse));
        }
        break;
    case RubberShape::Kind::None:
        break;
    }
    // Resets the composition mode to the normal one after the XOR drawing.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    // Positions are in control pixels, so receivers must divide by the zoom factor to reach image
    // pixels.
    emit pressed(event->position().toPoint(), event->button(), event->modifiers());
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->position().toPoint(), event->buttons(), event->modifiers());
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked(event->position().toPoint());
}

void ImageControl::wheelEvent(QWheelEvent* event) {
    // Ctrl + wheel zooms; the plain wheel scrolls the document window.
    if (event->modifiers() & Qt::ControlModifier) {
        emit zoomWheel(event->angleDelta().y());
        event->accept();
        return;
    }
    // Ignoring the event lets it propagate to the parent widgets.
    event->ignore();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->position().toPoint(), event->button(), event->modifiers());
}

} // namespace raster
