/*
 * Keeps a picture size and shows it, with an output size, in five grid rows. It holds read-only
 * picture width and height, editable output width and height, and a percentage list beside a
 * percentage field. Each watched field, when editing ends, goes through ApplySizeFieldChange with
 * the percentage text and picture_; the result rewrites that field, the percentage and both
 * outputs. Picking from the list recomputes the outputs from that percentage. picture_ stays a
 * default QSize until setPicture is called.
 */
#include "raster/ui/panels/output_size_fields.h"

#include "common/widgets/field_key_filter.h"
#include "raster/core/output_size.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace raster {

void FilterSizeKeys(QLineEdit* field) {
    new common::FieldKeyFilter(field, SizeFieldKeyFilter, common::FieldKeyFilter::WhenEmpty::Zero);
}

OutputSizeFields::OutputSizeFields(QWidget* parent, QGridLayout* grid, int row, const Names& names)
    : QObject(parent) {
    const auto field = [parent](const char* name) {
        auto* f = new QLineEdit(parent);
        f->setObjectName(name);
        f->setMaximumWidth(70);
        return f;
    };
    pictureWidth_ = field(names.pictureWidth);
    pictureHeight_ = field(names.pictureHeight);
    // Read-only because only setPicture writes them.
    pictureWidth_->setReadOnly(true);
    pictureHeight_->setReadOnly(true);
    outputWidth_ = field(names.outputWidth);
    outputHeight_ = field(names.outputHeight);
    percentField_ = field(names.percentField);
    percentField_->setText("100");
    percentList_ = new QComboBox(parent);
    percentList_->setObjectName(names.percentList);
    for (const std::string& choice : PercentageChoices()) {
        percentList_->addItem(QString::fromStdString(choice));
    }
    percentList_->setCurrentIndex(kPercentageDefaultIndex);

    // Rows row to row + 4 are used across four columns. The print page starts at 0 and puts its
    // margins from row 5 on.
    grid->addWidget(new QLabel("Tailles (pixels)", parent), row, 0, 1, 4);
    grid->addWidget(new QLabel("largeur :", parent), row + 1, 0);
    grid->addWidget(pictureWidth_, row + 1, 1);
    grid->addWidget(new QLabel("hauteur :", parent), row + 1, 2);
    grid->addWidget(pictureHeight_, row + 1, 3);
    grid->addWidget(new QLabel("Sortie :", parent), row + 2, 0, 1, 4);
    grid->addWidget(new QLabel("largeur :", parent), row + 3, 0);
    grid->addWidget(outputWidth_, row + 3, 1);
    grid->addWidget(new QLabel("hauteur :", parent), row + 3, 2);
    grid->addWidget(outputHeight_, row + 3, 3);
    grid->addWidget(new QLabel("en pourcentage :", parent), row + 4, 0, 1, 2);
    grid->addWidget(percentList_, row + 4, 2);
    grid->addWidget(percentField_, row + 4, 3);

    // activated fires only on a user pick, not on the setCurrentIndex in fieldChanged, so
    // resetting the list after an error computes nothing.
    connect(percentList_, &QComboBox::activated, this, [this](int index) {
        // toInt gives 0 for text that is not a number.
        const int p = percentList_->itemText(index).toInt();
        percentField_->setText(QString::number(p));
        showOutput(OutputSizeAt(p, picture_));
    });
    for (QLineEdit* f : {percentField_, outputWidth_, outputHeight_}) {
        watch(f);
    }
}

void OutputSizeFields::watch(QLineEdit* field) {
    FilterSizeKeys(field);
    // The recompute happens on Enter or on leaving the field, not on each key.
    connect(field, &QLineEdit::editingFinished, this, [this, field] { fieldChanged(field); });
}

void OutputSizeFields::fieldChanged(QLineEdit* field) {
    // The edited field's own text goes in, flagged when it is the percentage. In that case the
    // second setText below overwrites the first with result.percentText.
    const SizeFields result = ApplySizeFieldChange(
        field->text().toStdString(), percentField_->text().toStdString(), field == percentField_, picture_);
    field->setText(QString::fromStdString(result.changedText));
    percentField_->setText(QString::fromStdString(result.percentText));
    // An input error also returns the list to its default entry before any handler runs.
    if (result.inputError) {
        percentList_->setCurrentIndex(kPercentageDefaultIndex);
        if (onInputError_) {
            onInputError_();
        }
    }
    showOutput(result.output);
}

void OutputSizeFields::showOutput(QSize output) {
    outputWidth_->setText(QString::number(output.width()));
    outputHeight_->setText(QString::number(output.height()));
}

void OutputSizeFields::setPicture(QSize picture) {
    picture_ = picture;
    pictureWidth_->setText(QString::number(picture.width()));
    pictureHeight_->setText(QString::number(picture.height()));
    // The outputs reset to the picture size whatever the percentage field says.
    showOutput(picture);
}

bool OutputSizeFields::outputIsPictureSize() const {
    // This compares texts, not numbers: an output of "0500" does not match a picture width of
    // "500".
    return outputWidth_->text() == pictureWidth_->text() && outputHeight_->text() == pictureHeight_->text();
}

} // namespace raster
