/*
 * Paints a scrolling grid of thumbnails for a list of file paths, and turns clicks, double clicks,
 * the pop-up menu and tooltips over a cell into Gallery signals and state. Gallery owns the paths,
 * one thumbnail slot per path and the chosen index. GalleryCanvas, the scrolled child, reads these
 * directly as a friend and maps points to cells through Gallery::indexAt. setFiles drops any
 * running decode, empties the slots and maps decode over the paths with QtConcurrent; each result
 * reaches thumbnailArrived on the window thread, fills its slot and repaints that cell.
 */
#include "raster/ui/panels/gallery.h"

#include "raster/core/gallery_layout.h"
#include "raster/core/thumbnail_decode.h"

#include <QContextMenuEvent>
#include <QFutureWatcher>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtConcurrent/QtConcurrentMap>

namespace raster {

class GalleryCanvas : public QWidget {
public:
    explicit GalleryCanvas(Gallery& gallery) : QWidget(&gallery), gallery_(gallery) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        const int perRow = gallery_.perRow_;
        // The frame is painted before the cells, so a thumbnail drawn later covers its middle. It
        // is pulled in one pixel on each side so the 2-pixel pen stays inside ChoiceFrame.
        if (gallery_.chosen_ >= 0) {
            painter.setPen(QPen(Qt::black, 2));
            painter.setBrush(Qt::red);
            painter.drawRect(ChoiceFrame(gallery_.chosen_, perRow).adjusted(1, 1, -1, -1));
        }
        for (int i = 0; i < int(gallery_.thumbnails_.size()); ++i) {
            const std::optional<QImage>& thumbnail = gallery_.thumbnails_[i];
            const QRect cell = GalleryCell(i, perRow);
            if (!thumbnail) {
                painter.fillRect(cell, Qt::lightGray); // still being decoded
            } else if (thumbnail->isNull()) {
                painter.fillRect(cell, Qt::lightGray);
                painter.setPen(Qt::darkGray);
                painter.drawLine(cell.topLeft(), cell.bottomRight());
                painter.drawLine(cell.topRight(), cell.bottomLeft());
            } else {
                // The image is placed at the corner ThumbnailRect gives for its own width and
                // height.
                painter.drawImage(ThumbnailRect(i, perRow, thumbnail->width(), thumbnail->height()).topLeft(),
                                  *thumbnail);
            }
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const int index = gallery_.indexAt(event->position().toPoint());
        // Only the left button chooses, and without scrolling. A point between cells gives -1 and
        // is ignored.
        if (index >= 0 && event->button() == Qt::LeftButton) {
            gallery_.choose(index, false);
            emit gallery_.fileClicked(index);
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const int index = gallery_.indexAt(event->position().toPoint());
        if (index >= 0) {
            emit gallery_.fileDoubleClicked(index);
        }
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        const int index = gallery_.indexAt(event->pos());
        if (index < 0) {
            return;
        }
        QMenu menu(this);
        QAction* remove = menu.addAction("Supprimer l'image");
        remove->setObjectName("AFsuppimage");
        // exec blocks until the menu closes; deleteRequested fires only when the action was
        // picked.
        if (menu.exec(event->globalPos()) == remove) {
            emit gallery_.deleteRequested(index);
        }
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(e);
            const int index = gallery_.indexAt(help->pos());
            // The tooltip is set before the base handler runs, so it shows the path under the
            // pointer; between cells it is empty and none appears.
            setToolTip(index >= 0 ? gallery_.paths_[index] : QString());
        }
        return QWidget::event(e);
    }

private:
    Gallery& gallery_;
};

Gallery::Gallery(QWidget* parent) : QScrollArea(parent) {
    setObjectName("tshAFFI");
    canvas_ = new GalleryCanvas(*this);
    setWidget(canvas_);
    // The canvas keeps the size layoutCanvas gives it, so scroll bars appear when it outgrows the
    // viewport.
    setWidgetResizable(false);
}

Gallery::~Gallery() {
    dropDecoding();
}

Gallery::Decoded Gallery::decode(const QString& path) {
    try {
        // Runs on a pool thread, once per path. An exception becomes a null image flagged as
        // failed; a null image returned without throwing is kept unflagged.
        return {DecodeThumbnail(path.toStdString()), false};
    } catch (const std::exception&) {
        return {{}, true};
    }
}

void Gallery::setFiles(const QStringList& paths) {
    // Dropping first keeps results for the former list out of the new slots, whose indices mean
    // other files.
    dropDecoding();
    paths_ = paths;
    chosen_ = -1;
    thumbnails_.assign(paths_.size(), std::nullopt);
    failureShown_ = false;
    // Laid out before decoding starts, so perRow_ is current when the first result repaints its
    // cell.
    layoutCanvas();
    if (paths_.isEmpty()) {
        return;
    }
    decoding_ = new QFutureWatcher<Decoded>(this);
    connect(decoding_, &QFutureWatcher<Decoded>::resultReadyAt, this, &Gallery::thumbnailArrived);
    decoding_->setFuture(QtConcurrent::mapped(paths_, &Gallery::decode));
}

void Gallery::thumbnailArrived(int index) {
    const Decoded decoded = decoding_->resultAt(index);
    if (index >= int(thumbnails_.size())) {
        return;
    }
    thumbnails_[index] = decoded.image;
    canvas_->update(GalleryCell(index, perRow_));
    // Only the first failure of a list emits displayFailed.
    if (decoded.failed && !failureShown_) {
        failureShown_ = true;
        emit displayFailed();
    }
}

// Stops the decoding of the former list: the files not begun are skipped and
// whatever still arrives reaches nobody.
void Gallery::dropDecoding() {
    if (decoding_ == nullptr) {
        return;
    }
    // Disconnecting first keeps results that are already queued from reaching thumbnailArrived.
    // cancel skips paths not yet begun but does not wait for running ones.
    decoding_->disconnect(this);
    decoding_->cancel();
    decoding_->deleteLater();
    decoding_ = nullptr;
}

int Gallery::decodedCount() const {
    // Failed files count too: their slot holds a null image, which is still a value.
    return int(
        std::count_if(thumbnails_.begin(), thumbnails_.end(), [](const auto& t) { return t.has_value(); }));
}

QImage Gallery::thumbnail(int index) const {
    if (index < 0 || index >= int(thumbnails_.size()) || !thumbnails_[index]) {
        return {};
    }
    return *thumbnails_[index];
}

void Gallery::layoutCanvas() {
    perRow_ = GalleryPerRow(viewport()->width());
    const int rows = GalleryRows(int(paths_.size()), perRow_);
    // The width is the viewport's width or, if larger, perRow_ steps of 150 plus both margins.
    // With perRow_ 3 that is 450 + 2 × kGalleryMargin.
    canvas_->resize(std::max(viewport()->width(), perRow_ * 150 + 2 * kGalleryMargin),
                    GalleryScrollHeight(rows));
    canvas_->update();
}

void Gallery::resizeEvent(QResizeEvent* event) {
    // The base handler runs first, so viewport() already has its new width.
    QScrollArea::resizeEvent(event);
    layoutCanvas();
}

int Gallery::indexAt(QPoint p) const {
    // Uses the same perRow_ as painting, so hits match the drawn cells.
    for (int i = 0; i < int(paths_.size()); ++i) {
        if (GalleryCell(i, perRow_).contains(p)) {
            return i;
        }
    }
    return -1;
}

void Gallery::choose(int index, bool scrollTo) {
    // Any out-of-range index, -1 included, clears the choice.
    chosen_ = index >= 0 && index < int(paths_.size()) ? index : -1;
    if (chosen_ >= 0 && scrollTo) {
        // This puts the cell's top kGalleryMargin below the view's top; the scroll bar clamps the
        // value to its range.
        verticalScrollBar()->setValue(GalleryCell(chosen_, perRow_).top() - kGalleryMargin);
    }
    // The whole canvas repaints because the former frame must be erased too.
    canvas_->update();
}

} // namespace raster
