/*
 * Builds the colour panel over a shared ColourPanelModel: front and back swatches, swap and
 * black-and-white buttons, three channel bars with number fields, a 256 by 256 green-blue field at
 * the current red, and an HSV palette picture. Each widget writes straight into the model and then
 * calls back. ColourPanel::changed then refreshes every view from the model and emits
 * coloursChanged. The model is therefore the only state: views keep no copies of the colours and
 * are repainted from the model.
 */
#include "raster/ui/panels/colour_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace raster {
namespace {

QColor qColourOf(common::Colour c) {
    // Unpacks the channels through the common colour accessors.
    return QColor(common::RedOf(c), common::GreenOf(c), common::BlueOf(c));
}

} // namespace

// A picture that reports presses and drags in its own pixels.
class ClickableImage : public QWidget {
public:
    // Painting and clicking come from callbacks, so the swatches and the palette share this one
    // class.
    ClickableImage(QSize size, std::function<void(QPainter&)> paint, std::function<void(QPoint)> pressed,
                   QWidget* parent)
        : QWidget(parent), paint_(std::move(paint)), pressed_(std::move(pressed)) {
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            pressed_(event->position().toPoint());
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // Moves report only while the left button is held, so dragging keeps picking. Qt keeps
        // sending moves from outside the widget during the drag, so receivers check the point.
        if (event->buttons() & Qt::LeftButton) {
            pressed_(event->position().toPoint());
        }
    }

private:
    std::function<void(QPainter&)> paint_;
    std::function<void(QPoint)> pressed_;
};

// A bar of one channel stretched over 150 pixels, with its slider button
// whose left position runs from 50 to 200 in the bar's row.
class ColourBar : public QWidget {
public:
    ColourBar(ColourPanelModel& model, Channel channel, std::function<void()> changed, QWidget* parent)
        : QWidget(parent), model_(model), channel_(channel), changed_(std::move(changed)) {
        // The extra 12 pixels past the slider maximum leave room for the button's right side. A
        // height of 22 holds the bar rows 2 to 13 and the button rows 12 to 20.
        setFixedSize(kSliderLeftMax + 12, 22);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int j = 0; j < 150; ++j) {
            // Each of the 150 one-pixel columns takes the model's colour for its position j out of
            // 150.
            painter.setPen(qColourOf(model_.barColour(channel_, j, 150)));
            painter.drawLine(kSliderLeftMin + j, 2, kSliderLeftMin + j, 13);
        }
        const int left = ChannelToSliderLeft(model_.channel(channel_));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::lightGray);
        // The button is 6 pixels wide and centred on its left position.
        painter.drawRect(left - 3, 12, 6, 8);
        static const char* names[] = {"R", "V", "B"};
        // The names are indexed by the channel's enum value, so channels 0, 1 and 2 are labelled
        // R, V and B.
        painter.drawText(QRect(0, 0, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, names[int(channel_)]);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const int x = int(event->position().x());
        const int button = ChannelToSliderLeft(model_.channel(channel_));
        // A press within 4 pixels of the button's centre starts a drag and leaves the model
        // unchanged.
        if (std::abs(x - button) <= 4) {
            dragging_ = true;
            return;
        }
        // A click on the bar moves the button 15 pixels toward it.
        if (const auto moved = BarClickLeft(button, x)) {
            // When BarClickLeft gives no position, the click changes nothing.
            model_.setChannel(channel_, SliderLeftToChannel(*moved));
            changed_();
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (dragging_) {
            // Clamping pins the channel at its end value while the pointer is beyond the bar.
            const int left = std::clamp(int(event->position().x()), kSliderLeftMin, kSliderLeftMax);
            model_.setChannel(channel_, SliderLeftToChannel(left));
            changed_();
        }
    }
    // A release ends the drag wherever it happens.
    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

private:
    ColourPanelModel& model_;
    Channel channel_;
    std::function<void()> changed_;
    bool dragging_ = false;
};

// The 256 x 256 field: (R, x, y) at column x, row y, with a white circle
// marking the current green and blue.
class ColourField : public QWidget {
public:
    ColourField(ColourPanelModel& model, std::function<void()> changed, QWidget* parent)
        : QWidget(parent), model_(model), changed_(std::move(changed)) {
        setObjectName("imPan");
        setFixedSize(256, 256);
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The field is rebuilt on each paint: red is fixed, green runs across and blue runs down.
        // With red at 100, pixel (30, 200) shows (100, 30, 200).
        QImage picture(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < 256; ++x) {
                row[x] = qRgb(model_.red(), x, y);
            }
        }
        QPainter painter(this);
        painter.drawImage(0, 0, picture);
        painter.setPen(Qt::white);
        painter.drawEllipse(QPoint(model_.green(), model_.blue()), 4, 4);
    }
    void mousePressEvent(QMouseEvent* event) override { take(event); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton) {
            take(event);
        }
    }

private:
    void take(QMouseEvent* event) {
        const QPoint p = event->position().toPoint();
        // The coordinates are clamped because drags past the field's edge give points outside 0 to
        // 255. Red is kept as it is.
        model_.setChannels(model_.red(), std::clamp(p.x(), 0, 255), std::clamp(p.y(), 0, 255));
        changed_();
    }
    ColourPanelModel& model_;
    std::function<void()> changed_;
};

ColourPanel::ColourPanel(ColourPanelModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("on_Ppalet");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Palettes", this));

    auto* swatches = new QHBoxLayout;
    const auto swatch = [this](EditedColour which, const char* name) {
        auto* image = new ClickableImage(
            QSize(24, 24),
            [this, which](QPainter& painter) {
                // Each swatch captures its own side and paints that colour. A red frame marks the
                // side the model reports as framed.
                const common::Colour c = which == EditedColour::Front ? model_.front() : model_.back();
                painter.fillRect(3, 3, 18, 18, qColourOf(c));
                painter.setPen(model_.framed() == which ? Qt::red : Qt::gray);
                painter.drawRect(0, 0, 23, 23);
            },
            [this, which](QPoint) {
                model_.chooseSwatch(which);
                changed();
            },
            this);
        image->setObjectName(name);
        return image;
    };
    frontSwatch_ = swatch(EditedColour::Front, "imgCL");
    backSwatch_ = swatch(EditedColour::Back, "imgLC");
    auto* swap = new QPushButton("⇄", this);
    swap->setObjectName("im_InvColor");
    swap->setToolTip("Échanger les couleurs");
    connect(swap, &QPushButton::clicked, this, [this] {
        model_.swapColours();
        changed();
    });
    auto* reset = new QPushButton("N/B", this);
    reset->setObjectName("im_BlaNoir");
    reset->setToolTip("Noir et blanc");
    connect(reset, &QPushButton::clicked, this, [this] {
        model_.resetColours();
        changed();
    });
    swatches->addWidget(frontSwatch_);
    swatches->addWidget(backSwatch_);
    swatches->addWidget(swap);
    swatches->addWidget(reset);
    swatches->addStretch();
    layout->addLayout(swatches);

    auto* grid = new QGridLayout;
    static const char* fieldNames[] = {"ed_Roug", "ed_Vert", "ed_Bleu"};
    for (int i = 0; i < 3; ++i) {
        // The loop index gives the channel, the field name and the grid row, so the bars, fields
        // and names line up in the same order.
        const Channel c = static_cast<Channel>(i);
        bars_[i] = new ColourBar(
            model_, c, [this] { changed(); }, this);
        fields_[i] = new QLineEdit(this);
        fields_[i]->setObjectName(fieldNames[i]);
        fields_[i]->setMaximumWidth(45);
        // A field reaches the model only when Return is pressed. refresh then rewrites the field
        // with the value the model stored.
        connect(fields_[i], &QLineEdit::returnPressed, this, [this, c] { setChannelFromField(c); });
        grid->addWidget(bars_[i], i, 0);
        grid->addWidget(fields_[i], i, 1);
    }
    layout->addLayout(grid);

    field_ = new ColourField(
        model_, [this] { changed(); }, this);
    layout->addWidget(field_);

    // The palette picture: hues across, from light to dark downwards.
    QImage palette(256, 64, QImage::Format_RGB32);
    // Rows 0 to 31 run at full value with saturation rising from 0 to 1, so row 0 is white. Rows
    // 32 to 63 run at full saturation with value falling. Row 48 has value 0.5, and row 63 has
    // value 1/32. The hue x / 256 never reaches 1.
    for (int y = 0; y < palette.height(); ++y) {
        for (int x = 0; x < palette.width(); ++x) {
            const double value = y < 32 ? 1.0 : 1.0 - (y - 32) / 32.0;
            const double saturation = y < 32 ? y / 31.0 : 1.0;
            palette.setPixelColor(x, y, QColor::fromHsvF(x / 256.0, saturation, value));
        }
    }
    // Both lambdas capture the same palette image, so a picked colour always equals the pixel
    // shown. The valid() check ignores drags beyond the picture.
    auto* palettePicture = new ClickableImage(
        palette.size(), [palette](QPainter& painter) { painter.drawImage(0, 0, palette); },
        [this, palette](QPoint p) {
            if (palette.valid(p)) {
                const QRgb c = palette.pixel(p);
                model_.setChannels(qRed(c), qGreen(c), qBlue(c));
                changed();
            }
        },
        this);
    palettePicture->setObjectName("imgCLS");
    palettePicture->setCursor(Qt::CrossCursor);
    layout->addWidget(palettePicture);
    layout->addStretch();
    // Fills the fields from the model before the panel is first shown.
    refresh();
}

void ColourPanel::setChannelFromField(Channel c) {
    // The fields are indexed by the channel's enum value.
    QLineEdit* field = fields_[static_cast<int>(c)];
    model_.setChannel(c, ClampByteText(field->text().toStdString()));
    changed();
}

void ColourPanel::changed() {
    // Every edit path ends here: refresh first, so the views already show the new colours when the
    // signal is emitted.
    refresh();
    emit coloursChanged();
}

void ColourPanel::refresh() {
    for (int i = 0; i < 3; ++i) {
        // setText does not emit returnPressed, so rewriting the fields does not loop back into
        // setChannelFromField.
        fields_[i]->setText(QString::number(model_.channel(static_cast<Channel>(i))));
        bars_[i]->update();
    }
    frontSwatch_->update();
    backSwatch_->update();
    field_->update();
}

} // namespace raster
