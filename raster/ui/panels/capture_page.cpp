/*
 * Builds the capture settings column: a folder button and label, the base file name, a list of
 * number widths, the start number and the auto-record box. Choosing the folder is left to the
 * receiver of folderRequested, which shows the result back through showFolder. The start number is
 * cleaned and reported while the user types, and settings() reads the other fields on demand. The
 * file also provides the primary screen grab.
 */
#include "raster/ui/panels/capture_page.h"

#include "raster/core/tile_cutting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace raster {

CapturePage::CapturePage(QWidget* parent) : QWidget(parent) {
    setObjectName("on_Pprepa");
    auto* column = new QVBoxLayout(this);
    bt200_ = new QPushButton("Dossier enregistrement", this);
    bt200_->setObjectName("bt200");
    connect(bt200_, &QPushButton::clicked, this, &CapturePage::folderRequested);
    column->addWidget(bt200_);
    folder_ = new QLabel(this);
    folder_->setWordWrap(true);
    column->addWidget(folder_);
    column->addWidget(new QLabel("Nom des fichiers :", this));
    edNameFch_ = new QLineEdit(this);
    edNameFch_->setObjectName("edNameFch");
    column->addWidget(edNameFch_);
    column->addWidget(new QLabel("Numérotation accolée :", this));
    ckc_ = new QComboBox(this);
    ckc_->setObjectName("ckc");
    // Item i has i + 2 digits, a fact settings() relies on; the default, index 2, means four
    // digits.
    ckc_->addItems({"01", "001", "0001", "00001", "000001"});
    ckc_->setCurrentIndex(2);
    column->addWidget(ckc_);
    column->addWidget(new QLabel("Commencer la numérotation à :", this));
    edrg_ = new QLineEdit("1", this);
    edrg_->setObjectName("edrg");
    // textEdited fires only on user edits, so the setText below does not run this handler again.
    connect(edrg_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int n = CaptureStartNumber(text.toStdString());
        // When the parsed number does not spell the text exactly, for example non-numeric text
        // that gives 1, the field is rewritten to the number's digits.
        if (text != QString::number(n)) {
            edrg_->setText(QString::number(n));
        }
        emit startNumberChanged(n);
    });
    column->addWidget(edrg_);
    ckEnrAutom_ = new QCheckBox("activer l'enregistrement automatique", this);
    ckEnrAutom_->setObjectName("ckEnrAutom");
    column->addWidget(ckEnrAutom_);
    column->addStretch();
}

void CapturePage::showFolder(const QString& folder) {
    folder_->setText(folder);
}

CaptureSettings CapturePage::settings() const {
    CaptureSettings s;
    s.baseName = edNameFch_->text().toStdString();
    // For example, "00001" is index 3, which gives a width of 5. The start number is not read
    // here; it arrives through startNumberChanged.
    s.numberWidth = ckc_->currentIndex() + 2;
    s.autoRecord = ckEnrAutom_->isChecked();
    return s;
}

QImage GrabPrimaryScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // grabWindow(0) takes the whole screen. A null image is returned when no primary screen
    // exists.
    return screen != nullptr ? screen->grabWindow(0).toImage() : QImage();
}

} // namespace raster
