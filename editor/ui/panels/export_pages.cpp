/*
 * Builds the widgets of the image export section and of the print page, each as a form layout.
 * Both pages get the same four size rows from buildSizes, which names every widget after the
 * page's prefix ("Enr" or "Imp"), so the two pages' controls differ only by object name. bindRules
 * gives each typed field a key filter and a leaving rule chosen by its field kind. The
 * constructors only create widgets, lay them out and set defaults. The one signal connected here
 * keeps the JPEG quality label showing the slider's value; callers reach every other control
 * through the public pointers.
 */
#include "editor/ui/panels/export_pages.h"

#include "common/output_size_fields.h"
#include "common/widgets/field_key_filter.h"
#include "common/widgets/leaving_rule.h"
#include "editor/core/export/export_formats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace editor {

namespace {

// Creates a line edit owned by `parent`, with its object name taken from the Latin-1 `name` and an
// optional starting text.
QLineEdit* field(QWidget* parent, const char* name, const QString& text = {}) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// The key filter and the text on leaving of a field of `kind`.
void bindRules(QLineEdit* edit, common::FieldKind kind) {
    using common::FieldKeyFilter;
    // Percent fields get the percent key filter. Every other kind gets the size key filter, and
    // only OutputSize fields pass WhenEmpty::Zero; Margin and the other kinds pass
    // WhenEmpty::Nothing.
    if (kind == common::FieldKind::Percent) {
        new FieldKeyFilter(edit, common::PercentFieldKey);
    } else {
        new FieldKeyFilter(edit, common::SizeFieldKey,
                           kind == common::FieldKind::OutputSize ? FieldKeyFilter::WhenEmpty::Zero
                                                                 : FieldKeyFilter::WhenEmpty::Nothing);
    }
    // The leaving rule is bound for every kind, after the key filter.
    common::BindLeavingRule(edit, kind);
}

// The size rows of a page: names after its prefix ("Enr", "Imp").
SizeControls buildSizes(QWidget* parent, QFormLayout* form, const QString& prefix,
                        const std::vector<int>& percentages, const char* frameName, const char* colourName) {
    SizeControls c;
    // Builds "ed" + prefix + suffix, so prefix "Enr" with suffix "TL" gives "edEnrTL". The
    // returned QByteArray lives until the end of the full expression, which is long enough for
    // field() to copy it through fromLatin1.
    const auto named = [&](const char* suffix) {
        return (QStringLiteral("ed") + prefix + suffix).toLatin1();
    };
    c.tl = field(parent, named("TL").constData());
    c.th = field(parent, named("TH").constData());
    // The computed size is display only; the user types the output size into sl and sh.
    c.tl->setReadOnly(true);
    c.th->setReadOnly(true);
    c.sl = field(parent, named("SL").constData());
    c.sh = field(parent, named("SH").constData());
    c.percentList = new QComboBox(parent);
    c.percentList->setObjectName(QStringLiteral("cb") + prefix + QStringLiteral("PC"));
    for (int p : percentages) {
        c.percentList->addItem(QString::number(p), p);
    }
    // Selects the entry whose data is 100. If `percentages` lacks 100, findData returns -1 and the
    // list starts with no entry selected. The percent field below starts at "100" either way.
    c.percentList->setCurrentIndex(c.percentList->findData(100));
    c.percent = field(parent, named("PC").constData(), QStringLiteral("100"));
    bindRules(c.sl, common::FieldKind::OutputSize);
    bindRules(c.sh, common::FieldKind::OutputSize);
    bindRules(c.percent, common::FieldKind::Percent);
    c.frameWidth = new QSpinBox(parent);
    c.frameWidth->setObjectName(QString::fromLatin1(frameName));
    // Frame width may be 0 to 9999 and starts at 10. The colour button keeps its colour in the
    // dynamic property "colour", which starts at 0.
    c.frameWidth->setRange(0, 9999);
    c.frameWidth->setValue(10);
    c.frameColour = new QPushButton(parent);
    c.frameColour->setObjectName(QString::fromLatin1(colourName));
    c.frameColour->setProperty("colour", 0);
    // The name ends with the prefix, giving "btAjouterCadreEnr" or "btAjouterCadreImp".
    c.addFrame = new QPushButton(QStringLiteral("Ajouter"), parent);
    c.addFrame->setObjectName(QStringLiteral("btAjouterCadre") + prefix);
    auto* rendered = new QHBoxLayout;
    rendered->addWidget(c.tl);
    rendered->addWidget(c.th);
    auto* output = new QHBoxLayout;
    output->addWidget(c.sl);
    output->addWidget(c.sh);
    auto* percent = new QHBoxLayout;
    percent->addWidget(c.percentList);
    percent->addWidget(c.percent);
    auto* frame = new QHBoxLayout;
    frame->addWidget(c.frameWidth);
    frame->addWidget(c.frameColour);
    frame->addWidget(c.addFrame);
    // Rows are added in this order: computed size, output size, percentage, frame. On the print
    // page they come before the margin rows.
    form->addRow(QStringLiteral("Taille calculée"), rendered);
    form->addRow(QStringLiteral("Taille de sortie"), output);
    form->addRow(QStringLiteral("Pourcentage"), percent);
    form->addRow(QStringLiteral("Cadre"), frame);
    return c;
}

} // namespace

// Each ExportFormats row supplies the visible text from its `choice` bytes, passed with an
// explicit length, and stores its format enum as int item data.
ExportSection::ExportSection(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnEnreg"));
    auto* form = new QFormLayout(this);
    format = new QComboBox(this);
    format->setObjectName(QStringLiteral("tsxc_EnrFo"));
    for (const ExportFormatRow& row : ExportFormats()) {
        format->addItem(QString::fromLatin1(row.choice.data(), qsizetype(row.choice.size())),
                        int(row.format));
    }
    quality = new QSlider(Qt::Horizontal, this);
    quality->setObjectName(QStringLiteral("tkbJPG"));
    quality->setRange(kJpegQualityMin, kJpegQualityMax);
    quality->setValue(kJpegQualityDefault);
    // The quality slider starts disabled; nothing in this constructor enables it.
    quality->setEnabled(false);
    qualityLabel = new QLabel(QString::number(kJpegQualityDefault), this);
    qualityLabel->setObjectName(QStringLiteral("lbvJPG"));
    // The label is the connection's context object, so the update stops if the label is destroyed
    // first.
    connect(quality, &QSlider::valueChanged, qualityLabel,
            [this](int v) { qualityLabel->setText(QString::number(v)); });
    auto* qualityRow = new QHBoxLayout;
    qualityRow->addWidget(quality);
    qualityRow->addWidget(qualityLabel);
    form->addRow(QStringLiteral("Format"), format);
    form->addRow(QStringLiteral("Qualité JPG"), qualityRow);
    // The save page uses prefix "Enr", the save percentages, and the frame widget names
    // tsxh_largenc and tsxh_CoT4.
    sizes =
        buildSizes(this, form, QStringLiteral("Enr"), common::SavePercentages(), "tsxh_largenc", "tsxh_CoT4");
}

// `page` is both parent and host. A vertical layout is created on it when it has none, so the
// addWidget call below always has a layout to add to.
PrintPage::PrintPage(QWidget* page) : QWidget(page) {
    setObjectName(QStringLiteral("pnIMPR"));
    if (!page->layout()) {
        new QVBoxLayout(page);
    }
    page->layout()->addWidget(this);
    auto* form = new QFormLayout(this);
    sizes = buildSizes(this, form, QStringLiteral("Imp"), common::PrintPercentages(), "tsxh_largcai",
                       "tsxh_CoT5");
    // The four margins start at "150", and each gets the Margin rules.
    marginTop = field(this, "edImpMH", QStringLiteral("150"));
    marginLeft = field(this, "edImpMG", QStringLiteral("150"));
    marginBottom = field(this, "edImpMB", QStringLiteral("150"));
    marginRight = field(this, "edImpMD", QStringLiteral("150"));
    auto* margins = new QHBoxLayout;
    // The fields are laid out top, left, bottom, right, matching the row's caption.
    for (QLineEdit* m : {marginTop, marginLeft, marginBottom, marginRight}) {
        bindRules(m, common::FieldKind::Margin);
        margins->addWidget(m);
    }
    form->addRow(QStringLiteral("Marges (haut, gauche, bas, droite)"), margins);
    centreH = new QCheckBox(QStringLiteral("centrage H"), this);
    centreH->setObjectName(QStringLiteral("tsxc_ckCenH"));
    centreV = new QCheckBox(QStringLiteral("centrage V"), this);
    centreV->setObjectName(QStringLiteral("tsxc_ckCenV"));
    fullPage = new QCheckBox(QStringLiteral("impression pleine page"), this);
    fullPage->setObjectName(QStringLiteral("tsxc_ckPP"));
    form->addRow(centreH);
    form->addRow(centreV);
    form->addRow(fullPage);
    auto* orientation = new QGroupBox(this);
    orientation->setObjectName(QStringLiteral("tsxc_rgOri"));
    portrait = new QRadioButton(QStringLiteral("Portrait"), orientation);
    landscape = new QRadioButton(QStringLiteral("Paysage"), orientation);
    // Both radio buttons have the group box as parent, so Qt's auto-exclusivity leaves exactly one
    // checked, starting with portrait.
    portrait->setChecked(true);
    auto* orientationRow = new QHBoxLayout(orientation);
    orientationRow->addWidget(portrait);
    orientationRow->addWidget(landscape);
    form->addRow(orientation);
    // The resolution ratio starts at "3" and uses the Percent key and leaving rules.
    ratio = field(this, "edCM", QStringLiteral("3"));
    bindRules(ratio, common::FieldKind::Percent);
    form->addRow(QStringLiteral("Rapport résolutions (dpi) Ecran / Imprimante"), ratio);
    print = new QPushButton(QStringLiteral("Imprimer"), this);
    print->setObjectName(QStringLiteral("btImprimer"));
    back = new QPushButton(QStringLiteral("Annuler"), this);
    back->setObjectName(QStringLiteral("btImpAnnuler"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(back);
    form->addRow(buttons);
}

} // namespace editor
