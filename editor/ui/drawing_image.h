#pragma once
// The picture of a drawing window (imDV): shows the window's off-screen
// image, with the red selection rectangle over it while one is dragged, and
// passes its mouse and wheel input on as signals, for the tools to attach to.

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <optional>

class QImage;

namespace editor {

class DrawingImage : public QWidget {
    Q_OBJECT
public:
    DrawingImage(const QImage& picture, QWidget* parent);

    // The rectangle drawn in red over the picture (its corners on the
    // rectangle's edges); none when no selection is dragged.
    void setSelectionRectangle(std::optional<QRect> rectangle) { selection_ = rectangle; }
    // A picture shown in place of the drawing (the export preview); none: the drawing.
    void setOverlay(const QImage* overlay) {
        overlay_ = overlay;
        update();
    }

signals:
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseDoubleClicked(QMouseEvent* event);
    void wheelTurned(QWheelEvent* event);
    void resized(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QImage& picture_;
    std::optional<QRect> selection_;
    const QImage* overlay_ = nullptr;
};

} // namespace editor
