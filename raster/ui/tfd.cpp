/*
 * Builds a document window: the document's image control sits in a scroll area that fills the
 * widget, and the window is titled with the document's path. The window deletes itself on close,
 * and the document it owns goes with it. Refresh and zoom calls are forwarded to the control, and
 * closing asks the optional guard before the closed signal is emitted.
 */
#include "raster/ui/tfd.h"

#include "raster/ui/image_control.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace raster {

TFD::TFD(std::unique_ptr<RasterDocument> document, QWidget* parent)
    : QWidget(parent), document_(std::move(document)) {
    setObjectName("TFD");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(document_->path().string()));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("sbD");
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    control_ = new ImageControl(*document_, scroll_);
    scroll_->setWidget(control_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
}

TFD::~TFD() = default;

void TFD::refresh() {
    control_->update();
}

void TFD::applyZoom() {
    control_->applyZoom();
    // Both scroll bars return to zero only on an explicit zoom, not after a resize.
    scroll_->horizontalScrollBar()->setValue(0);
    scroll_->verticalScrollBar()->setValue(0);
}

void TFD::imageResized() {
    control_->applyZoom();
}

void TFD::closeEvent(QCloseEvent* event) {
    if (closeGuard_ && !closeGuard_(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed(this);
}

} // namespace raster
