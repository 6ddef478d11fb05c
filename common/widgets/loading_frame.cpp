/*
 * Builds a top-level window (Qt::Window even when given a parent) with a centred picture, an empty
 * centred label and a textless bar running from 0 to barMaximum. These are stacked vertically in a
 * fixed 420 by 200 size, and subclasses fill the label and the bar.
 */
#include "common/widgets/loading_frame.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace common {

LoadingFrame::LoadingFrame(const QString& caption, const QPixmap& picture, int barMaximum, QWidget* parent)
    : QWidget(parent, Qt::Window), line_(new QLabel(this)), bar_(new QProgressBar(this)) {
    setWindowTitle(caption);
    auto* pictureLabel = new QLabel(this);
    pictureLabel->setPixmap(picture);
    pictureLabel->setAlignment(Qt::AlignCenter);
    line_->setAlignment(Qt::AlignCenter);
    bar_->setRange(0, barMaximum);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pictureLabel);
    layout->addWidget(line_);
    layout->addWidget(bar_);
    setFixedSize(420, 200);
}

} // namespace common
