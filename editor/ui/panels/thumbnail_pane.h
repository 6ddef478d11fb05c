#pragma once
// The thumbnails of the file panel's files, in the help pane's page tshAFFI:
// drawn off the window thread as they come, laid out by the thumbnail grid,
// the selected one outlined by the selection frame. A click selects, a
// double click runs the panel's action, the pop-up menu offers the delete
// command.

#include "editor/core/files/thumbnail_grid.h"

#include <QImage>
#include <QScrollArea>
#include <QString>

#include <filesystem>
#include <vector>

class QAction;
template <typename T> class QFutureWatcher;

namespace editor {

class ThumbnailSheet;

// One thumbnail as the worker makes it.
struct Thumbnail {
    enum class Kind { Pending, Drawing, Damaged, Empty };
    Kind kind = Kind::Pending;
    QImage picture;
    QString hint;
};

// Reads and draws one drawing file's thumbnail of edge `edge` (any thread).
Thumbnail MakeDrawingThumbnail(const std::filesystem::path& file, int edge);

class ThumbnailPane : public QScrollArea {
    Q_OBJECT
public:
    // `deleteCommand` is the pop-up menu's command.
    ThumbnailPane(QAction* deleteCommand, QWidget* parent);
    ~ThumbnailPane() override;

    // Draws the thumbnails of `files` with the size factor; the old ones go.
    void showFiles(const std::vector<std::filesystem::path>& files, int factor);
    void clear();
    void select(int index);
    int selected() const { return selected_; }

    // What the tests and the panel read.
    const ThumbnailGrid& grid() const { return grid_; }
    const std::vector<Thumbnail>& thumbnails() const { return thumbnails_; }
    // True while thumbnails are still being drawn.
    bool drawing() const;
    // Where thumbnail `index` is drawn, in the sheet's pixels.
    PixelRect placeOf(int index) const;
    // The selection frame in the sheet's pixels; empty when nothing is selected.
    PixelRect frame() const;
    // The scrolled content the thumbnails are drawn on.
    QWidget* sheet() const;

signals:
    void clicked(int index);
    void doubleClicked(int index);
    void allDrawn();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ThumbnailSheet;
    void layOut();
    int indexAt(QPoint point) const;
    void stopDrawing();

    ThumbnailSheet* sheet_ = nullptr;
    QAction* deleteCommand_ = nullptr;
    ThumbnailSizes sizes_;
    ThumbnailGrid grid_;
    std::vector<Thumbnail> thumbnails_;
    int selected_ = -1;
    QFutureWatcher<Thumbnail>* watcher_ = nullptr;
    bool drawing_ = false;
};

} // namespace editor
