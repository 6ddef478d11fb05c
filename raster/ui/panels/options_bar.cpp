/*
 * Builds a stack of option strips, one per OptionsPage. Each strip is a horizontal row made by
 * page() and added to the stack in construction order. pages_ maps each page id to its widget, so
 * showPage and currentPage can switch strips and report which is shown. Each strip wires its own
 * controls: unit lists convert the size text, arrow buttons step the widths, and each tolerance
 * slider and field mirror each other. Only createRequested is signalled; callers read everything
 * else through the accessors.
 */
#include "raster/ui/panels/options_bar.h"

#include "common/widgets/field_key_filter.h"
#include "raster/core/colour_panel_model.h"
#include "raster/core/new_image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace raster {
namespace {

QLabel* label(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

} // namespace

int ToleranceControls::value() const {
    // Zero when no slider was built, as in a default ToleranceControls.
    return slider ? slider->value() : 0;
}

OptionsBar::OptionsBar(QWidget* parent) : QStackedWidget(parent) {
    setObjectName("pcOptions");
    setFixedHeight(40);
    pages_[OptionsPage::Empty] = page("on_Ovide");
    pages_[OptionsPage::NewImage] = newImagePage();
    pages_[OptionsPage::PencilWidth] = widthPage("on_OepaC", "épaisseur du crayon :", penC_, "penC");
    pages_[OptionsPage::LineWidth] = widthPage("on_OepaT", "épaisseur du trait :", penT_, "penT");
    pages_[OptionsPage::EraserWidth] = widthPage("on_OepaG", "épaisseur de la gomme :", penG_, "penG");
    {
        QWidget* p = page("on_OselD");
        auto* numbers = cbNPix_ = new QComboBox(p);
        numbers->setObjectName("cbNPix");
        numbers->setToolTip("Maximum de 50");
        // Twenty presets, 1 to 20. The list is editable so other counts can be typed.
        for (int i = 1; i <= 20; ++i) {
            numbers->addItem(QString::number(i));
        }
        numbers->setEditable(true);
        p->layout()->addWidget(label("Nombre de pixels :", p));
        p->layout()->addWidget(numbers);
        // The stretch pushes the label and list to the left. The cast holds because page() always
        // installs a QHBoxLayout.
        static_cast<QHBoxLayout*>(p->layout())->addStretch();
        pages_[OptionsPage::SelectionPixels] = p;
    }
    pages_[OptionsPage::Brightness] = sliderPage("on_OLumi", "tckLumi", "Luminosité", tckLumi_, labLumi_);
    pages_[OptionsPage::Contrast] = sliderPage("on_OCont", "tckCont", "Contraste", tckCont_, labCont_);
    pages_[OptionsPage::WandTolerance] =
        tolerancePage("on_OselB", "Tolérance sélection :", wand_, "tkTolSel", "edTolSel", "ckBaguetteTIM");
    pages_[OptionsPage::PotTolerance] = tolerancePage("on_Opotp", "Tolérance pot de peinture :", pot_,
                                                      "tkTolPot", "edTolPot", "ckPotpeintTIM");
    // The bar opens on the empty strip.
    showPage(OptionsPage::Empty);
}

QWidget* OptionsBar::page(const char* name) {
    auto* p = new QWidget(this);
    p->setObjectName(name);
    auto* layout = new QHBoxLayout(p);
    layout->setContentsMargins(6, 2, 6, 2);
    // Each builder gets its page already in the stack, so pages_ only records it.
    addWidget(p);
    return p;
}

QWidget* OptionsBar::newImagePage() {
    QWidget* p = page("on_Onew");
    auto* layout = static_cast<QHBoxLayout*>(p->layout());
    // Capturing by reference is sound because the lambda runs only inside newImagePage. It creates
    // the field and its unit list, but the caller adds them to the layout.
    const auto sizeField = [&](const char* name, const char* text, QLineEdit*& field, QComboBox*& units,
                               const char* unitsName) {
        field = new QLineEdit(text, p);
        field->setObjectName(name);
        field->setMaximumWidth(70);
        new common::FieldKeyFilter(field, NewImageKeyFilter);
        units = new QComboBox(p);
        units->setObjectName(unitsName);
        units->addItems({"pixels", "millimètres"});
        connect(units, &QComboBox::currentIndexChanged, field, [field](int index) {
            // The list has exactly two units, and currentIndexChanged fires only on a real change,
            // so the former unit is always the other one. For example, picking index 1 converts
            // the text from pixels to millimetres.
            const LengthUnit to = index == 1 ? LengthUnit::Millimetres : LengthUnit::Pixels;
            const LengthUnit from =
                to == LengthUnit::Millimetres ? LengthUnit::Pixels : LengthUnit::Millimetres;
            field->setText(QString::fromStdString(ConvertLengthText(field->text().toStdString(), from, to)));
        });
        // Enter in either size field acts like the create button.
        connect(field, &QLineEdit::returnPressed, this, &OptionsBar::createRequested);
    };
    layout->addWidget(label("Largeur :", p));
    // Defaults are 500 by 600 in pixels.
    sizeField("edL", "500", edL_, cbL_, "cbL");
    layout->addWidget(edL_);
    layout->addWidget(cbL_);
    layout->addWidget(label("Hauteur :", p));
    sizeField("edH", "600", edH_, cbH_, "cbH");
    layout->addWidget(edH_);
    layout->addWidget(cbH_);
    bt206_ = new QPushButton("Créer le fichier", p);
    bt206_->setObjectName("bt206");
    connect(bt206_, &QPushButton::clicked, this, &OptionsBar::createRequested);
    layout->addWidget(bt206_);
    layout->addStretch();
    return p;
}

QWidget* OptionsBar::widthPage(const char* name, const char* text, QLineEdit*& field, const char* fieldName) {
    QWidget* p = page(name);
    auto* layout = static_cast<QHBoxLayout*>(p->layout());
    layout->addWidget(label(text, p));
    field = new QLineEdit("1", p);
    field->setObjectName(fieldName);
    field->setMaximumWidth(50);
    layout->addWidget(field);
    // The up-down buttons step the number within 0..100.
    QLineEdit* target = field;
    for (int step : {1, -1}) {
        auto* button = new QToolButton(p);
        button->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        // Holding an arrow repeats its click.
        button->setAutoRepeat(true);
        connect(button, &QToolButton::clicked, target, [target, step] {
            bool ok = false;
            const int value = target->text().toInt(&ok);
            // A number steps by one within 0..100, so "100" with up stays 100 and "0" with down
            // stays 0. Text that is not a number resets to 1, whichever arrow was pressed.
            target->setText(QString::number(std::clamp(ok ? value + step : 1, 0, 100)));
        });
        layout->addWidget(button);
    }
    layout->addStretch();
    return p;
}

QWidget* OptionsBar::tolerancePage(const char* name, const char* text, ToleranceControls& controls,
                                   const char* sliderName, const char* fieldName, const char* boxName) {
    QWidget* p = page(name);
    auto* layout = static_cast<QHBoxLayout*>(p->layout());
    layout->addWidget(label(text, p));
    controls.slider = new QSlider(Qt::Horizontal, p);
    controls.slider->setObjectName(sliderName);
    controls.slider->setRange(0, 255);
    controls.slider->setFixedWidth(200);
    controls.field = new QLineEdit("0", p);
    controls.field->setObjectName(fieldName);
    controls.field->setMaximumWidth(50);
    // Nothing here reacts to the check box; it is only read through the accessors.
    controls.wholeImage = new QCheckBox("appliquer à toute l'image ou à toute la sélection", p);
    controls.wholeImage->setObjectName(boxName);
    QSlider* slider = controls.slider;
    QLineEdit* field = controls.field;
    // Every slider move, including one caused by the field below, rewrites the field.
    connect(slider, &QSlider::valueChanged, field, [field](int v) { field->setText(QString::number(v)); });
    // Once editing ends, the text is brought into range by ClampByteText, written back and pushed
    // to the slider. The slider's echo writes the same text, and setText does not fire
    // editingFinished again.
    const auto typed = [slider, field] {
        const int v = ClampByteText(field->text().toStdString());
        field->setText(QString::number(v));
        slider->setValue(v);
    };
    connect(field, &QLineEdit::editingFinished, field, typed);
    layout->addWidget(slider);
    layout->addWidget(field);
    layout->addWidget(controls.wholeImage);
    layout->addStretch();
    return p;
}

QWidget* OptionsBar::sliderPage(const char* name, const char* sliderName, const char* text, QSlider*& slider,
                                QLabel*& value) {
    QWidget* p = page(name);
    auto* layout = static_cast<QHBoxLayout*>(p->layout());
    layout->addWidget(label(text, p));
    slider = new QSlider(Qt::Horizontal, p);
    slider->setObjectName(sliderName);
    // The range -200..200 with a tick every 20 gives 21 ticks, the middle one at 0, which the
    // label's starting "0" matches.
    slider->setRange(-200, 200);
    slider->setTickInterval(20);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setFixedWidth(300);
    layout->addWidget(slider);
    value = label("0", p);
    layout->addWidget(value);
    layout->addStretch();
    return p;
}

void OptionsBar::showPage(OptionsPage which) {
    // map::at throws std::out_of_range for a page id the constructor did not put into pages_.
    setCurrentWidget(pages_.at(which));
}

OptionsPage OptionsBar::currentPage() const {
    // Searches back from the shown widget; Empty is returned when none matches.
    for (const auto& [which, widget] : pages_) {
        if (widget == currentWidget()) {
            return which;
        }
    }
    return OptionsPage::Empty;
}

} // namespace raster
