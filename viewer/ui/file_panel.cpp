/*
 * Builds the file panel: a tree of folders only, the list of file names, a name field, the open or
 * save button, and a save section holding the format choice, JPG quality and size fields. The
 * window fills the list through showFolder and hears about folder choices through folderChosen.
 * The remembered folder links the two: showFolder stores it, and every directory the tree loads in
 * the background tries again to select it, since its index may not exist until then. The
 * constructor ends in open mode, and setMode only shows or hides the name field and save section.
 */
#include "viewer/ui/file_panel.h"

#include "common/output_size_fields.h"
#include "common/widgets/field_key_filter.h"
#include "common/widgets/leaving_rule.h"
#include "viewer/core/image_names.h"
#include "viewer/ui/panel_widgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTreeView>
#include <QVBoxLayout>

namespace viewer {

using common::BindLeavingRule;
using common::FieldKind;
using common::ImageNameKey;
using common::PercentFieldKey;
using common::SavePercentages;
using common::SizeFieldKey;

FilePanel::FilePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnGEST"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    folders = new QFileSystemModel(this);
    // Only directories and drives are listed; files are never shown in the tree.
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders->setRootPath(QStringLiteral("/"));
    tree = new QTreeView(this);
    tree->setObjectName(QStringLiteral("dlb"));
    tree->setModel(folders);
    // Columns from 1 on hold size, type and date, so hiding them leaves only the names.
    for (int column = 1; column < folders->columnCount(); ++column) {
        tree->hideColumn(column);
    }
    tree->header()->hide();
    layout->addWidget(tree, 3);
    // The tree fills itself in the background: the folder is brought into view once loaded.
    connect(folders, &QFileSystemModel::directoryLoaded, this, [this] {
        // The index of folder_ can still be invalid while its parents are loading; each later
        // directoryLoaded tries again until it resolves.
        const QModelIndex index = folders->index(folder_);
        if (index.isValid()) {
            tree->setCurrentIndex(index);
            tree->scrollTo(index);
        }
    });
    // A folder is chosen by a click, or from the keyboard by Enter on the current one.
    const auto choose = [this](const QModelIndex& index) { emit folderChosen(folders->filePath(index)); };
    connect(tree, &QTreeView::clicked, this, choose);
    // activated also fires for Enter on the current item, so the keyboard chooses a folder the
    // same way a click does.
    connect(tree, &QTreeView::activated, this, choose);

    files = new QListWidget(this);
    files->setObjectName(QStringLiteral("flb"));
    layout->addWidget(files, 3);

    edNF = MakeEdit(this, "edNF");
    // QWIDGETSIZE_MAX lifts any maximum width, so the name field can stretch across the panel.
    edNF->setMaximumWidth(QWIDGETSIZE_MAX);
    new common::FieldKeyFilter(edNF, ImageNameKey);
    layout->addWidget(edNF);

    btCop = new QPushButton(QStringLiteral("Ouvrir"), this);
    btCop->setObjectName(QStringLiteral("btCop"));
    layout->addWidget(btCop);

    saveSection = new QWidget(this);
    auto* save = new QVBoxLayout(saveSection);
    save->setContentsMargins(0, 0, 0, 0);
    formatGroup = new QGroupBox(QStringLiteral("Format d'enregistrement   "), saveSection);
    SetNameAndTag(formatGroup, "tsxc_EnrFo", 6);
    formats = new QButtonGroup(this);
    auto* formatRow = new QHBoxLayout(formatGroup);
    for (SaveFormat f : {SaveFormat::Bmp, SaveFormat::Jpg, SaveFormat::Gif}) {
        auto* button = new QRadioButton(FormatChoiceText(f), formatGroup);
        // The object name is "rbFormat" followed by the choice text without its first character.
        button->setObjectName(QStringLiteral("rbFormat") + FormatChoiceText(f).mid(1));
        // Each button's id is its SaveFormat value, so formats->button(id) and checkedId() convert
        // directly to and from SaveFormat.
        formats->addButton(button, static_cast<int>(f));
        formatRow->addWidget(button);
    }
    // BMP is the format chosen on a fresh panel.
    formats->button(static_cast<int>(SaveFormat::Bmp))->setChecked(true);
    save->addWidget(formatGroup);

    auto* qualityRow = new QHBoxLayout;
    qualityLabel = MakeLabel(saveSection, "tsxc_lb01", 8, QStringLiteral("Taux qualité :"));
    tkbJPG = new QSlider(Qt::Horizontal, saveSection);
    tkbJPG->setObjectName(QStringLiteral("tkbJPG"));
    tkbJPG->setRange(10, 100);
    tkbJPG->setValue(85);
    lbvJPG = new QLabel(QStringLiteral("85"), saveSection);
    lbvJPG->setObjectName(QStringLiteral("lbvJPG"));
    // The label always shows the slider's current value, 10 to 100, starting at 85 to match the
    // slider.
    connect(tkbJPG, &QSlider::valueChanged, lbvJPG, [this](int v) { lbvJPG->setNum(v); });
    qualityRow->addWidget(qualityLabel);
    qualityRow->addWidget(tkbJPG, 1);
    qualityRow->addWidget(lbvJPG);
    save->addLayout(qualityRow);

    auto* sizes = new QGridLayout;
    sizes->addWidget(MakeLabel(saveSection, "tsxc_lb02", 7, QStringLiteral(" Tailles (pixels)  ")), 0, 0, 1,
                     4);
    sizes->addWidget(MakeLabel(saveSection, "lb01", 0, QStringLiteral("L")), 1, 0);
    // This row, under the sizes heading, holds edEnrTL and edEnrTH; the row under "Sortie :" holds
    // the output width and height the user edits.
    edEnrTL = MakeEdit(saveSection, "edEnrTL", {}, true);
    sizes->addWidget(edEnrTL, 1, 1);
    sizes->addWidget(MakeLabel(saveSection, "lb02", 0, QStringLiteral("H")), 1, 2);
    edEnrTH = MakeEdit(saveSection, "edEnrTH", {}, true);
    sizes->addWidget(edEnrTH, 1, 3);
    sizes->addWidget(MakeLabel(saveSection, "tsxc_lb03", 17, QStringLiteral("Sortie :")), 2, 0, 1, 4);
    sizes->addWidget(MakeLabel(saveSection, "lb03", 0, QStringLiteral("L")), 3, 0);
    edEnrSL = MakeEdit(saveSection, "edEnrSL");
    sizes->addWidget(edEnrSL, 3, 1);
    sizes->addWidget(MakeLabel(saveSection, "lb04", 0, QStringLiteral("H")), 3, 2);
    edEnrSH = MakeEdit(saveSection, "edEnrSH");
    sizes->addWidget(edEnrSH, 3, 3);
    sizes->addWidget(MakeLabel(saveSection, "tsxc_lb04", 16, QStringLiteral("en pourcentage :")), 4, 0, 1, 2);
    cbEnrPC = new QComboBox(saveSection);
    cbEnrPC->setObjectName(QStringLiteral("cbEnrPC"));
    for (int p : SavePercentages()) {
        // Each item's data is its percentage as an int, so findData(100) locates the 100 entry
        // whatever its position in the list.
        cbEnrPC->addItem(QString::number(p), p);
    }
    // If SavePercentages does not contain 100, findData returns -1 and the list starts with no
    // current item.
    cbEnrPC->setCurrentIndex(cbEnrPC->findData(100));
    sizes->addWidget(cbEnrPC, 4, 2);
    edEnrPC = MakeEdit(saveSection, "edEnrPC", QStringLiteral("100"));
    sizes->addWidget(edEnrPC, 4, 3);
    save->addLayout(sizes);
    layout->addWidget(saveSection);

    // Both output size fields filter their keys by SizeFieldKey and take the OutputSize leaving
    // text on losing focus; the percentage field does the same with its own rule and kind.
    for (QLineEdit* e : {edEnrSL, edEnrSH}) {
        new common::FieldKeyFilter(e, SizeFieldKey);
        BindLeavingRule(e, FieldKind::OutputSize);
    }
    new common::FieldKeyFilter(edEnrPC, PercentFieldKey);
    BindLeavingRule(edEnrPC, FieldKind::Percent);
    // Hides the name field and save section, so the panel starts in open mode.
    setMode(Mode::Open);
}

void FilePanel::setMode(Mode mode) {
    mode_ = mode;
    const bool saving = mode == Mode::Save;
    edNF->setVisible(saving);
    saveSection->setVisible(saving);
}

void FilePanel::showFolder(const QString& folder, const std::vector<QString>& names) {
    // Stored before the lookup so that, if the tree has not loaded this folder yet, the
    // directoryLoaded handler can select it later.
    folder_ = folder;
    const QModelIndex index = folders->index(folder);
    if (index.isValid()) {
        tree->setCurrentIndex(index);
        tree->scrollTo(index);
    }
    files->clear();
    for (const QString& name : names) {
        files->addItem(name);
    }
    // Setting row -1 and clearing the selection leaves no file chosen after the list is refilled,
    // even if a file of that name was chosen before.
    files->setCurrentRow(-1);
    files->clearSelection();
}

} // namespace viewer
