#pragma once
// A plate: the thumbnails of a list of drawings in cells of 120 x 140
// pixels, fetched in parallel and placed in list order as soon as every
// thumbnail before them has arrived, so the window answers throughout.

#include "registers/index/plate_layout.h"

#include <QScrollArea>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace registers {

class ImageFetcher;

struct PlateItem {
    std::string key; // drawing key: the thumbnail's file
    QString hint;
};

class PlateView : public QScrollArea {
    Q_OBJECT
public:
    PlateView(ImageFetcher& fetcher, QWidget* parent = nullptr);

    // Drops the plate shown (and the thumbnails still on their way) and
    // builds one of `items` in `columns` columns and `rows` rows.
    void build(std::vector<PlateItem> items, int columns, int rows);
    // The columns a plate of this view's width takes.
    int columnsForWidth() const;

    bool building() const { return placed_ < items_.size(); }
    std::size_t itemCount() const { return items_.size(); }
    // Thumbnails placed so far, in list order; null labels for failed ones.
    const std::vector<QLabel*>& cells() const { return cells_; }
    int scrollRange() const;

signals:
    void thumbnailClicked(int item);
    // Every thumbnail of the plate is placed (or left empty).
    void built();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrived(unsigned generation, std::size_t item, const QImage& image);
    void placeLeadingRun();

    ImageFetcher& fetcher_;
    QWidget* canvas_;
    unsigned generation_ = 0;
    std::vector<PlateItem> items_;
    std::vector<std::optional<QImage>> arrivals_;
    std::vector<QLabel*> cells_;
    std::size_t placed_ = 0;
    PlateLayout layout_{1};
    int rows_ = 0;
};

} // namespace registers
