#pragma once
// The thumbnail gallery (tshAFFI): one thumbnail per listed file, in rows
// of 150-pixel steps; a click chooses a file, a double click opens it, and
// the pop-up menu deletes the file under the mouse.

#include <QScrollArea>
#include <QStringList>

#include <vector>

namespace raster {

class GalleryCanvas;

class Gallery : public QScrollArea {
    Q_OBJECT
public:
    explicit Gallery(QWidget* parent = nullptr);

    // Rebuilds the thumbnails of these files (full paths).
    void setFiles(const QStringList& paths);
    const QStringList& files() const { return paths_; }

    // Marks the chosen file; `scrollTo` brings its row into view.
    void choose(int index, bool scrollTo);
    int chosen() const { return chosen_; }

signals:
    void fileClicked(int index);
    void fileDoubleClicked(int index);
    void deleteRequested(int index);
    // Any failure while building the thumbnails.
    void displayFailed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GalleryCanvas;
    void layoutCanvas();
    int indexAt(QPoint canvasPosition) const;

    QStringList paths_;
    std::vector<QImage> thumbnails_; // null for a file that cannot be read
    int chosen_ = -1;
    int perRow_ = 1;
    GalleryCanvas* canvas_ = nullptr;
};

} // namespace raster
