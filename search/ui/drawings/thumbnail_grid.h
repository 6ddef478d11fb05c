#pragma once
// The thumbnails of one page of drawings found: cells of 95 x 110 on a grid
// of 101 x 114, as many columns as the area's width holds. The cells stand
// at once; each picture is fetched off the window thread and stretched into
// its cell when it arrives. A picture that cannot be fetched leaves its cell
// empty; every cell answers a click.

#include <QImage>
#include <QScrollArea>

#include <string>
#include <vector>

class QLabel;

namespace registers {
class ImageFetcher;
}

namespace squaero {

class ThumbnailGrid : public QScrollArea {
    Q_OBJECT
public:
    ThumbnailGrid(registers::ImageFetcher& fetcher, QWidget* parent = nullptr);

    // Drops the cells shown (and the pictures still on their way) and lays
    // out one cell per server path, in the columns of the area's width.
    void showThumbnails(const std::vector<std::string>& paths);
    void clear() { showThumbnails({}); }

    int columns() const { return columns_; }
    const std::vector<QLabel*>& cells() const { return cells_; }
    // Cells whose picture has arrived (failed ones included).
    std::size_t answered() const { return answered_; }
    // Whether the cell's picture arrived and could be read.
    bool hasPicture(std::size_t cell) const;

signals:
    void cellClicked(int cell);
    // Every picture of the page has been answered.
    void pageLoaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrived(unsigned generation, std::size_t cell, const QImage& image);

    registers::ImageFetcher& fetcher_;
    QWidget* canvas_;
    std::vector<QLabel*> cells_;
    unsigned generation_ = 0;
    int columns_ = 1;
    std::size_t answered_ = 0;
};

} // namespace squaero
