/*
 * Paints a drawing window's off-screen image with temporary overlays and forwards mouse and wheel
 * input as signals. The picture is held by reference, so each repaint shows its current content,
 * and the owner's image must outlive the widget. A replacement image is shown alone, without
 * overlays.
 */
#include "editor/ui/drawing_image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace editor {

DrawingImage::DrawingImage(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setObjectName(QStringLiteral("imDV"));
    setMouseTracking(true); // hover moves reach the tools
    setFocusPolicy(Qt::ClickFocus);
    // paintEvent fills the whole rectangle white before drawing, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (replacement_) {
        painter.drawImage(0, 0, *replacement_);
        return;
    }
    painter.drawImage(0, 0, picture_);
    for (const auto& [owner, overlay] : overlays_) {
        painter.save();
        overlay(painter);
        painter.restore();
    }
}

void DrawingImage::setOverlay(const void* owner, Overlay overlay) {
    // Erase and then append, so setting an owner's overlay again moves it to the end of the
    // painting order.
    std::erase_if(overlays_, [owner](const auto& entry) { return entry.first == owner; });
    if (overlay) {
        overlays_.emplace_back(owner, std::move(overlay));
    }
    update();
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
    // Accepted so the wheel event does not propagate to the parent widget.
    event->accept();
}

void DrawingImage::resizeEvent(QResizeEvent*) {
    emit resized(size());
}

} // namespace editor
