#pragma once
// The picture of a drawing window (imDV): shows the window's off-screen
// image and passes its mouse and wheel input on as signals, for the tools to
// attach to.

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

class QImage;

namespace editor {

class DrawingImage : public QWidget {
    Q_OBJECT
public:
    DrawingImage(const QImage& picture, QWidget* parent);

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
};

} // namespace editor
