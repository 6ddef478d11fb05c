#pragma once
// One open image: its pixels, selection mask, snapshot, zoom, modified flag
// and undo history. The document window shows it; the tools change it.

#include "raster/core/history_files.h"
#include "raster/core/pixel_mask.h"
#include "raster/core/zoom.h"

#include <QImage>

#include <filesystem>
#include <string>

namespace raster {

class RasterDocument {
public:
    // `image` is made RGB32; the selection is cleared and the first history
    // state is saved (c = m = 1).
    RasterDocument(std::filesystem::path path, QImage image, HistoryFiles history);
    ~RasterDocument();
    RasterDocument(const RasterDocument&) = delete;
    RasterDocument& operator=(const RasterDocument&) = delete;

    // A white W x H image.
    static QImage BlankImage(int width, int height);

    const std::filesystem::path& path() const { return path_; }
    // The file name part of the path ("lion.bmp", "Sans titre 2").
    std::string fileName() const;
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    PixelMask& selection() { return selection_; }
    const PixelMask& selection() const { return selection_; }
    PixelMask& selectionBackup() { return selectionBackup_; }
    // True while a non-empty selection is outlined on screen.
    bool selectionShown() const { return selectionShown_; }
    void setSelectionShown(bool shown) { selectionShown_ = shown; }
    // Clears the selection and its backup, and hides it.
    void dropSelection();

    void takeSnapshot() { snapshot_ = image_.copy(); }
    const QImage& snapshot() const { return snapshot_; }

    int zoomLevel() const { return zoomLevel_; }
    void setZoomLevel(int level);

    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    HistoryFiles& history() { return history_; }
    const HistoryFiles& history() const { return history_; }
    // Saves the image as the next history state.
    bool saveHistoryState() { return history_.saveState(image_); }
    // Steps back or forward and reads that state into the image; false when
    // the state cannot be read (the image is then unchanged).
    bool undo();
    bool redo();

    // Replaces the pixels by a picture of another size (cropping): the
    // selection is rebuilt at the new size and the history restarts.
    void replaceImage(QImage image);

private:
    bool adopt(std::optional<QImage> state);

    std::filesystem::path path_;
    QImage image_;
    QImage snapshot_;
    PixelMask selection_;
    PixelMask selectionBackup_;
    bool selectionShown_ = false;
    int zoomLevel_ = kZoomLevelStart;
    bool modified_ = false;
    HistoryFiles history_;
};

} // namespace raster
