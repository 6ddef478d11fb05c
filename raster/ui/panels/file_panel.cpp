/*
 * Browses drives and folders and lists the files of the current folder, filtered by the filter
 * combo's pattern, in open or save mode. A drive choice or a tree click calls setFolder, and
 * rebuildList fills the list from the filter's data. Choosing a row fills the name field and
 * enables the main button, which emits openRequested or saveRequested depending on mode_. In save
 * mode, formatChosen replaces the filter with one entry for the chosen format and enables the
 * quality slider only for JPEG. setMode restores the full filter list when returning to open mode.
 */
#include "raster/ui/panels/file_panel.h"

#include "raster/ui/panels/output_size_fields.h"

#include "common/image/image_formats.h"
#include "common/image/jpeg_file.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTreeView>
#include <QVBoxLayout>

namespace raster {

FilePanel::FilePanel(QWidget* parent) : QWidget(parent) {
    setObjectName("on_Pgest");
    auto* layout = new QVBoxLayout(this);

    drives_ = new QComboBox(this);
    drives_->setObjectName("dcbGC");
    for (const QFileInfo& drive : QDir::drives()) {
        drives_->addItem(drive.absoluteFilePath());
    }
    // A drive that no longer exists falls back to the first item in the list.
    connect(drives_, &QComboBox::activated, this, [this](int index) {
        QString root = drives_->itemText(index);
        if (!QDir(root).exists()) {
            root = drives_->itemText(0); // a drive that is not there: the first one
        }
        setFolder(root);
    });
    layout->addWidget(drives_);

    folders_ = new QFileSystemModel(this);
    // Only folders are shown, without "." and "..". The columns after the name are hidden below.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_->setRootPath(QDir::rootPath());
    tree_ = new QTreeView(this);
    tree_->setObjectName("dlbGC");
    tree_->setModel(folders_);
    for (int column = 1; column < folders_->columnCount(); ++column) {
        tree_->hideColumn(column);
    }
    tree_->header()->hide();
    connect(tree_, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { setFolder(folders_->filePath(index)); });
    layout->addWidget(tree_, 2);

    fcbGC_ = new QComboBox(this);
    fcbGC_->setObjectName("fcbGC");
    useAllFormatsFilter();
    connect(fcbGC_, &QComboBox::currentIndexChanged, this, [this] { rebuildList(); });
    layout->addWidget(fcbGC_);

    fileList_ = new QListWidget(this);
    fileList_->setObjectName("flbGC");
    // Row -1 (a cleared list) is ignored.
    connect(fileList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            chooseFile(row);
            emit fileChosen(row);
        }
    });
    // In save mode, a double click does nothing.
    connect(fileList_, &QListWidget::itemDoubleClicked, this, [this] {
        if (mode_ == Mode::Open) {
            emit openRequested();
        }
    });
    layout->addWidget(fileList_, 2);
    labNbfic_ = new QLabel(this);
    labNbfic_->setObjectName("lab_nbfic");
    layout->addWidget(labNbfic_);

    // The save panel, shown in save mode only.
    savePanel_ = new QGroupBox(this);
    auto* grid = new QGridLayout(savePanel_);
    auto* formats = new QGroupBox("   Format d'enregistrement   ", savePanel_);
    formats->setObjectName("rgEnrFo");
    auto* formatRow = new QHBoxLayout(formats);
    rgEnrFo_ = new QButtonGroup(this);
    // The button ids 0 to 2 are used directly as SaveFormat values in SaveFormat(id).
    const char* formatNames[] = {".BMP", ".JPG", ".GIF"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(formatNames[i], formats);
        rgEnrFo_->addButton(button, i);
        formatRow->addWidget(button);
    }
    rgEnrFo_->button(0)->setChecked(true);
    connect(rgEnrFo_, &QButtonGroup::idClicked, this, [this](int id) { formatChosen(SaveFormat(id)); });
    grid->addWidget(formats, 0, 0, 1, 4);
    lab50_ = new QLabel("Taux qualité", savePanel_);
    lab50_->setObjectName("lab50");
    tkbJPG_ = new QSlider(Qt::Horizontal, savePanel_);
    tkbJPG_->setObjectName("tkbJPG");
    tkbJPG_->setRange(common::kJpegQualityMin, common::kJpegQualityMax);
    tkbJPG_->setValue(common::kJpegQualityDefault);
    lab61_ = new QLabel(QString::number(common::kJpegQualityDefault), savePanel_);
    lab61_->setObjectName("lab61");
    connect(tkbJPG_, &QSlider::valueChanged, lab61_, [this](int v) { lab61_->setText(QString::number(v)); });
    grid->addWidget(lab50_, 1, 0);
    grid->addWidget(tkbJPG_, 1, 1, 1, 2);
    grid->addWidget(lab61_, 1, 3);
    grid->addWidget(new QLabel("%", savePanel_), 1, 4);
    // The size fields go in row 2 of the save grid, under the object names given.
    sizes_ =
        new OutputSizeFields(savePanel_, grid, 2, {"edEAL2", "edEAH2", "edEEL2", "edEEH2", "cbE92", "edE92"});
    sizes_->setInputErrorHandler([this] { emit inputError(); });
    layout->addWidget(savePanel_);
    // Sets the filter and enables the slider for BMP. The extension is then cleared so that no
    // format counts as chosen yet.
    formatChosen(SaveFormat::Bmp);
    lastExtension_.clear(); // nothing chosen yet

    edNF_ = new QLineEdit(this);
    edNF_->setObjectName("edNF");
    layout->addWidget(edNF_);
    auto* buttons = new QHBoxLayout;
    btCop_ = new QPushButton("Choisir", this);
    btCop_->setObjectName("btCop");
    connect(btCop_, &QPushButton::clicked, this, [this] {
        if (mode_ == Mode::Open) {
            emit openRequested();
        } else {
            emit saveRequested();
        }
    });
    btAGe_ = new QPushButton("Annuler", this);
    btAGe_->setObjectName("btAGe");
    connect(btAGe_, &QPushButton::clicked, this, &FilePanel::cancelRequested);
    buttons->addWidget(btCop_);
    buttons->addWidget(btAGe_);
    layout->addLayout(buttons);
    // The save-format filter left by the call above has one entry, so open mode restores the full
    // filter list.
    setMode(Mode::Open);
}

void FilePanel::useAllFormatsFilter() {
    // Blocked so that clearing and refilling does not rebuild the list on each change. The item
    // data holds the pattern string.
    const QSignalBlocker block(fcbGC_);
    fcbGC_->clear();
    fcbGC_->addItem(QStringLiteral("Tous les formats"),
                    QString::fromStdString(common::ListedFilterPatterns()));
    for (const common::PictureFormat& format : common::PictureFormats()) {
        if (format.listed) {
            fcbGC_->addItem(QString::fromStdString(common::FilterText(format)),
                            QString::fromStdString(common::FilterPattern(format)));
        }
    }
    fcbGC_->setCurrentIndex(0);
}

void FilePanel::setMode(Mode mode) {
    mode_ = mode;
    savePanel_->setVisible(mode == Mode::Save);
    edNF_->setEnabled(mode == Mode::Save);
    if (mode == Mode::Open) {
        btCop_->setText("Choisir");
        btCop_->setEnabled(false);
        edNF_->clear();
        // A single entry is the filter that formatChosen installs; returning to open mode puts
        // back every listed format. The blocked signals make the explicit rebuildList below
        // necessary.
        if (fcbGC_->count() == 1) {
            useAllFormatsFilter();
        }
    } else {
        btCop_->setText("Enregistrer");
        btCop_->setEnabled(true);
    }
    rebuildList();
}

void FilePanel::setFolder(const QString& folder) {
    // The tree follows only when the model has an index for the path, but the list is rebuilt in
    // any case.
    folder_ = QDir(folder).absolutePath();
    const QModelIndex index = folders_->index(folder_);
    if (index.isValid()) {
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index);
    }
    rebuildList();
}

void FilePanel::rebuildList() {
    // A data string such as "*.bmp;*.jpg" gives two name filters, and empty parts are skipped.
    // Names sort ignoring case.
    const QStringList patterns = fcbGC_->currentData().toString().split(';', Qt::SkipEmptyParts);
    const QStringList names = QDir(folder_).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    {
        // Blocked so that clearing does not emit currentRowChanged and so a false fileChosen.
        const QSignalBlocker block(fileList_);
        fileList_->clear();
        fileList_->addItems(names);
    }
    labNbfic_->setText(QString::number(names.size()) + " fichier(s)");
    // The btCop_ test covers the constructor's call through formatChosen, made before the button
    // and name field exist. In open mode a rebuilt list has no choice yet, while in save mode a
    // typed name is kept.
    if (mode_ == Mode::Open && btCop_) {
        btCop_->setEnabled(false);
        edNF_->clear();
    }
    emit filesChanged();
}

// Full paths in list order, so a row from fileChosen indexes straight into this list.
QStringList FilePanel::files() const {
    QStringList paths;
    for (int i = 0; i < fileList_->count(); ++i) {
        paths << QDir(folder_).filePath(fileList_->item(i)->text());
    }
    return paths;
}

// Out-of-range indices are ignored. The blocker keeps a choice made in code from emitting
// fileChosen again.
void FilePanel::chooseFile(int index) {
    if (index < 0 || index >= fileList_->count()) {
        return;
    }
    {
        const QSignalBlocker block(fileList_);
        fileList_->setCurrentRow(index);
    }
    fileList_->scrollToItem(fileList_->item(index));
    edNF_->setText(fileList_->item(index)->text());
    btCop_->setEnabled(true);
}

QString FilePanel::chosenName() const {
    return edNF_->text();
}

SaveFormat FilePanel::format() const {
    // checkedId is -1 when no button is checked, which is clamped to 0, the first format.
    return SaveFormat(std::max(0, rgEnrFo_->checkedId()));
}

void FilePanel::setFormat(SaveFormat format) {
    // setChecked does not emit idClicked, so formatChosen is called directly.
    rgEnrFo_->button(int(format))->setChecked(true);
    formatChosen(format);
}

void FilePanel::formatChosen(SaveFormat format) {
    lastExtension_ = SaveExtension(format);
    const QString entry = QString::fromStdString(SaveFilterEntry(format));
    {
        const QSignalBlocker block(fcbGC_);
        fcbGC_->clear();
        // The entry is split at the first '|': "JPEG|*.jpg" gives the label "JPEG" and the pattern
        // data "*.jpg".
        fcbGC_->addItem(entry.section('|', 0, 0), entry.section('|', 1));
    }
    const bool jpeg = format == SaveFormat::Jpeg;
    tkbJPG_->setEnabled(jpeg);
    lab50_->setEnabled(jpeg);
    lab61_->setEnabled(jpeg);
    rebuildList();
}

int FilePanel::jpegQuality() const {
    return tkbJPG_->value();
}

} // namespace raster
