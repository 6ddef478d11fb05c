#pragma once
// The picture of a document window: the document's image stretched to the
// zoom without smoothing. Mouse events are handed on in control pixels.

#include <QWidget>

namespace raster {

class RasterDocument;

class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(RasterDocument& document, QWidget* parent = nullptr);

    // Resizes the control to the document's zoomed size.
    void applyZoom();

signals:
    void pressed(QPoint controlPosition, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void moved(QPoint controlPosition, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void released(QPoint controlPosition, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    RasterDocument& document_;
};

} // namespace raster
