#include "raster/ui/panels/about_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace raster {

// Builds one column: a bold title, five labels that stay empty until setFigures is called, and a
// close button.
AboutPage::AboutPage(QWidget* parent) : QWidget(parent) {
    setObjectName("on_Pcode");
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel("PINCELLO - Retouche d'image", this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    // The labels are created in the order of this list, which is also their order on the page.
    for (QLabel** label : {&version_, &available_, &total_, &free_, &used_}) {
        *label = new QLabel(this);
        layout->addWidget(*label);
    }
    version_->setObjectName("labVersion");
    available_->setObjectName("labVersionDispo");
    auto* close = new QPushButton("Fermer", this);
    // A signal-to-signal connection passes the button's click straight on as closeRequested.
    connect(close, &QPushButton::clicked, this, &AboutPage::closeRequested);
    layout->addWidget(close);
    layout->addStretch();
}

void AboutPage::setFigures(const QString& versionLine, const QString& availableVersion,
                           const QString& physical, const QString& virtualMemory, const QString& load) {
    // Only prefixes are added; the caller formats the values. The virtualMemory argument is shown
    // under "Mém. disponible" and load under "Mém. utilisée".
    version_->setText(versionLine);
    available_->setText("Version disponible : " + availableVersion);
    total_->setText("Mém. totale : " + physical);
    free_->setText("Mém. disponible : " + virtualMemory);
    used_->setText("Mém. utilisée : " + load);
}

} // namespace raster
