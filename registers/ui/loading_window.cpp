/*
 * Draws KORVANDEL's loading window: a navy frame with a shield picture, a text line and a progress
 * bar, all redrawn from a LoadingAnimation state. A 50 ms timer turns the text and moves the bar
 * by one, and advance moves the bar by the loading steps. Both paths end in showAnimation, which
 * copies the state onto the widgets.
 */
#include "registers/ui/loading_window.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QTimer>

namespace registers {
namespace {

// The window's picture: a shield, azure with a gold chief.
QPixmap ShieldPicture() {
    QPixmap picture(72, 84);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(4, 4);
    shield.lineTo(68, 4);
    shield.lineTo(68, 44);
    shield.quadTo(68, 70, 36, 80);
    shield.quadTo(4, 70, 4, 44);
    shield.closeSubpath();
    // The shield is filled blue, then clipped to its own outline so the gold top band of 24 pixels
    // stays inside it; clipping is turned off before the white outline is drawn.
    painter.fillPath(shield, QColor(30, 60, 160));
    painter.setClipPath(shield);
    painter.fillRect(QRect(0, 0, 72, 24), QColor(220, 180, 40));
    painter.setClipping(false);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawPath(shield);
    return picture;
}

} // namespace

void LoadingAnimation::tick() {
    advance(1);
    if (!text.isEmpty()) {
        // A rotation by one character: "abc" becomes "bca".
        text = text.mid(1) + text.front();
    }
}

void LoadingAnimation::advance(int steps) {
    bar += steps;
    // The bar wraps instead of clamping, and the overshoot is lost: bar 19 with advance(2) gives
    // 21, which is at least 20, so the bar becomes 0.
    if (bar >= kLoadingBarMax) {
        bar = 0;
    }
}

LoadingWindow::LoadingWindow(QWidget* parent)
    : LoadingFrame("CHARGEMENT DES DONNEES", ShieldPicture(), kLoadingBarMax, parent),
      timer_(new QTimer(this)) {
    setAutoFillBackground(true);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(navy);
    line()->setStyleSheet("color: white; font-weight: bold;");
    timer_->setInterval(kLoadingTickMs);
    connect(timer_, &QTimer::timeout, this, &LoadingWindow::tick);
    timer_->start();
    // Shows the first state at once, before the first tick.
    showAnimation();
}

void LoadingWindow::advance(int steps) {
    animation_.advance(steps);
    showAnimation();
}

void LoadingWindow::tick() {
    animation_.tick();
    showAnimation();
}

void LoadingWindow::showAnimation() {
    line()->setText(animation_.text);
    progressBar()->setValue(animation_.bar);
}

} // namespace registers
