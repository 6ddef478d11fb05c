/*
 * Builds the point alignment and placement controls in one zero-margin column: a wrapping title,
 * then one button for each alignment or spacing action in the order given, then a two-row grid of
 * the X and Y fields with their captions, then the apply button. A closing stretch keeps all of
 * them at the top. The panel gets its actions from outside and only puts buttons on them.
 * showPosition writes the selected point's coordinates back into the two fields.
 */
#include "editor/ui/panels/point_placement_panel.h"

#include "editor/ui/named_widgets.h"
#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {
namespace {

// Entries of the page's texts.
constexpr int kTitleEntry = 349;
constexpr int kXEntry = 350;
constexpr int kYEntry = 351;
constexpr int kFieldHintEntry = 352;

QString positionText(std::optional<double> value) {
    // The value is written with exactly two decimals, then trailing zeros are removed, along with
    // a point left bare. For example, 3.50 gives "3.5", 2.00 gives "2" and 100.00 gives "100". The
    // zeros of the whole part stay because the 'f' format always writes a point before them. No
    // value gives an empty field.
    return value ? QString::number(*value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")))
                 : QString();
}

} // namespace

PointPlacementPanel::PointPlacementPanel(const std::vector<QAction*>& arrangeActions, QAction* apply,
                                         QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("pnALE2"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = Named(new QLabel(QStringLiteral("Alignement et placement des points"), this), "tsxc_lbALE2",
                        kTitleEntry);
    title->setWordWrap(true);
    column->addWidget(title);
    for (QAction* arrange : arrangeActions) {
        column->addWidget(ActionButton(arrange, this));
    }
    auto* fields = new QGridLayout;
    x_ = Named(new QLineEdit(this), "tsxh_edPOSX", kFieldHintEntry);
    y_ = Named(new QLineEdit(this), "tsxh_edPOSY", kFieldHintEntry);
    fields->addWidget(Named(new QLabel(QStringLiteral("X :"), this), "tsxc_lbPOSX", kXEntry), 0, 0);
    fields->addWidget(x_, 0, 1);
    fields->addWidget(Named(new QLabel(QStringLiteral("Y :"), this), "tsxc_lbPOSY", kYEntry), 1, 0);
    fields->addWidget(y_, 1, 1);
    column->addLayout(fields);
    column->addWidget(ActionButton(apply, this));
    column->addStretch(1);
}

void PointPlacementPanel::showPosition(std::optional<double> x, std::optional<double> y) {
    x_->setText(positionText(x));
    y_->setText(positionText(y));
}

} // namespace editor
