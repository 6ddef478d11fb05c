#pragma once
// The thumbnail gallery (tshAFFI): one thumbnail per listed file, in rows
// of 150-pixel steps; a click chooses a file, a double click opens it, and
// the pop-up menu deletes the file under the mouse. Thumbnails are decoded
// off the window thread and appear as they come, a placeholder cell first.

#include <QImage>
#include <QScrollArea>
#include <QStringList>

#include <optional>
#include <vector>

template <typename T> class QFutureWatcher;

namespace raster {

class GalleryCanvas;

class Gallery : public QScrollArea {
    Q_OBJECT
public:
    explicit Gallery(QWidget* parent = nullptr);
    ~Gallery() override;

    // Shows these files (full paths) and starts decoding their thumbnails;
    // the decoding of a former list is dropped.
    void setFiles(const QStringList& paths);
    const QStringList& files() const { return paths_; }
    // How many thumbnails have arrived, and one of them (null for a file that
    // cannot be read, or while it is still being decoded).
    int decodedCount() const;
    QImage thumbnail(int index) const;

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
    struct Decoded {
        QImage image; // null for a file that cannot be read
        bool failed = false;
    };
    static Decoded decode(const QString& path);
    void thumbnailArrived(int index);
    void dropDecoding();
    void layoutCanvas();
    int indexAt(QPoint canvasPosition) const;

    QStringList paths_;
    // Nothing while a file is being decoded: its cell shows a placeholder.
    std::vector<std::optional<QImage>> thumbnails_;
    QFutureWatcher<Decoded>* decoding_ = nullptr;
    bool failureShown_ = false;
    int chosen_ = -1;
    int perRow_ = 1;
    GalleryCanvas* canvas_ = nullptr;
};

} // namespace raster
