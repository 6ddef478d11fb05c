/*
 * Lays out one clickable QLabel cell per server path on a fixed-size canvas inside the scroll
 * area, and fills each cell when the image fetcher answers. showThumbnails bumps a generation
 * counter and drops the fetcher's queued requests, so arrived ignores answers for a page that has
 * since been replaced. arrived counts every answer, failed ones included, and emits pageLoaded
 * once all cells have answered. Clicks reach the grid through an event filter that reads each
 * cell's index property and emits cellClicked.
 */
#include "search/ui/drawings/thumbnail_grid.h"

#include "registers/ui/image_fetcher.h"
#include "search/drawings/thumbnail_pages.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>

namespace squaero {
namespace {

// Set on each cell in showThumbnails and read back in eventFilter; widgets without it pass through
// the filter untouched.
constexpr const char* kCellProperty = "thumbnailCell";

} // namespace

ThumbnailGrid::ThumbnailGrid(registers::ImageFetcher& fetcher, QWidget* parent)
    : QScrollArea(parent), fetcher_(fetcher), canvas_(new QWidget) {
    setObjectName(QStringLiteral("DrawingThumbnails"));
    setWidget(canvas_);
    // The canvas is sized by hand from the row count, so the scroll range follows the computed
    // height rather than the viewport.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas_->resize(0, 0);
}

void ThumbnailGrid::showThumbnails(const std::vector<std::string>& paths) {
    ++generation_;
    fetcher_.dropQueued();
    for (QLabel* cell : cells_) {
        delete cell;
    }
    cells_.clear();
    answered_ = 0;
    // Columns come from the width at the time of the call, so a resize needs a new call before the
    // layout follows.
    columns_ = search::ThumbnailColumns(width());
    canvas_->resize(viewport()->width(), search::ThumbnailCanvasHeight(paths.size(), columns_));
    verticalScrollBar()->setValue(0);
    // Captured by value in each callback, so every answer carries the page it was requested for.
    const unsigned generation = generation_;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const search::ThumbnailCell place = search::ThumbnailCellAt(i, columns_);
        auto* cell = new QLabel(canvas_);
        cell->setGeometry(place.left, place.top, place.width, place.height);
        cell->setScaledContents(true);
        cell->setCursor(Qt::PointingHandCursor);
        cell->setProperty(kCellProperty, static_cast<int>(i));
        cell->installEventFilter(this);
        cell->show();
        cells_.push_back(cell);
        // The grid may go before the fetcher that answers it.
        fetcher_.fetch(paths[i], [self = QPointer<ThumbnailGrid>(this), generation, i](const QImage& image) {
            if (self) {
                self->arrived(generation, i, image);
            }
        });
    }
    // With no paths no answer will ever come, so the signal is emitted here; waiting on it still
    // ends for an empty page.
    if (paths.empty()) {
        emit pageLoaded();
    }
}

bool ThumbnailGrid::hasPicture(std::size_t cell) const {
    if (cell >= cells_.size()) {
        return false;
    }
    const QPixmap pixmap = cells_[cell]->pixmap();
    return !pixmap.isNull();
}

void ThumbnailGrid::arrived(unsigned generation, std::size_t cell, const QImage& image) {
    // For example, page A is requested under generation 3 and page B then makes it 4; a late
    // answer tagged 3 is dropped and not counted.
    if (generation != generation_ || cell >= cells_.size()) {
        return; // a picture of a page no longer shown
    }
    // A null image leaves the cell empty but still counts as answered below.
    if (!image.isNull()) {
        cells_[cell]->setPixmap(QPixmap::fromImage(image));
    }
    if (++answered_ == cells_.size()) {
        emit pageLoaded();
    }
}

bool ThumbnailGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const QVariant cell = watched->property(kCellProperty);
        if (cell.isValid()) {
            emit cellClicked(cell.toInt());
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace squaero
