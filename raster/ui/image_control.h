#pragma once
// The picture of a document window: the document's image stretched to the
// zoom without smoothing. Mouse events are handed on in control pixels.

#include "raster/core/selection_tool.h"

#include <QWidget>

#include <vector>

namespace raster {

class RasterDocument;

class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(RasterDocument& document, QWidget* parent = nullptr);

    // Resizes the control to the document's zoomed size.
    void applyZoom();

    // The selection's outline, drawn by inverting the display's pixels at
    // animation step `tick`; no points hides it.
    void setOutline(std::vector<QPoint> points, int tick);
    void setOutlineTick(int tick);
    int outlineTick() const { return tick_; }
    const std::vector<QPoint>& outline() const { return outline_; }
    // The rubber shape of a selection gesture in progress.
    void setRubber(RubberShape rubber);

signals:
    void pressed(QPoint controlPosition, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void moved(QPoint controlPosition, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void released(QPoint controlPosition, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void doubleClicked(QPoint controlPosition);
    // The wheel turned with Ctrl held: `delta` in eighths of a degree, away
    // from the user positive.
    void zoomWheel(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void paintOutline(QPainter& painter, const QRect& exposed) const;
    void paintRubber(QPainter& painter) const;

    RasterDocument& document_;
    std::vector<QPoint> outline_;
    int tick_ = 0;
    RubberShape rubber_;
};

} // namespace raster
