/*
 * A plain widget that paints its held picture from the top-left corner over the palette's window
 * colour, starts with a 1×1 white picture, and signals every resize so its owner can supply a
 * picture of the new size.
 */
#include "viewer/ui/drawing_view.h"

#include <QPainter>

namespace viewer {

DrawingView::DrawingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imVue"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
    picture_ = QImage(1, 1, QImage::Format_RGB32);
    picture_.fill(Qt::white);
}

void DrawingView::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void DrawingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, picture_);
}

void DrawingView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

} // namespace viewer
