#pragma once
// The picture of a drawing window (imDV): shows the window's off-screen
// image with what is drawn over it while it lasts (the red selection
// rectangle being dragged, the free transformation's frame), and passes its
// mouse and wheel input on as signals, for the tools to attach to.

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QImage;
class QPainter;

namespace editor {

class DrawingImage : public QWidget {
    Q_OBJECT
public:
    DrawingImage(const QImage& picture, QWidget* parent);

    // Painting over the picture (screen pixels, no antialiasing), one overlay
    // per owner, in the order they were set; an empty overlay removes the
    // owner's. The picture is repainted.
    using Overlay = std::function<void(QPainter& painter)>;
    void setOverlay(const void* owner, Overlay overlay);
    // A picture shown in place of the drawing (the export preview); none: the drawing.
    void showInstead(const QImage* replacement) {
        replacement_ = replacement;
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
    std::vector<std::pair<const void*, Overlay>> overlays_;
    const QImage* replacement_ = nullptr;
};

} // namespace editor
