#pragma once
// The tile cutting page (tshDECO): its toolbar and lists, and the canvas with
// the rulers, the fitted preview, the guide lines and the rectangles. The
// geometry of the cut comes from raster/core/tile_cutting.h.

#include "raster/core/tile_cutting.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace raster {

// The area under the toolbar: rulers 15 pixels wide along the top and the
// left, and the panel with the preview. Coordinates are panel coordinates.
class CuttingCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRuler = 15;

    explicit CuttingCanvas(QWidget* parent = nullptr);

    void setPicture(const QImage& picture); // a null picture shows the blank placeholder
    const QImage& picture() const { return picture_; }
    const PreviewBox& preview() const { return preview_; }
    QSize panelSize() const;

    bool rectangleMode() const { return rectangleMode_; }
    void setRectangleMode(bool on);
    void setGrabDistance(int distance) { grab_ = distance; }
    void setLineColour(QColor colour);

    // Guide lines by their left (vertical) or top (horizontal) edge, in creation order.
    const std::vector<int>& verticalLines() const { return vertical_; }
    const std::vector<int>& horizontalLines() const { return horizontal_; }
    const std::vector<QRect>& rectangles() const { return rectangles_; }
    void addVerticalLine(int left) {
        vertical_.push_back(left);
        update();
    }
    void addHorizontalLine(int top) {
        horizontal_.push_back(top);
        update();
    }
    void addRectangle(QRect r) {
        rectangles_.push_back(r);
        update();
    }
    void clearLines();
    void clearRectangles();
    // Lines and rectangles deleted, then a grid of columns x rows over the preview.
    void drawGrid(int columns, int rows);

    // The tiles of the current mode, in cutting order.
    std::vector<QRect> tiles() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, Vertical, Horizontal, Rectangle };
    void refit();

    QImage picture_;
    PreviewBox preview_;
    bool rectangleMode_ = false;
    int grab_ = 12;
    QColor colour_{0, 255, 255};
    std::vector<int> vertical_;
    std::vector<int> horizontal_;
    std::vector<QRect> rectangles_;
    Drag drag_ = Drag::None;
    std::size_t dragIndex_ = 0;
};

class CuttingPage : public QWidget {
    Q_OBJECT
public:
    explicit CuttingPage(QWidget* parent = nullptr);

    CuttingCanvas* canvas() const { return canvas_; }
    QAction* command(const char* name) const;
    QCheckBox* useFolder() const { return ckdoss_; }
    QComboBox* columns() const { return cbcw_; }
    QComboBox* rows() const { return cbch_; }
    QLineEdit* startNumber() const { return edrgZ_; }
    // W, from the number width list.
    int numberWidth() const;
    // The start number (the field shows "1" when it held no number).
    int readStartNumber();
    // Both grid lists at "4" (and the grid drawn).
    void resetGrid();
    // The folder commands enabled with a folder chosen, "Découper" the other way round.
    void setFolderCommands(bool enabled);

signals:
    void closeRequested();
    void chooseFolderRequested();
    void loadRequested();
    void cutAndNextRequested();
    void cutAndStopRequested();
    void cutRequested();
    void previousRequested();
    void skipRequested();

private:
    CuttingCanvas* canvas_ = nullptr;
    QCheckBox* ckdoss_ = nullptr;
    QComboBox* cbcw_ = nullptr;
    QComboBox* cbch_ = nullptr;
    QComboBox* precision_ = nullptr;
    QComboBox* ckcZ_ = nullptr;
    QLineEdit* edrgZ_ = nullptr;
    QToolButton* shCoul_ = nullptr;
};

} // namespace raster
