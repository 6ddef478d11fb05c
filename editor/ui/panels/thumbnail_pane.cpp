/*
 * Makes a thumbnail for each drawing file on worker threads with QtConcurrent::mapped and shows
 * them on a scrolled sheet. Each result is stored at its file's index in thumbnails_ as it
 * arrives, and the sheet repaints. ThumbnailSheet paints, hit-tests and turns mouse, pop-up menu
 * and tooltip events into the pane's signals through friend access. Any new file list or clear()
 * first stops the running batch, so late results never land in the new list. A resize lays the
 * grid out again.
 */
#include "editor/ui/panels/thumbnail_pane.h"

#include "editor/core/files/open_rules.h"

#include "render/thumbnail.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFutureWatcher>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QtConcurrent/QtConcurrentMap>

namespace editor {
namespace {

const QColor kFrameColour(185, 0, 0); // colour 185 (0x00BBGGRR)

// The picture of a file whose text cannot be drawn: a crossed sheet.
QImage damagedPicture(int edge) {
    // Opaque format, so the fill covers every pixel. With edge 80, m is 20 and the cross runs from
    // (20,20) to (60,60).
    QImage picture(edge, edge, QImage::Format_RGB32);
    picture.fill(QColor(255, 235, 235));
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(200, 0, 0), 3));
    const int m = edge / 4;
    painter.drawLine(m, m, edge - m, edge - m);
    painter.drawLine(edge - m, m, m, edge - m);
    painter.setPen(QColor(160, 160, 160));
    // A width of edge - 1 keeps the one-pixel border's right and bottom lines inside the picture.
    painter.drawRect(0, 0, edge - 1, edge - 1);
    return picture;
}

// The picture of an empty file: a blank sheet with a dashed border.
QImage emptyPicture(int edge) {
    QImage picture(edge, edge, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    // With edge 60, m is 10 and the dashed square spans 10 to 50.
    const int m = edge / 6;
    painter.drawRect(m, m, edge - 2 * m, edge - 2 * m);
    return picture;
}

} // namespace

// Runs on worker threads and touches no pane state. The hint stays empty when FileModifiedLocal
// gives nothing. Every path sets a kind other than Pending.
Thumbnail MakeDrawingThumbnail(const std::filesystem::path& file, int edge) {
    Thumbnail thumbnail;
    if (const auto modified = FileModifiedLocal(file)) {
        thumbnail.hint = QString::fromStdString(ThumbnailHint(file, *modified));
    }
    const DrawingFile read = ReadDrawingFile(file);
    if (read.status == DrawingFileStatus::Empty) {
        thumbnail.kind = Thumbnail::Kind::Empty;
        thumbnail.picture = emptyPicture(edge);
        return thumbnail;
    }
    // Stays empty for any status other than Ok, which leads to Damaged below, as does a renderer
    // returning nothing or a null image.
    std::optional<QImage> picture;
    if (read.status == DrawingFileStatus::Ok) {
        picture = render::DrawingThumbnailFromText(read.text, edge);
    }
    if (picture && !picture->isNull()) {
        thumbnail.kind = Thumbnail::Kind::Drawing;
        thumbnail.picture = std::move(*picture);
    } else {
        thumbnail.kind = Thumbnail::Kind::Damaged;
        thumbnail.picture = damagedPicture(edge);
    }
    return thumbnail;
}

// The scrolled content: the thumbnails and the selection frame.
class ThumbnailSheet : public QWidget {
public:
    explicit ThumbnailSheet(ThumbnailPane& pane) : QWidget(&pane), pane_(pane) {
        setObjectName(QStringLiteral("scbMinias"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // Pending slots are skipped and stay white, but placeOf still reserves a grid-edge square
        // for them.
        for (int i = 0; i < static_cast<int>(pane_.thumbnails_.size()); ++i) {
            const Thumbnail& thumbnail = pane_.thumbnails_[static_cast<std::size_t>(i)];
            if (thumbnail.kind == Thumbnail::Kind::Pending) {
                continue;
            }
            const PixelRect place = pane_.placeOf(i);
            painter.drawImage(QPoint(place.left, place.top), thumbnail.picture);
        }
        // frame() returns an empty rectangle when nothing is selected, so this test skips the
        // outline.
        const PixelRect frame = pane_.frame();
        if (frame.width > 0) {
            painter.setPen(QPen(kFrameColour, kSelectionFramePen));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(frame.left, frame.top, frame.width, frame.height);
        }
    }
    // Only emits the signal: the selection changes only when the listener calls select().
    void mousePressEvent(QMouseEvent* event) override {
        const int index = pane_.indexAt(event->position().toPoint());
        if (index >= 0 && event->button() == Qt::LeftButton) {
            emit pane_.clicked(index);
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const int index = pane_.indexAt(event->position().toPoint());
        if (index >= 0 && event->button() == Qt::LeftButton) {
            emit pane_.doubleClicked(index);
        }
    }
    // Emits clicked first so the listener can select the thumbnail before the delete command runs.
    // There is no menu outside the thumbnails or without a command. exec blocks until the menu
    // closes.
    void contextMenuEvent(QContextMenuEvent* event) override {
        const int index = pane_.indexAt(event->pos());
        if (index < 0 || pane_.deleteCommand_ == nullptr) {
            return;
        }
        emit pane_.clicked(index);
        QMenu menu(this);
        menu.addAction(pane_.deleteCommand_);
        menu.exec(event->globalPos());
    }
    // Returns true for every tooltip event so the base class shows nothing of its own. Pointing
    // off the thumbnails hides any shown hint.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            const int index = pane_.indexAt(help->pos());
            if (index >= 0) {
                QToolTip::showText(help->globalPos(), pane_.thumbnails_[static_cast<std::size_t>(index)].hint,
                                   this);
            } else {
                QToolTip::hideText();
            }
            return true;
        }
        return QWidget::event(event);
    }

private:
    ThumbnailPane& pane_;
};

// layOut sizes the sheet itself, and only ever to the viewport's width, so widget resizing and the
// horizontal scroll bar stay off.
ThumbnailPane::ThumbnailPane(QAction* deleteCommand, QWidget* parent)
    : QScrollArea(parent), deleteCommand_(deleteCommand) {
    setObjectName(QStringLiteral("sbMinias"));
    sheet_ = new ThumbnailSheet(*this);
    setWidget(sheet_);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

ThumbnailPane::~ThumbnailPane() {
    stopDrawing();
}

// Disconnecting from the pane stops the lambdas below from writing into thumbnails_ or emitting
// allDrawn. A watcher that is still running is detached from the pane so the pane's destruction
// cannot delete it mid-run, and it deletes itself once finished.
void ThumbnailPane::stopDrawing() {
    if (watcher_ == nullptr) {
        return;
    }
    // Pictures still on their way go nowhere; the worker ends on its own.
    watcher_->disconnect(this);
    watcher_->cancel();
    QFutureWatcher<Thumbnail>* old = watcher_;
    if (old->isFinished()) {
        delete old;
    } else {
        old->setParent(nullptr);
        connect(old, &QFutureWatcherBase::finished, old, &QObject::deleteLater);
    }
    watcher_ = nullptr;
    drawing_ = false;
}

void ThumbnailPane::showFiles(const std::vector<std::filesystem::path>& files, int factor) {
    stopDrawing();
    // Also gives the edge the workers draw with. With edge 100, a 15-pixel scroll bar and frame
    // width 1, the minimum width is 2*110+25+15+2 = 262.
    sizes_ = ThumbnailSizesFor(factor);
    // Room for two columns beside the drawings.
    setMinimumWidth(2 * (sizes_.drawingEdge + 10) + 25 + verticalScrollBar()->sizeHint().width() +
                    2 * frameWidth());
    // Every slot starts Pending, so the grid has room for all files before any picture arrives.
    thumbnails_.assign(files.size(), Thumbnail{});
    selected_ = -1;
    layOut();
    if (files.empty()) {
        emit allDrawn();
        return;
    }
    const int edge = sizes_.drawingEdge;
    // The lambda captures only edge, by value, so workers never read the pane.
    QList<std::filesystem::path> work(files.begin(), files.end());
    watcher_ = new QFutureWatcher<Thumbnail>(this);
    // The index is the position in work, which is the position in files. The lambda runs on the
    // pane's thread.
    connect(watcher_, &QFutureWatcherBase::resultReadyAt, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(thumbnails_.size())) {
            thumbnails_[static_cast<std::size_t>(index)] = watcher_->resultAt(index);
            sheet_->update();
        }
    });
    // The future ends before its last results reach the window: the pane has
    // drawn everything when the watcher reports the end.
    drawing_ = true;
    // After a cancel the watcher is already disconnected, so allDrawn is emitted only for a batch
    // that ran to its end.
    connect(watcher_, &QFutureWatcherBase::finished, this, [this] {
        drawing_ = false;
        emit allDrawn();
    });
    // Set after the connections so no early result signal is missed.
    watcher_->setFuture(QtConcurrent::mapped(
        work, [edge](const std::filesystem::path& file) { return MakeDrawingThumbnail(file, edge); }));
}

// Unlike showFiles with an empty list, this emits no allDrawn.
void ThumbnailPane::clear() {
    stopDrawing();
    thumbnails_.clear();
    selected_ = -1;
    layOut();
}

QWidget* ThumbnailPane::sheet() const {
    return sheet_;
}

bool ThumbnailPane::drawing() const {
    return drawing_;
}

// A negative or out-of-range index clears the selection. The update always runs, so a cleared
// selection erases the old frame.
void ThumbnailPane::select(int index) {
    selected_ = index >= 0 && index < static_cast<int>(thumbnails_.size()) ? index : -1;
    if (selected_ >= 0) {
        verticalScrollBar()->setValue(ScrollToSelection(grid_, selected_, viewport()->height()));
    }
    sheet_->update();
}

// Expects index within thumbnails_. A null picture, as in a Pending slot, takes a grid-edge
// square.
PixelRect ThumbnailPane::placeOf(int index) const {
    const Thumbnail& thumbnail = thumbnails_[static_cast<std::size_t>(index)];
    const QSize size = thumbnail.picture.isNull() ? QSize(grid_.edge, grid_.edge) : thumbnail.picture.size();
    return ThumbnailRect(grid_, index, size.width(), size.height());
}

// Both sizes are the grid edge, so the frame's size does not depend on the picture.
PixelRect ThumbnailPane::frame() const {
    if (selected_ < 0) {
        return {};
    }
    // Drawn on the scrolled sheet: the scroll position stays in.
    return SelectionFrame(grid_, selected_, grid_.edge, grid_.edge, 0);
}

// A linear scan: the first rectangle containing the point wins, and Pending slots can be hit too.
int ThumbnailPane::indexAt(QPoint point) const {
    for (int i = 0; i < static_cast<int>(thumbnails_.size()); ++i) {
        const PixelRect place = placeOf(i);
        if (QRect(place.left, place.top, place.width, place.height).contains(point)) {
            return i;
        }
    }
    return -1;
}

// The sheet's height becomes the grid's scroll range, which sets how far the pane scrolls.
void ThumbnailPane::layOut() {
    grid_ = LayOutThumbnails(viewport()->width(), static_cast<int>(thumbnails_.size()), sizes_.drawingEdge);
    sheet_->resize(viewport()->width(), grid_.scrollRange);
    sheet_->update();
}

// The base class runs first so the viewport has its new width before layOut reads it.
void ThumbnailPane::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    layOut();
}

} // namespace editor
