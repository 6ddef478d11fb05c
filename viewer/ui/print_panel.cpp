/*
 * Builds the print panel. A grid holds the rendered size (read-only), the output size, the
 * percentage and the four margins. Below it come the centring and full-page boxes, the orientation
 * group, the screen/printer ratio field and the print button. Every control is a public member
 * that the window reads when printing. The window also ties the size, percentage and list fields
 * together. The constructor ends by giving each editable numeric field a key filter and a leaving
 * rule for its kind.
 */
#include "viewer/ui/print_panel.h"

#include "common/output_size_fields.h"
#include "common/widgets/field_key_filter.h"
#include "common/widgets/leaving_rule.h"
#include "viewer/ui/panel_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace viewer {

using common::BindLeavingRule;
using common::FieldKind;
using common::PercentFieldKey;
using common::PrintPercentages;
using common::SizeFieldKey;

PrintPanel::PrintPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnIMPR"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* grid = new QGridLayout;
    // row only moves on inside the addWidget of the last control on a grid line, so a label and
    // its field share one row.
    int row = 0;
    grid->addWidget(MakeLabel(this, "tsxc_lb05", 7, QStringLiteral(" Tailles (pixels)  ")), row++, 0, 1, 4);
    grid->addWidget(MakeLabel(this, "tsxc_lb07", 12, QStringLiteral("Largeur :")), row, 0);
    // The rendered width and height are read-only because the window fills them from the opened
    // picture.
    edImpTL = MakeEdit(this, "edImpTL", {}, true);
    grid->addWidget(edImpTL, row, 1);
    grid->addWidget(MakeLabel(this, "tsxc_lb08", 13, QStringLiteral("Hauteur :")), row, 2);
    edImpTH = MakeEdit(this, "edImpTH", {}, true);
    grid->addWidget(edImpTH, row++, 3);
    grid->addWidget(MakeLabel(this, "tsxc_lb06", 17, QStringLiteral("Sortie :")), row++, 0, 1, 4);
    grid->addWidget(MakeLabel(this, "tsxc_lb09", 12, QStringLiteral("Largeur :")), row, 0);
    edImpSL = MakeEdit(this, "edImpSL");
    grid->addWidget(edImpSL, row, 1);
    grid->addWidget(MakeLabel(this, "tsxc_lb10", 13, QStringLiteral("Hauteur :")), row, 2);
    edImpSH = MakeEdit(this, "edImpSH");
    grid->addWidget(edImpSH, row++, 3);
    grid->addWidget(MakeLabel(this, "tsxc_lb11", 16, QStringLiteral("en pourcentage :")), row, 0, 1, 2);
    // Each item's data is the percentage itself. The window reads it with currentData when it
    // recomputes sizes.
    cbImpPC = new QComboBox(this);
    cbImpPC->setObjectName(QStringLiteral("cbImpPC"));
    for (int p : PrintPercentages()) {
        cbImpPC->addItem(QString::number(p), p);
    }
    // Starts on the 100 item. If PrintPercentages held no 100, findData would give -1 and the list
    // would show no selection.
    cbImpPC->setCurrentIndex(cbImpPC->findData(100));
    grid->addWidget(cbImpPC, row, 2);
    // The free percentage field starts at 100, matching the list's starting choice.
    edImpPC = MakeEdit(this, "edImpPC", QStringLiteral("100"));
    grid->addWidget(edImpPC, row++, 3);

    grid->addWidget(MakeLabel(this, "tsxc_lb12", 18, QStringLiteral("Marges :")), row++, 0, 1, 4);
    grid->addWidget(MakeLabel(this, "tsxc_lb13", 21, QStringLiteral("Haut :")), row, 0);
    // All four margins start at 150. The window reads them as whole numbers when printing.
    edImpMH = MakeEdit(this, "edImpMH", QStringLiteral("150"));
    grid->addWidget(edImpMH, row, 1);
    grid->addWidget(MakeLabel(this, "tsxc_lb15", 22, QStringLiteral("Bas :")), row, 2);
    edImpMB = MakeEdit(this, "edImpMB", QStringLiteral("150"));
    grid->addWidget(edImpMB, row++, 3);
    grid->addWidget(MakeLabel(this, "tsxc_lb14", 19, QStringLiteral("Gauche :")), row, 0);
    edImpMG = MakeEdit(this, "edImpMG", QStringLiteral("150"));
    grid->addWidget(edImpMG, row, 1);
    grid->addWidget(MakeLabel(this, "tsxc_lb16", 20, QStringLiteral("Droite :")), row, 2);
    edImpMD = MakeEdit(this, "edImpMD", QStringLiteral("150"));
    grid->addWidget(edImpMD, row++, 3);
    layout->addLayout(grid);

    ckCenH = new QCheckBox(QStringLiteral("centrage H"), this);
    SetNameAndTag(ckCenH, "tsxc_ckCenH", 23);
    ckCenV = new QCheckBox(QStringLiteral("centrage V"), this);
    SetNameAndTag(ckCenV, "tsxc_ckCenV", 24);
    ckPP = new QCheckBox(QStringLiteral("impression pleine page"), this);
    SetNameAndTag(ckPP, "tsxc_ckPP", 25);
    layout->addWidget(ckCenH);
    layout->addWidget(ckCenV);
    layout->addWidget(ckPP);

    rgOri = new QGroupBox(QStringLiteral("Orientation"), this);
    SetNameAndTag(rgOri, "tsxc_rgOri", 11);
    auto* orientation = new QVBoxLayout(rgOri);
    // The two buttons share the group box as parent, so Qt keeps them mutually exclusive. The
    // window reads only landscape to choose the orientation.
    portrait = new QRadioButton(QStringLiteral("Portrait"), rgOri);
    portrait->setObjectName(QStringLiteral("rbPortrait"));
    landscape = new QRadioButton(QStringLiteral("Paysage"), rgOri);
    landscape->setObjectName(QStringLiteral("rbPaysage"));
    // Portrait is checked so that one orientation is always set before the first print.
    portrait->setChecked(true);
    orientation->addWidget(portrait);
    orientation->addWidget(landscape);
    layout->addWidget(rgOri);

    auto* ratio = new QGridLayout;
    auto* ratioLabel = MakeLabel(this, "lb61", 34, QStringLiteral("Rapport (dpi) Ecran / Imprimante"));
    ratioLabel->setWordWrap(true);
    ratio->addWidget(ratioLabel, 0, 0);
    // The ratio starts at 3. The window reads it as a whole number and prints nothing if it is not
    // one.
    edCM = MakeEdit(this, "edCM", QStringLiteral("3"));
    ratio->addWidget(edCM, 0, 1);
    layout->addLayout(ratio);

    btImp = new QPushButton(QStringLiteral("Imprimer"), this);
    SetNameAndTag(btImp, "tsxc_btImp", 15);
    layout->addWidget(btImp);
    layout->addStretch(1);

    // Output width and height accept only size keys and apply the output-size rule when focus
    // leaves. The read-only rendered sizes get no filter.
    for (QLineEdit* e : {edImpSL, edImpSH}) {
        new common::FieldKeyFilter(e, SizeFieldKey);
        BindLeavingRule(e, FieldKind::OutputSize);
    }
    // The four margins use the same size key filter but their own margin rule.
    for (QLineEdit* e : {edImpMH, edImpMG, edImpMB, edImpMD}) {
        new common::FieldKeyFilter(e, SizeFieldKey);
        BindLeavingRule(e, FieldKind::Margin);
    }
    // The percentage field and the ratio field share the percent key filter and the percent rule.
    for (QLineEdit* e : {edImpPC, edCM}) {
        new common::FieldKeyFilter(e, PercentFieldKey);
        BindLeavingRule(e, FieldKind::Percent);
    }
}

} // namespace viewer
