/*
 * Paints a split shield with a magnifying glass into a transparent 80×90 pixmap and gives it to
 * LoadingFrame, with kLoadingSteps as the bar's maximum. Each step shows its message, advances the
 * bar by one, and repaints at once instead of waiting for the event loop.
 */
#include "search/ui/shell/squaero_loading_window.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>

namespace search::ui {
namespace {

// A shield parted per pale, gules and or, with a magnifying glass over it.
QPixmap LoadingPicture() {
    QPixmap picture(80, 90);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(6, 6);
    shield.lineTo(66, 6);
    shield.lineTo(66, 46);
    shield.quadTo(66, 74, 36, 84);
    shield.quadTo(6, 74, 6, 46);
    shield.closeSubpath();
    // Clipping to the shield outline lets two plain rectangles fill just its two halves.
    painter.setClipPath(shield);
    // The halves meet at x = 36, the shield's middle between 6 and 66.
    painter.fillRect(QRect(0, 0, 36, 90), QColor(190, 20, 30));
    painter.fillRect(QRect(36, 0, 44, 90), QColor(220, 180, 40));
    // Clipping is turned off so the outline and the glass can be drawn over the edge of the
    // shield.
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPath(shield);
    painter.setPen(QPen(QColor(40, 40, 40), 4));
    painter.drawEllipse(QPoint(52, 56), 14, 14);
    painter.drawLine(62, 66, 76, 84);
    return picture;
}

} // namespace

SquaeroLoadingWindow::SquaeroLoadingWindow(const QString& caption, QWidget* parent)
    : LoadingFrame(caption, LoadingPicture(), kLoadingSteps, parent) {}

void SquaeroLoadingWindow::step(const QString& message) {
    line()->setText(message + " ... ");
    // Capped at kLoadingSteps: a 31st step leaves the bar at 30 but still shows its message.
    progressBar()->setValue(std::min(progressBar()->value() + 1, kLoadingSteps));
    repaint();
}

QString SquaeroLoadingWindow::message() const {
    return line()->text();
}

int SquaeroLoadingWindow::position() const {
    return progressBar()->value();
}

} // namespace search::ui
