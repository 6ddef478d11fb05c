/*
 * Builds one semé row as fixed-size children placed at absolute positions in a 266 x 23 frame, on
 * top of a background widget whose colour shows whether the row is chosen. The constructor fills
 * the fields from a Seme, and record() turns the fields plus the hidden motif and extra text back
 * into a Seme. Ticking the choice box repaints the row and emits choiceClicked with the row index.
 * Enter in a step field, or a spin step, emits stepsEntered; a spin step first normalises the
 * field through readStep and then clamps the new value.
 */
#include "editor/ui/panels/seme_row.h"

#include "editor/core/semes/seme_layout.h"
#include "editor/core/semes/seme_steps.h"
#include "editor/ui/named_widgets.h"
#include "editor/ui/spin_buttons.h"

#include "common/cp1252.h"
#include "common/key_filters.h"
#include "common/widgets/enter_key.h"
#include "common/widgets/field_key_filter.h"
#include "render/bezier_draw.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace editor {
namespace {

constexpr int kRowWidth = 266;
constexpr int kRowHeight = 23;
constexpr std::int32_t kRowColour = 16250871;
constexpr std::int32_t kChosenColour = 15396584;
constexpr std::int32_t kNameColour = 255; // red
constexpr std::int32_t kWhite = 16777215;

// The step fields: digits, backspace and Enter; "." and "," enter the
// decimal point, which the step rounds away.
char StepKey(char key) {
    return key == ',' ? '.' : common::NumberFieldKey(key, true, 0);
}

template <typename W> W* placed(W* widget, const char* name, int tag, QRect at) {
    // Names the widget and sets its geometry in row coordinates. The widget keeps its own type, so
    // callers need no cast.
    Named(widget, name, tag)->setGeometry(at);
    return widget;
}

void paint(QWidget* widget, std::int32_t colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, render::ToQColor(colour));
    widget->setPalette(p);
    // A plain QWidget fills its Window colour only when autoFillBackground is on; without it the
    // colour set here would not show.
    widget->setAutoFillBackground(true);
}

} // namespace

SemeRowWidget::SemeRowWidget(int index, const Seme& seme, QWidget* parent)
    : QFrame(parent), index_(index), motif_(seme.motif), extra_(seme.extra) {
    // The object name counts from 1, while the "tag" property keeps the 0-based index: row 0 is
    // named sem1 and has tag 0.
    setObjectName(QStringLiteral("sem%1").arg(index + 1));
    setProperty("tag", index);
    setFixedSize(kRowWidth, kRowHeight);
    paint(this, kRowColour);
    QFont arial(QStringLiteral("Arial"));
    setFont(arial);

    // Created first, so every later child is stacked above it. It covers the whole row and carries
    // the chosen or white colour.
    background_ = placed(new QWidget(this), "im", 0, {0, 0, kRowWidth, kRowHeight});
    paint(background_, kWhite);
    choice_ = placed(new QCheckBox(this), "tsxh_choix", 492, {4, 2, 15, 20});
    name_ = placed(new QLineEdit(QString::fromStdString(common::Cp1252ToUtf8(seme.name)), this), "edN", 0,
                   {20, 2, 137, 20});
    name_->setFrame(false);
    QFont bold = arial;
    bold.setBold(true);
    name_->setFont(bold);
    QPalette red = name_->palette();
    red.setColor(QPalette::Text, render::ToQColor(kNameColour));
    name_->setPalette(red);
    staggered_ = placed(new QCheckBox(this), "tsxh_quin", 493, {158, 2, 15, 18});
    // Only the value 1 ticks the box; any other stored value shows it unticked.
    staggered_->setChecked(seme.staggered == 1);
    stepX_ = placed(new QLineEdit(QString::number(seme.stepX), this), "tsxh_edL", 494, {174, 0, 30, 23});
    spinX_ = new SpinButtons(QStringLiteral("upL"), this);
    spinX_->move(204, 0);
    stepY_ = placed(new QLineEdit(QString::number(seme.stepY), this), "tsxh_edH", 495, {220, 0, 30, 23});
    spinY_ = new SpinButtons(QStringLiteral("upH"), this);
    spinY_->move(250, 0);
    // Both step fields share the key filter and the Enter handler, and the handler reports this
    // row's index.
    for (QLineEdit* field : {stepX_, stepY_}) {
        new common::FieldKeyFilter(field, &StepKey);
        common::RunOnEnterKey(field, [this] { emit stepsEntered(index_); });
    }
    connect(choice_, &QCheckBox::clicked, this, [this](bool checked) {
        paintChosen(checked);
        emit choiceClicked(index_, checked);
    });
    for (const auto& [buttons, field] : {std::pair{spinX_, stepX_}, std::pair{spinY_, stepY_}}) {
        // The field pointer is copied into each lambda, so each pair of spin buttons steps its own
        // field.
        connect(buttons, &SpinButtons::stepped, this, [this, field = field](bool up) { spin(field, up); });
    }
    setSelected(false);
}

Seme SemeRowWidget::record() const {
    Seme seme;
    // A name the code page cannot hold becomes empty. The separator is removed so the formatted
    // line keeps its field layout.
    std::string name = common::Utf8ToCp1252(name_->text().toStdString()).value_or(std::string());
    std::erase(name, kSemeSeparator);
    seme.name = std::move(name);
    seme.extra = extra_;
    seme.staggered = staggered_->isChecked() ? 1 : 0;
    // A field that holds no valid step gives kLeastSemeStep here. Unlike readStep, this does not
    // fall back to the last kept value and does not rewrite the field.
    seme.stepX = TypedSemeStep(stepX_->text().toStdString()).value_or(kLeastSemeStep);
    seme.stepY = TypedSemeStep(stepY_->text().toStdString()).value_or(kLeastSemeStep);
    seme.motif = motif_;
    return seme;
}

void SemeRowWidget::setSelected(bool selected) {
    // The blocker stops toggled and stateChanged from reaching listeners while code sets the tick.
    // setChecked never emits clicked, so choiceClicked stays silent.
    const QSignalBlocker quiet(choice_);
    choice_->setChecked(selected);
    stepX_->setEnabled(selected);
    stepY_->setEnabled(selected);
    spinX_->setEnabled(selected);
    spinY_->setEnabled(selected);
    paintChosen(selected);
}

void SemeRowWidget::paintChosen(bool chosen) {
    paint(background_, chosen ? kChosenColour : kWhite);
}

int SemeRowWidget::readStep(QLineEdit* field) {
    static const char* kLast = "lastStep";
    const std::optional<int> typed = TypedSemeStep(field->text().toStdString());
    const int step =
        typed.value_or(field->property(kLast).isValid() ? field->property(kLast).toInt() : kLeastSemeStep);
    // Storing the result makes the next unreadable text fall back to this value, and rewriting the
    // text shows the step as kept.
    field->setProperty(kLast, step);
    field->setText(QString::number(step));
    return step;
}

void SemeRowWidget::spin(QLineEdit* field, bool up) {
    const int step = readStep(field);
    // The new value is clamped to the range kLeastSemeStep to kMostSemeStep, so stepping down from
    // kLeastSemeStep leaves the value there. stepsEntered is emitted even when the clamp left the
    // value unchanged.
    field->setText(QString::number(std::clamp(step + (up ? 1 : -1), kLeastSemeStep, kMostSemeStep)));
    emit stepsEntered(index_);
}

} // namespace editor
