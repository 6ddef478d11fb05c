#pragma once
// The small colour widgets the chooser and the colouring page share: a
// palette slot, the 256 x 256 colour field with its cross, the checkerboard
// of colours to pick from, and the current colour's controls (swatch,
// three sliders, R/V/B fields, "Blocage curseurs").

#include "editor/core/colour/current_colour.h"

#include <QFrame>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QSlider;

namespace editor {

// A palette slot: left button picks its colour, right button stores the
// current colour in it.
class ColourSlot : public QFrame {
    Q_OBJECT
public:
    ColourSlot(int number, QWidget* parent);
    int number() const { return number_; }
    void setColour(std::int32_t colour);
    std::int32_t colour() const { return colour_; }

signals:
    void picked(int number);
    void storeAsked(int number);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int number_;
    std::int32_t colour_ = 0;
};

// The field: pixel (x, y) = (red, x, y); pressing and moving picks green and blue.
class ColourFieldView : public QWidget {
    Q_OBJECT
public:
    explicit ColourFieldView(QWidget* parent);
    void showColour(Rgb rgb);
    const QImage& field() const { return field_; }

signals:
    void pointed(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage field_;
    int red_ = -1;
    Rgb shown_;
};

// A picture of colours: the colour under the pointer is picked.
class ColourPicture : public QWidget {
    Q_OBJECT
public:
    explicit ColourPicture(QWidget* parent);
    const QImage& picture() const { return picture_; }

signals:
    void picked(std::int32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

// Swatch, sliders, fields and lock of the current colour. `suffix` ends the
// object names ("" on the colouring page, "2" in the chooser).
class ColourControls : public QWidget {
    Q_OBJECT
public:
    ColourControls(const QString& suffix, QWidget* parent);
    void showColour(Rgb rgb);
    bool locked() const;
    void setLocked(bool locked);
    QLineEdit* field(Component c) const { return fields_[static_cast<int>(c) - 1]; }
    QFrame* swatch() const { return swatch_; }

signals:
    void colourChanged(editor::Rgb rgb);
    void lockChanged(bool locked);
    void swatchClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Rgb rgb_;
    bool updating_ = false;
    QFrame* swatch_;
    std::array<QSlider*, 3> sliders_{};
    std::array<QLineEdit*, 3> fields_{};
    QCheckBox* lock_;
};

} // namespace editor
