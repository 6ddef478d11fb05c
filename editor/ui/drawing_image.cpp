#include "editor/ui/drawing_image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace editor {

DrawingImage::DrawingImage(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setObjectName(QStringLiteral("imDV"));
    setMouseTracking(true); // hover moves reach the tools
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (overlay_) {
        painter.drawImage(0, 0, *overlay_);
        return;
    }
    painter.drawImage(0, 0, picture_);
    if (selection_) {
        painter.setPen(QPen(Qt::red, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*selection_);
    }
}

void DrawingImage::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event);
}

void DrawingImage::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
}

void DrawingImage::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event);
}

void DrawingImage::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mouseDoubleClicked(event);
}

void DrawingImage::wheelEvent(QWheelEvent* event) {
    emit wheelTurned(event);
    event->accept();
}

void DrawingImage::resizeEvent(QResizeEvent*) {
    emit resized(size());
}

} // namespace editor
