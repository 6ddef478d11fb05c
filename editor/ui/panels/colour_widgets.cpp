/*
 * Implements the colour widgets. Slots and the picture report clicks as slot numbers or colour
 * values. A field view redraws its image for the red value and marks green and blue with a cross.
 * ColourControls mirrors one Rgb in three sliders and three fields; user edits go out as
 * colourChanged with the new Rgb from the colour field rules, while showColour brings every
 * display in line without emitting a colour. ColourControls keeps rgb_ as the colour last shown,
 * and its updating_ flag separates its own slider moves from the user's.
 */
#include "editor/ui/panels/colour_widgets.h"

#include "editor/core/colour/colour_field.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

namespace editor {

namespace {

// Side in pixels of each fixed-size square slot.
constexpr int kSlotSide = 16;
// The cursor of the slots and pictures that pick a colour (54).
const Qt::CursorShape kPickCursor = Qt::CrossCursor;

QColor qColourOf(std::int32_t colour) {
    const Rgb rgb = RgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void paintSwatch(QFrame* frame, std::int32_t colour) {
    // The border stays gray whatever the colour; name() gives the "#rrggbb" form the style sheet
    // needs.
    frame->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid gray;").arg(qColourOf(colour).name()));
}

} // namespace

ColourSlot::ColourSlot(int number, QWidget* parent) : QFrame(parent), number_(number) {
    setFixedSize(kSlotSide, kSlotSide);
    setCursor(kPickCursor);
    paintSwatch(this, colour_);
}

void ColourSlot::setColour(std::int32_t colour) {
    colour_ = colour;
    paintSwatch(this, colour);
}

void ColourSlot::mousePressEvent(QMouseEvent* event) {
    // Presses of any other button do nothing.
    if (event->button() == Qt::LeftButton) {
        emit picked(number_);
    } else if (event->button() == Qt::RightButton) {
        emit storeAsked(number_);
    }
}

ColourFieldView::ColourFieldView(QWidget* parent) : QWidget(parent) {
    setObjectName("Panneau2");
    // Fixed to kColourFieldSize on both sides; the coordinates of pointed are this widget's
    // pixels.
    setFixedSize(kColourFieldSize, kColourFieldSize);
    setCursor(kPickCursor);
    showColour({});
}

void ColourFieldView::showColour(Rgb rgb) {
    // The field is redrawn only when the red changes; the cross follows green and blue.
    if (rgb.red != red_) {
        DrawColourField(field_, rgb.red);
        red_ = rgb.red;
    }
    shown_ = rgb;
    update();
}

void ColourFieldView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, field_);
    // cen2: a small cross whose top-left is 4 pixels up and left of (green, blue).
    const FieldPoint c = FieldCrossPosition(shown_);
    // The pen contrasts with the colour: 200+150+50 = 400 gives black, and 100+100+100 = 300 gives
    // white.
    painter.setPen(shown_.red + shown_.green + shown_.blue > 384 ? Qt::black : Qt::white);
    // Two 9-pixel lines cross at (c.x+4, c.y+4).
    painter.drawLine(c.x, c.y + 4, c.x + 8, c.y + 4);
    painter.drawLine(c.x + 4, c.y, c.x + 4, c.y + 8);
}

void ColourFieldView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Emitted for a press of any button.
    emit pointed(p.x(), p.y());
}

void ColourFieldView::mouseMoveEvent(QMouseEvent* event) {
    // Dragging reports only while the left button is held; positions beyond the widget are passed
    // on without clamping.
    if (event->buttons() & Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        emit pointed(p.x(), p.y());
    }
}

ColourPicture::ColourPicture(QWidget* parent) : QWidget(parent) {
    // Squares of 8 pixels: hues across, lightness down, a grey row at the bottom.
    constexpr int kCell = 8, kColumns = 24, kRows = 8;
    // 24 columns and 9 rows of 8 pixels give a 192 by 72 image, the last row being the greys.
    picture_ = QImage(kColumns * kCell, (kRows + 1) * kCell, QImage::Format_RGB32);
    QPainter painter(&picture_);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            painter.fillRect(c * kCell, r * kCell, kCell, kCell,
                             QColor::fromHsl(c * 360 / kColumns, 255, 32 + r * 200 / (kRows - 1)));
        }
        // Grey goes from 0 in the first column to 255 in the last: column 23 gives 23*255/23 =
        // 255.
        const int grey = c * 255 / (kColumns - 1);
        painter.fillRect(c * kCell, kRows * kCell, kCell, kCell, QColor(grey, grey, grey));
    }
    setFixedSize(picture_.size());
    setCursor(kPickCursor);
}

void ColourPicture::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, picture_);
}

void ColourPicture::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Ignores presses outside the image.
    if (picture_.valid(p)) {
        const QRgb c = picture_.pixel(p);
        // ValueOf packs the pixel's components back into the colour value the rest of the panel
        // uses.
        emit picked(ValueOf({qRed(c), qGreen(c), qBlue(c)}));
    }
}

ColourControls::ColourControls(const QString& suffix, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    swatch_ = new QFrame(this);
    // `suffix` tells the two sets of controls apart by name: "shcoul2", "curR2" and "edR2" against
    // "shcoul", "curR" and "edR".
    swatch_->setObjectName("shcoul" + suffix);
    swatch_->setFixedSize(40, 40);
    swatch_->installEventFilter(this);
    grid->addWidget(swatch_, 0, 0, 3, 1);
    const char* letters[3] = {"R", "V", "B"};
    for (int i = 0; i < 3; ++i) {
        // Components are numbered 1 to 3 in R, V, B order; each field's "tag" keeps that number
        // for the return handler.
        const auto component = static_cast<Component>(i + 1);
        grid->addWidget(new QLabel(letters[i], this), i, 1);
        QSlider* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QStringLiteral("cur%1%2").arg(letters[i], suffix));
        slider->setRange(0, 255);
        slider->setFixedWidth(140);
        grid->addWidget(slider, i, 2);
        sliders_[i] = slider;
        QLineEdit* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("ed%1%2").arg(letters[i], suffix));
        field->setProperty("tag", i + 1);
        field->setFixedWidth(40);
        grid->addWidget(field, i, 3);
        fields_[i] = field;
        connect(slider, &QSlider::valueChanged, this, [this, component](int value) {
            // Skips the valueChanged raised by showColour's own setValue calls, so only the user's
            // moves emit colourChanged.
            if (updating_) {
                return;
            }
            // The move is passed as a change from the current component, together with the lock
            // state: going from red 100 to 120 gives a delta of 20.
            const Rgb next = DragSlider(rgb_, component, value - ComponentOf(rgb_, component), locked());
            showColour(next);
            emit colourChanged(next);
        });
        connect(field, &QLineEdit::returnPressed, this, [this, field] {
            const auto tag = static_cast<Component>(field->property("tag").toInt());
            // setText in showColour never raises returnPressed, so this handler needs no updating_
            // guard.
            const Rgb next =
                SetComponent(rgb_, tag, TypedComponentValue(field->text().toStdString()), locked());
            showColour(next);
            emit colourChanged(next);
        });
    }
    lock_ = new QCheckBox(QStringLiteral("Blocage curseurs"), this);
    lock_->setObjectName("tsxh_ckBloc" + suffix);
    // The tag is the language table entry for the box's text.
    lock_->setProperty("tag", 450);
    grid->addWidget(lock_, 3, 0, 1, 4);
    // Toggles are forwarded as lockChanged; setLocked suppresses them, so only the user's clicks
    // are reported.
    connect(lock_, &QCheckBox::toggled, this, &ColourControls::lockChanged);
    showColour({});
}

void ColourControls::showColour(Rgb rgb) {
    rgb_ = rgb;
    // The flag spans every setValue below, so the slider handlers ignore these moves; the swatch
    // is repainted after with the packed colour.
    updating_ = true;
    for (int i = 0; i < 3; ++i) {
        const int v = ComponentOf(rgb, static_cast<Component>(i + 1));
        sliders_[i]->setValue(v);
        fields_[i]->setText(QString::number(v));
    }
    updating_ = false;
    paintSwatch(swatch_, ValueOf(rgb));
}

bool ColourControls::locked() const {
    return lock_->isChecked();
}

void ColourControls::setLocked(bool locked) {
    // The blocker keeps this programmatic change from emitting toggled, and so lockChanged.
    const QSignalBlocker block(lock_);
    lock_->setChecked(locked);
}

bool ColourControls::eventFilter(QObject* watched, QEvent* event) {
    if (watched == swatch_ && event->type() == QEvent::MouseButtonPress) {
        emit swatchClicked();
        // Returning true consumes the press on the swatch, so it goes no further.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace editor
