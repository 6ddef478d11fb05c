/*
 * Shows thumbnails of a list of image files in a scrolling grid and reports clicks, double clicks,
 * delete requests and tooltips by index. Gallery keeps the paths, one thumbnail per path in the
 * same order, the chosen index and the count per row. GalleryCanvas is the scrolled widget: it
 * paints them and turns mouse positions into indices through Gallery::indexAt. The same layout
 * functions give both the painted cells and the hit cells. setFiles loads every thumbnail at once
 * and lays the canvas out again, and so does each resize.
 */
#include "raster/ui/gallery.h"

#include "raster/core/gallery_layout.h"

#include "common/image/bitmap_load.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace raster {

// The canvas keeps no state of its own; it reads the gallery's paths, thumbnails, choice and row
// count directly.
class GalleryCanvas : public QWidget {
public:
    explicit GalleryCanvas(Gallery& gallery) : QWidget(&gallery), gallery_(gallery) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        const int perRow = gallery_.perRow_;
        // The choice frame is drawn first so the thumbnail paints over it, and it is inset by one
        // pixel so the 2-pixel pen stays inside the frame.
        if (gallery_.chosen_ >= 0) {
            painter.setPen(QPen(Qt::black, 2));
            painter.setBrush(Qt::red);
            painter.drawRect(ChoiceFrame(gallery_.chosen_, perRow).adjusted(1, 1, -1, -1));
        }
        for (int i = 0; i < int(gallery_.thumbnails_.size()); ++i) {
            const QImage& thumbnail = gallery_.thumbnails_[i];
            // A path whose thumbnail could not be made shows as a grey cell crossed by both
            // diagonals.
            if (thumbnail.isNull()) {
                const QRect cell = GalleryCell(i, perRow);
                painter.fillRect(cell, Qt::lightGray);
                painter.setPen(Qt::darkGray);
                painter.drawLine(cell.topLeft(), cell.bottomRight());
                painter.drawLine(cell.topRight(), cell.bottomLeft());
            } else {
                // Only the rectangle's top-left corner is used, because the thumbnail was already
                // scaled to that size.
                painter.drawImage(ThumbnailRect(i, perRow, thumbnail.width(), thumbnail.height()).topLeft(),
                                  thumbnail);
            }
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const int index = gallery_.indexAt(event->position().toPoint());
        // A left press selects without scrolling, then reports the click.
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
        if (menu.exec(event->globalPos()) == remove) {
            emit gallery_.deleteRequested(index);
        }
    }
    // The tooltip follows the path under the pointer and is empty away from the cells.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(e);
            const int index = gallery_.indexAt(help->pos());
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
    // The canvas is not resized by the scroll area; layoutCanvas sets its size.
    setWidgetResizable(false);
}

void Gallery::setFiles(const QStringList& paths) {
    paths_ = paths;
    // A new list clears the choice.
    chosen_ = -1;
    thumbnails_.clear();
    bool failed = false;
    for (const QString& path : paths_) {
        QImage thumbnail;
        // A loader that throws marks the list as failed; either way a thumbnail, null when loading
        // failed, is pushed so that indices keep matching the paths. displayFailed is emitted
        // once, after all files have been tried.
        try {
            if (auto picture = common::LoadAsBitmap24(path.toStdString())) {
                // The box is taken at index 0 in a one-column layout, and only its size is used.
                const QRect box = ThumbnailRect(0, 1, picture->width(), picture->height());
                thumbnail = picture->scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
        } catch (const std::exception&) {
            failed = true;
        }
        thumbnails_.push_back(thumbnail);
    }
    layoutCanvas();
    if (failed) {
        emit displayFailed();
    }
}

void Gallery::layoutCanvas() {
    perRow_ = GalleryPerRow(viewport()->width());
    const int rows = GalleryRows(int(paths_.size()), perRow_);
    // The canvas is never narrower than the viewport.
    canvas_->resize(std::max(viewport()->width(), perRow_ * 150 + 2 * kGalleryMargin),
                    GalleryScrollHeight(rows));
    canvas_->update();
}

void Gallery::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    layoutCanvas();
}

int Gallery::indexAt(QPoint p) const {
    for (int i = 0; i < int(paths_.size()); ++i) {
        if (GalleryCell(i, perRow_).contains(p)) {
            return i;
        }
    }
    return -1;
}

void Gallery::choose(int index, bool scrollTo) {
    // An index outside the list clears the choice.
    chosen_ = index >= 0 && index < int(paths_.size()) ? index : -1;
    if (chosen_ >= 0 && scrollTo) {
        // Scrolling puts the chosen cell's top one margin below the top of the view.
        verticalScrollBar()->setValue(GalleryCell(chosen_, perRow_).top() - kGalleryMargin);
    }
    canvas_->update();
}

} // namespace raster
