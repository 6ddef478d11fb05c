/*
 * Builds the parameters panel as one vertical column: a language list filled from the language
 * names, a blur coefficient list and an apply button. The controls are public members. The window
 * connects their signals and reads their values, so the panel itself has no behaviour.
 */
#include "viewer/ui/parameters_panel.h"

#include "common/lang/language_names.h"
#include "common/widgets/lang_translate.h"
#include "viewer/core/viewer_settings.h"
#include "viewer/ui/panel_widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace viewer {

ParametersPanel::ParametersPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnPARA"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* languageLabel =
        MakeLabel(this, "tsxc_lb17", 9, QStringLiteral("Langue utilisée pour les commandes"));
    languageLabel->setWordWrap(true);
    layout->addWidget(languageLabel);
    cbLG = new QComboBox(this);
    cbLG->setObjectName(QStringLiteral("cbLG"));
    // There is one item per language number from 0 below kViewerLanguages, so a list index equals
    // the language number that the window passes to applyLanguage.
    for (int language = 0; language < kViewerLanguages; ++language) {
        cbLG->addItem(common::LangQString(common::LanguageName(language)));
    }
    layout->addWidget(cbLG);
    layout->addSpacing(12);
    layout->addWidget(MakeLabel(this, "tsxc_lbCF", 26, QStringLiteral("Coefficient de floutage")));
    cbPreFlou = new QComboBox(this);
    cbPreFlou->setObjectName(QStringLiteral("cbPreFlou"));
    // Each item stores its coefficient as item data. The window reads currentData and restores
    // settings with findData, so the index is always k minus one: coefficient 1 sits at index 0.
    for (int k = 1; k <= kMaxBlur; ++k) {
        cbPreFlou->addItem(QString::number(k), k);
    }
    // This preselects kDefaultBlur. The window then replaces it with the saved value after
    // construction.
    cbPreFlou->setCurrentIndex(kDefaultBlur - 1);
    layout->addWidget(cbPreFlou);
    layout->addSpacing(12);
    btvaLA = new QPushButton(QStringLiteral("Appliquer"), this);
    SetNameAndTag(btvaLA, "tsxc_btvaLA", 14);
    layout->addWidget(btvaLA);
    layout->addStretch(1);
}

} // namespace viewer
