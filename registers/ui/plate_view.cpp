/*
 * Shows a plate of thumbnails on a scrollable canvas, placing each cell through PlateLayout. build
 * asks the fetcher for every thumbnail at once. Answers arrive in any order and are parked in
 * arrivals_, and placeLeadingRun places the unbroken run of arrived items starting at placed_, so
 * cells are laid out strictly in list order. A generation counter, raised by each build, makes
 * answers meant for earlier plates be ignored; built is emitted once the last item is placed.
 */
#include "registers/ui/plate_view.h"

#include "registers/index/register_urls.h"
#include "registers/ui/image_fetcher.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>

namespace registers {

PlateView::PlateView(ImageFetcher& fetcher, QWidget* parent)
    : QScrollArea(parent), fetcher_(fetcher), canvas_(new QWidget) {
    setWidget(canvas_);
    // The canvas is sized by hand from the layout, not by the scroll area.
    setWidgetResizable(false);
    canvas_->resize(0, 0);
}

int PlateView::columnsForWidth() const {
    return PlateColumns(viewport()->width());
}

int PlateView::scrollRange() const {
    return layout_.scrollRange(rows_);
}

void PlateView::build(std::vector<PlateItem> items, int columns, int rows) {
    // Raised first, so answers still running for the old plate fail the generation test in
    // arrived; downloads still queued are dropped outright.
    ++generation_;
    fetcher_.dropQueued();
    for (QLabel* cell : cells_) {
        delete cell;
    }
    cells_.clear();
    items_ = std::move(items);
    arrivals_.assign(items_.size(), std::nullopt);
    placed_ = 0;
    layout_ = PlateLayout(columns);
    rows_ = rows;
    // The canvas gets its height from rows at once, so the scroll range is known before any
    // thumbnail arrives.
    canvas_->resize(viewport()->width(), layout_.scrollRange(rows_));
    verticalScrollBar()->setValue(0);
    if (items_.empty()) {
        // An empty plate is built at once, with no wait cursor.
        emit built();
        return;
    }
    setCursor(Qt::WaitCursor);
    const unsigned generation = generation_;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The plate may go before the fetcher that answers it.
        fetcher_.fetch(ThumbnailUrl(items_[i].key),
                       [self = QPointer<PlateView>(this), generation, i](const QImage& image) {
                           if (self) {
                               // The index i ties each answer to its own slot in arrivals_,
                               // whatever order the answers come in.
                               self->arrived(generation, i, image);
                           }
                       });
    }
}

void PlateView::arrived(unsigned generation, std::size_t item, const QImage& image) {
    if (generation != generation_ || item >= arrivals_.size()) {
        return; // a thumbnail of a plate no longer shown
    }
    // A null image is stored as well, so a failed thumbnail still fills its slot and does not hold
    // back the items after it.
    arrivals_[item] = image;
    placeLeadingRun();
}

// Each cell depends on the widths of the thumbnails before it, so a
// thumbnail is placed once all those before it have arrived.
void PlateView::placeLeadingRun() {
    while (placed_ < items_.size() && arrivals_[placed_]) {
        const QImage& image = *arrivals_[placed_];
        // A failed thumbnail passes width 0 to the layout and gets no label, but it still takes
        // its place in cells_ as null.
        const PlateCell cell = layout_.place(image.isNull() ? 0 : image.width());
        QLabel* label = nullptr;
        if (!image.isNull()) {
            label = new QLabel(canvas_);
            label->setPixmap(QPixmap::fromImage(image));
            label->setToolTip(items_[placed_].hint);
            label->setProperty("plateItem", static_cast<int>(placed_));
            label->move(cell.left, cell.top);
            label->resize(image.size());
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
            label->show();
        }
        cells_.push_back(label);
        *arrivals_[placed_] = QImage(); // the label holds the picture now
        ++placed_;
    }
    // Example with three items: if 2 arrives first it waits, 0 is placed when it arrives, and when
    // 1 arrives both 1 and 2 are placed in that call; built fires once placed_ reaches 3.
    if (placed_ == items_.size()) {
        canvas_->resize(viewport()->width(), layout_.scrollRange(rows_));
        unsetCursor();
        emit built();
    }
}

bool PlateView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // Only labels made in placeLeadingRun carry plateItem; other watched objects fall through
        // to the base filter.
        const QVariant item = watched->property("plateItem");
        if (item.isValid()) {
            emit thumbnailClicked(item.toInt());
            // The release is consumed once it has become a thumbnailClicked signal.
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace registers
