/*
 * Builds the print settings page. It holds an OutputSizeFields block in grid rows 0 to 4 and four
 * margin fields below it that the block also watches. Under those come the centring and full-page
 * boxes, the portrait or landscape choice and the ratio field, then cancel and print buttons that
 * only emit signals. read() parses the ratio, output size and margins as whole numbers and fills
 * PrintSettings only when every one parses; orientation is not part of it and is read through
 * landscape().
 */
#include "raster/ui/panels/print_page.h"

#include "raster/ui/panels/output_size_fields.h"

#include "common/number_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace raster {
namespace {

std::optional<int> wholeNumber(const QLineEdit* field) {
    // Gives no value when common::ParseInt32 refuses the text; read() treats that as not whole.
    return common::ParseInt32(field->text().toStdString());
}

} // namespace

PrintPage::PrintPage(QWidget* parent) : QWidget(parent) {
    setObjectName("on_Pimpr");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Object names for the picture, output, list and percentage fields, in the order of Names.
    sizes_ = new OutputSizeFields(this, grid, 0, {"edMAL2", "edMAH2", "edMEL2", "edMEH2", "cbM92", "edM92"});
    grid->addWidget(new QLabel("Marges :", this), 5, 0, 1, 4);
    const char* names[] = {"edMmaH", "edMmaG", "edMmaB", "edMmaD"};
    const char* captions[] = {"haut :", "gauche :", "bas :", "droite :"};
    for (int i = 0; i < 4; ++i) {
        // Each margin starts at "100". Being watched, it recomputes the outputs when edited.
        margins_[i] = new QLineEdit("100", this);
        margins_[i]->setObjectName(names[i]);
        margins_[i]->setMaximumWidth(70);
        sizes_->watch(margins_[i]);
        // Two margins per row: i / 2 picks row 6 or 7, and (i % 2) * 2 picks column 0 or 2 for the
        // caption, with the field one column to its right. So top and left share row 6, and bottom
        // and right share row 7.
        grid->addWidget(new QLabel(captions[i], this), 6 + i / 2, (i % 2) * 2);
        grid->addWidget(margins_[i], 6 + i / 2, (i % 2) * 2 + 1);
    }
    layout->addLayout(grid);

    ckCenH_ = new QCheckBox("centrage H", this);
    ckCenH_->setObjectName("ckCenH");
    ckCenV_ = new QCheckBox("centrage V", this);
    ckCenV_->setObjectName("ckCenV");
    auto* centring = new QHBoxLayout;
    centring->addWidget(ckCenH_);
    centring->addWidget(ckCenV_);
    layout->addLayout(centring);
    ckImprPP_ = new QCheckBox("impression pleine page", this);
    ckImprPP_->setObjectName("ckImprPP");
    layout->addWidget(ckImprPP_);

    auto* orientation = new QGroupBox(" Orientation ", this);
    orientation->setObjectName("rgOrient");
    auto* orientationRow = new QHBoxLayout(orientation);
    portrait_ = new QRadioButton("Portrait", orientation);
    landscape_ = new QRadioButton("Paysage", orientation);
    // Both buttons sit in one group box, so they exclude each other. Portrait starts checked, so
    // landscape() is false until the user changes it.
    portrait_->setChecked(true);
    orientationRow->addWidget(portrait_);
    orientationRow->addWidget(landscape_);
    layout->addWidget(orientation);

    auto* ratioLabel =
        new QLabel("Rapport par défaut des résolutions (dpi) Ecran (72) / Imprimante (360)", this);
    ratioLabel->setWordWrap(true);
    layout->addWidget(ratioLabel);
    // The starting 5 matches the caption's 360 / 72.
    edCM_ = new QLineEdit("5", this);
    edCM_->setObjectName("edCM");
    edCM_->setMaximumWidth(70);
    layout->addWidget(edCM_);
    layout->addStretch();

    // The two buttons stay 52 pixels above the panel's bottom.
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton("Annuler", this);
    cancel->setObjectName("bt203");
    auto* print = new QPushButton("Imprimer", this);
    print->setObjectName("bt204");
    buttons->addWidget(cancel);
    buttons->addWidget(print);
    layout->addLayout(buttons);
    layout->addSpacing(52);
    // Both buttons only emit; printing and closing are left to whoever connects.
    connect(cancel, &QPushButton::clicked, this, &PrintPage::cancelRequested);
    connect(print, &QPushButton::clicked, this, &PrintPage::printRequested);
}

void PrintPage::setPicture(QSize picture) {
    sizes_->setPicture(picture);
}

bool PrintPage::landscape() const {
    return landscape_->isChecked();
}

PrintPage::Reading PrintPage::read(PrintSettings& settings, QString* badRatio) const {
    // The ratio is checked first. When it fails, badRatio (if given) receives the raw text and no
    // other field is read.
    const auto ratio = wholeNumber(edCM_);
    if (!ratio) {
        if (badRatio) {
            *badRatio = edCM_->text();
        }
        return Reading::RatioNotWhole;
    }
    const auto width = wholeNumber(sizes_->outputWidth());
    const auto height = wholeNumber(sizes_->outputHeight());
    std::optional<int> margins[4];
    for (int i = 0; i < 4; ++i) {
        margins[i] = wholeNumber(margins_[i]);
    }
    // One failing field of the six is enough, and settings stays untouched on any failure, so no
    // partial values reach the caller.
    if (!width || !height || !margins[0] || !margins[1] || !margins[2] || !margins[3]) {
        return Reading::FieldNotWhole;
    }
    // picture comes from the size block, not from a field, so it is the size last passed to
    // setPicture.
    settings.picture = sizes_->picture();
    settings.output = QSize(*width, *height);
    settings.ratio = *ratio;
    // margins_[0..3] are top, left, bottom and right, matching the order of the names array.
    settings.top = *margins[0];
    settings.left = *margins[1];
    settings.bottom = *margins[2];
    settings.right = *margins[3];
    settings.centreAcross = ckCenH_->isChecked();
    settings.centreDown = ckCenV_->isChecked();
    settings.fullPage = ckImprPP_->isChecked();
    return Reading::Ok;
}

} // namespace raster
