/*
 * Builds a grid page that shows the program version, three memory figures and the offered version
 * next to French captions, with a list of language names below. Each caption label carries a "wc"
 * name and a "tag" number, so the window's translation pass can replace its French default with
 * that entry. Each call to fill reads the version and memory figures again. setAvailableVersion
 * can update the offered-version label on its own. A click in the list is emitted as the clicked
 * row, which equals the language index.
 */
#include "search/ui/shell/information_page.h"

#include "common/lang/language_names.h"
#include "common/system/memory_figures.h"
#include "common/system/version_text.h"
#include "common/widgets/lang_translate.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

namespace search::ui {
namespace {

// The "wc" prefix together with the "tag" property makes TranslateSquaero overwrite this text with
// entry `tag`. The French text passed in stays only until that pass reaches the label, or if the
// pass stops before it.
QLabel* CaptionLabel(const char* name, int tag, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("tag", tag);
    return label;
}

} // namespace

InformationPage::InformationPage(QWidget* parent)
    : QWidget(parent), version_(new QLabel(this)), physical_(new QLabel(this)), virtual_(new QLabel(this)),
      load_(new QLabel(this)), available_(new QLabel(this)), languages_(new QListWidget(this)) {
    auto* grid = new QGridLayout(this);
    // The version line spans both columns of row 0, so its caption and number share a single
    // label.
    grid->addWidget(version_, 0, 0, 1, 2);
    grid->addWidget(CaptionLabel("wcMemoireSysteme", 75, "Mémoire disponible pour Windows :", this), 1, 0);
    grid->addWidget(physical_, 1, 1);
    grid->addWidget(CaptionLabel("wcMemoireDisponible", 76, "Mémoire disponible :", this), 2, 0);
    grid->addWidget(virtual_, 2, 1);
    grid->addWidget(CaptionLabel("wcMemoireUtilisee", 77, "Mémoire utilisée :", this), 3, 0);
    grid->addWidget(load_, 3, 1);
    grid->addWidget(CaptionLabel("wcVersionDisponible", 78, "Version disponible : ", this), 4, 0);
    grid->addWidget(available_, 4, 1);
    grid->addWidget(CaptionLabel("wcLangue", 79, "Langue utilisée pour les fonctions", this), 5, 0, 1, 2);
    languages_->setObjectName("langues");
    // Each row is added in index order, so row n holds language n, and the row emitted by
    // languageChosen is the language index.
    for (int language = 0; language < common::kLanguageCount; ++language) {
        languages_->addItem(common::LangQString(common::LanguageName(language)));
    }
    // The first row is selected at build whatever language is in use.
    languages_->setCurrentRow(0);
    languages_->setMaximumWidth(260);
    grid->addWidget(languages_, 6, 0, 1, 2);
    // Row 7 and column 2 hold no widgets; stretching them takes up the extra space and keeps the
    // grid packed at the top left.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(2, 1);
    // Only itemClicked is connected, so moving the current row with the keyboard emits nothing.
    connect(languages_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit languageChosen(languages_->row(item)); });
}

void InformationPage::fill(const common::LangStrings& strings, const QString& availableVersion) {
    // Falls back to "Version :" when the table has 74 entries or fewer, that is when index 74 is
    // out of range.
    const std::string caption = strings.size() > 74 ? strings[74] : std::string("Version :");
    version_->setText(common::LangQString(caption) + ' ' + QString::fromStdString(common::VersionText()));
    // The memory figures are read again on every call, so each fill shows the current values.
    const common::MemoryTexts texts = common::MemoryFigures();
    physical_->setText(QString::fromStdString(texts.physicalText));
    virtual_->setText(QString::fromStdString(texts.virtualText));
    load_->setText(QString::fromStdString(texts.loadText));
    setAvailableVersion(availableVersion);
}

void InformationPage::setAvailableVersion(const QString& version) {
    available_->setText(version);
}

} // namespace search::ui
