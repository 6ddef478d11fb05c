#pragma once
// The view of the drawing: a picture of the view's size, redrawn by the
// window whenever the view is resized while a drawing is shown.

#include <QImage>
#include <QWidget>

namespace viewer {

class DrawingView : public QWidget {
    Q_OBJECT
public:
    explicit DrawingView(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    void setPicture(QImage picture);

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
};

} // namespace viewer
