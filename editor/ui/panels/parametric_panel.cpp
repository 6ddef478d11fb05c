/*
 * Builds the parametric transform fields: a group box of five ticked lines (position, move,
 * dimensions, scale and rotation), each with one or two decimal fields. Two proportion boxes and
 * an apply button, bound to an action from the EditorContext, sit beside them. KeptRatio objects
 * link the width and height fields and the two scale fields, so that while their box is ticked,
 * typing in one field rewrites the other. reset puts the default texts back and reseeds those
 * ratios. fields reads only the ticked lines and fails as a whole if any ticked field does not
 * parse. The context's restricted signal enables or disables the group.
 */
#include "editor/ui/panels/parametric_panel.h"

#include "editor/ui/editor_context.h"
#include "editor/ui/named_widgets.h"

#include "common/key_filters.h"
#include "common/number_text.h"
#include "common/widgets/field_key_filter.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {
namespace {

// Language entries of the captions and hints.
constexpr int kPositionEntry = 97;
constexpr int kMoveEntry = 98;
constexpr int kDimensionsEntry = 99;
constexpr int kScaleEntry = 100;
constexpr int kRotationEntry = 101;
constexpr int kKeepProportionEntry = 102;
constexpr int kAngleHintEntry = 103;
constexpr int kTitleEntry = 106;

const QString kPositionText = QStringLiteral("0");
const QString kDimensionText = QStringLiteral("1");
const QString kScaleText = QStringLiteral("100");

constexpr int kFieldWidth = 52;

std::optional<double> valueOf(const QLineEdit* field) {
    // An empty result from ParseDecimal marks text that is not a number; callers then keep their
    // previous values.
    return common::ParseDecimal(field->text().toStdString());
}

// A computed value as the fields show it: at most two decimals, no trailing zeros.
QString numberText(double value) {
    // For example, 2.5 gives "2.50" and then "2.5", and 3 gives "3.00", "3." and then "3". 100
    // gives "100", because chopping zeros stops at the point. -0.001 rounds to "-0.00" and ends as
    // "-0", which is replaced by "0".
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith('0')) {
        text.chop(1);
    }
    if (text.endsWith('.')) {
        text.chop(1);
    }
    return text == QStringLiteral("-0") ? kPositionText : text;
}

} // namespace

// "conserver prop." for two fields: while its box is ticked, typing a value
// in one field sets the other so that other / typed keeps the ratio the two
// values had before. Texts that are no number, or zero, leave the other
// field alone and the ratio as it was.
class KeptRatio : public QObject {
public:
    KeptRatio(QLineEdit* a, QLineEdit* b, QCheckBox* keep, QObject* parent)
        : QObject(parent), a_(a), b_(b), keep_(keep) {
        takeValues();
        // Each field's handler passes its own remembered value first, so one edited body serves
        // both directions.
        connect(a, &QLineEdit::textEdited, this, [this] { edited(a_, b_, aBefore_, bBefore_); });
        connect(b, &QLineEdit::textEdited, this, [this] { edited(b_, a_, bBefore_, aBefore_); });
    }

    // The fields' texts were set by code: the ratio starts from them.
    void takeValues() {
        // A field that does not parse keeps its previous remembered value, which is 1 at the
        // start.
        aBefore_ = valueOf(a_).value_or(aBefore_);
        bBefore_ = valueOf(b_).value_or(bBefore_);
    }

private:
    void edited(QLineEdit* typed, QLineEdit* other, double& typedBefore, double& otherBefore) {
        const std::optional<double> value = valueOf(typed);
        // Zero or text that does not parse leaves both remembered values as they were, so the next
        // good edit still scales from the last good pair.
        if (!value || *value == 0) {
            return;
        }
        if (keep_->isChecked()) {
            // The computed value becomes the other field's new base and is written in numberText
            // form; setText does not emit textEdited, so the other field's handler does not run in
            // turn.
            otherBefore = KeptProportion(*value, typedBefore, otherBefore);
            other->setText(numberText(otherBefore));
        }
        // This is updated even while the box is unticked, so ticking it later keeps the ratio of
        // the values shown at that moment.
        typedBefore = *value;
    }

    QLineEdit* a_;
    QLineEdit* b_;
    QCheckBox* keep_;
    double aBefore_ = 1;
    double bBefore_ = 1;
};

ParametricPanel::ParametricPanel(EditorContext& context, QWidget* page) : QWidget(page) {
    setObjectName(QStringLiteral("pnTrParam"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* group = Named(new QGroupBox(this), "tsxc_gbTrParam", kTitleEntry);
    // Set before any line is built, because field() parents each new editor to fieldsArea_.
    fieldsArea_ = group;
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 4, 4, 4);

    const auto line = [&](int row, const char* boxName, int tag, const char* first, const char* second,
                          const char* firstLabel, const char* secondLabel) {
        Line made;
        made.ticked = Named(new QCheckBox(group), boxName, tag);
        grid->addWidget(made.ticked, row, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(firstLabel), group), row, 1);
        made.first = field(first);
        grid->addWidget(made.first, row, 2);
        // The rotation line passes nullptr, so it gets a single field and its second stays null.
        if (second != nullptr) {
            grid->addWidget(new QLabel(QString::fromUtf8(secondLabel), group), row, 3);
            made.second = field(second);
            grid->addWidget(made.second, row, 4);
        }
        return made;
    };
    position_ = line(0, "tsxc_ckTrPos", kPositionEntry, "edTrPosX", "edTrPosY", "X", "Y");
    move_ = line(1, "tsxc_ckTrDep", kMoveEntry, "edTrDepX", "edTrDepY", "X", "Y");
    dimensions_ = line(2, "tsxc_ckTrDim", kDimensionsEntry, "edTrDimL", "edTrDimH", "L", "H");
    keepDimensions_ = Named(new QCheckBox(group), "tsxc_ckTrPropDim", kKeepProportionEntry);
    grid->addWidget(keepDimensions_, 2, 5);
    scale_ = line(3, "tsxc_ckTrEch", kScaleEntry, "edTrEchX", "edTrEchY", "X", "Y");
    keepScale_ = Named(new QCheckBox(group), "tsxc_ckTrPropEch", kKeepProportionEntry);
    grid->addWidget(keepScale_, 3, 5);
    rotation_ = line(4, "tsxc_ckTrRot", kRotationEntry, "tsxh_edTrRot", nullptr, "°", nullptr);
    // Besides its line box's tag, the rotation field carries the angle hint number in its own tag.
    rotation_.first->setProperty("tag", kAngleHintEntry);
    column->addWidget(group);

    // "Appliquer" runs its action, enabled as Restrict says.
    auto* apply = Named(new QToolButton(this), "btTR20");
    apply->setDefaultAction(context.action(ActionId::unTR20));
    apply->setToolButtonStyle(Qt::ToolButtonTextOnly);
    column->addWidget(apply, 0, Qt::AlignRight);

    for (QLineEdit* typed : {position_.first, position_.second, move_.first, move_.second, dimensions_.first,
                             dimensions_.second, scale_.first, scale_.second, rotation_.first}) {
        // Each typed field gets the signed-decimal key filter and is registered with the context
        // through keepKeysIn.
        new common::FieldKeyFilter(typed, &common::SignedDecimalKeyFilter);
        context.keepKeysIn(typed);
    }
    // These are made before reset, because reset reseeds them through takeValues.
    dimensionsRatio_ = new KeptRatio(dimensions_.first, dimensions_.second, keepDimensions_, this);
    scaleRatio_ = new KeptRatio(scale_.first, scale_.second, keepScale_, this);
    reset();

    connect(&context, &EditorContext::restricted, this,
            [this](const RestrictState& state) { fieldsArea_->setEnabled(state.parametricFieldsEnabled); });
    // The panel puts itself first in the page's layout only when that layout is a QVBoxLayout;
    // otherwise it stays a child of page without being placed in any layout.
    if (auto* stack = qobject_cast<QVBoxLayout*>(page->layout())) {
        stack->insertWidget(0, this);
    }
}

QLineEdit* ParametricPanel::field(const char* name) {
    auto* edit = Named(new QLineEdit(fieldsArea_), name);
    edit->setFixedWidth(kFieldWidth);
    return edit;
}

void ParametricPanel::reset() {
    // Position, move and rotation start at 0, dimensions at 1 and scales at 100, and both
    // proportion boxes are ticked.
    for (QLineEdit* edit : {position_.first, position_.second, move_.first, move_.second, rotation_.first}) {
        edit->setText(kPositionText);
    }
    dimensions_.first->setText(kDimensionText);
    dimensions_.second->setText(kDimensionText);
    scale_.first->setText(kScaleText);
    scale_.second->setText(kScaleText);
    keepDimensions_->setChecked(true);
    keepScale_->setChecked(true);
    // setText does not fire textEdited, so without this reseed the ratios would keep their old
    // bases.
    dimensionsRatio_->takeValues();
    scaleRatio_->takeValues();
}

std::optional<ParametricFields> ParametricPanel::fields() const {
    ParametricFields fields;
    bool typedWell = true;
    // A ticked line reads its values; an unticked one keeps the defaults.
    const auto read = [&typedWell](const Line& line, bool& ticked, double& first, double* second) {
        // An unticked line only records that it is off, and its outputs keep whatever
        // ParametricFields holds by default.
        ticked = line.ticked->isChecked();
        if (!ticked) {
            return;
        }
        const std::optional<double> a = valueOf(line.first);
        // When there is no second field, b is set to an engaged 0, so only the first field's parse
        // decides.
        const std::optional<double> b = second != nullptr ? valueOf(line.second) : std::optional<double>(0);
        // One bad ticked line clears typedWell but the reading goes on, and the whole result is
        // then nullopt; for example, position ticked with an X that ParseDecimal rejects.
        if (!a || !b) {
            typedWell = false;
            return;
        }
        first = *a;
        if (second != nullptr) {
            *second = *b;
        }
    };
    read(position_, fields.position, fields.positionX, &fields.positionY);
    read(move_, fields.move, fields.moveX, &fields.moveY);
    read(dimensions_, fields.dimensions, fields.width, &fields.height);
    read(scale_, fields.scale, fields.scaleX, &fields.scaleY);
    read(rotation_, fields.rotation, fields.degrees, nullptr);
    if (!typedWell) {
        return std::nullopt;
    }
    return fields;
}

} // namespace editor
