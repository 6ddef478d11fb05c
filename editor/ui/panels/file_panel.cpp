/*
 * Implements the file panel. open() takes a Request, sets up the filter, file list, name field and
 * buttons from the mode's PanelModeSpec, then shows the folder. showFolder lists the subfolders
 * and calls listFolder, which lists the files that match the filter's patterns, refreshes the
 * count and rebuilds the thumbnails. Row i of fileList_, entry i of files_ and thumbnail i always
 * name the same file, so indices pass freely between them. The request's handlers run from the
 * main button, Enter and double clicks, and receive folder_ and a name. close() restores the side
 * page saved on the first open().
 */
#include "editor/ui/panels/file_panel.h"

#include "editor/core/files/file_messages.h"
#include "editor/ui/editor_context.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/thumbnail_pane.h"

#include "common/widgets/field_key_filter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <system_error>

namespace editor {
namespace {

// Listed first in the folder list whenever the folder has a parent; activating it moves to
// parent_path().
const QString kParentFolder = QStringLiteral("..");
// The name field while no mode lets it be typed in.
const QColor kDisabledNameColour(0xF0, 0xF0, 0xF0); // colour 15790320

// Returns '\0' for a character that IsRefusedNameCharacter refuses and the character unchanged
// otherwise. The cast keeps bytes above 127 from turning negative.
char nameFieldKey(char c) {
    return IsRefusedNameCharacter(static_cast<unsigned char>(c)) ? '\0' : c;
}

// Returns only the last path component; the folder list, the file list and the name field all show
// this form.
QString fileNameText(const std::filesystem::path& path) {
    return QString::fromStdString(path.filename().string());
}

} // namespace

FilePanel::FilePanel(EditorContext& context, QWidget* page) : QWidget(page), context_(context) {
    setObjectName(QStringLiteral("pnGEST"));
    build(page);
}

// Adds the panel straight to the page's layout, so `page` must already have one.
void FilePanel::build(QWidget* page) {
    page->layout()->addWidget(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("lbDossier"));
    folderLabel_->setWordWrap(true);
    folders_ = new QListWidget(this);
    folders_->setObjectName(QStringLiteral("lstDossiers"));
    folders_->setMaximumHeight(120);
    filter_ = new QComboBox(this);
    filter_->setObjectName(QStringLiteral("cbFiltre"));
    fileList_ = new QListWidget(this);
    fileList_->setObjectName(QStringLiteral("lstFichiers"));
    fileList_->setSelectionMode(QAbstractItemView::SingleSelection);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("lbNombre"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("edNom"));
    new common::FieldKeyFilter(name_, &nameFieldKey);
    context_.keepKeysIn(name_);
    mainButton_ = new QPushButton(this);
    mainButton_->setObjectName(QStringLiteral("btPrincipal"));
    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QStringLiteral("btAnnuler"));
    // The cancel button's "tag" property holds the text entry that showTexts uses for its caption.
    cancelButton_->setProperty("tag", kPanelCancelEntry);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mainButton_);
    buttons->addWidget(cancelButton_);

    // Thumbnails: shown or not, and their size factor.
    showThumbnails_ = new QCheckBox(this);
    showThumbnails_->setObjectName(QStringLiteral("ckAm"));
    showThumbnails_->setChecked(true);
    thumbnailSize_ = new QSpinBox(this);
    thumbnailSize_->setObjectName(QStringLiteral("edTailleMinias"));
    // The thumbnail size factor ranges from 1 to 5.
    thumbnailSize_->setRange(1, 5);
    thumbnailSize_->setValue(kDefaultThumbnailFactor);
    context_.keepKeysIn(thumbnailSize_);
    auto* thumbnailRow = new QHBoxLayout;
    thumbnailRow->addWidget(showThumbnails_);
    thumbnailRow->addWidget(thumbnailSize_);

    column->addWidget(folderLabel_);
    column->addWidget(folders_);
    column->addWidget(filter_);
    column->addWidget(fileList_, 1);
    column->addWidget(count_);
    column->addWidget(name_);
    column->addLayout(buttons);
    column->addLayout(thumbnailRow);

    // The thumbnails live in the help pane's tshAFFI page, whose layout must already exist. The
    // pane receives the cbSUPP action as its pop-up command.
    QWidget* thumbnailPage = context_.helpPage(HelpPage::tshAFFI);
    thumbnails_ = new ThumbnailPane(context_.action(ActionId::cbSUPP), thumbnailPage);
    thumbnailPage->layout()->addWidget(thumbnails_);

    connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        showFolder(item->text() == kParentFolder ? folder_.parent_path()
                                                 : folder_ / item->text().toStdString());
    });
    // The filter relists only while the panel is open. open() and showFileType refill the filter
    // with signals blocked, so refilling does not trigger an extra listing.
    connect(filter_, &QComboBox::currentIndexChanged, this, [this] {
        if (open_) {
            listFolder();
        }
    });
    // A row of -1 means no selection. Any other row indexes files_, because listFolder fills the
    // list in files_ order. The name field and the thumbnail selection follow the chosen row.
    connect(fileList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) {
            return;
        }
        name_->setText(fileNameText(files_[static_cast<std::size_t>(row)]));
        thumbnails_->select(row);
    });
    connect(fileList_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { fileDoubleClicked(fileList_->row(item)); });
    connect(thumbnails_, &ThumbnailPane::clicked, this, &FilePanel::selectFile);
    connect(thumbnails_, &ThumbnailPane::doubleClicked, this, &FilePanel::fileDoubleClicked);
    connect(name_, &QLineEdit::textChanged, this, &FilePanel::nameChanged);
    // Enter runs the main handler only when the mode allows it and the main button is currently
    // enabled.
    connect(name_, &QLineEdit::returnPressed, this, [this] {
        if (PanelModeFor(request_.mode).enterRunsMain && mainButton_->isEnabled()) {
            runMain();
        }
    });
    connect(mainButton_, &QPushButton::clicked, this, &FilePanel::runMain);
    connect(cancelButton_, &QPushButton::clicked, this, &FilePanel::cancel);
    // Clicking the check box triggers the unENRG02 action, and the box is enabled or disabled
    // along with that action.
    connect(showThumbnails_, &QCheckBox::clicked, context_.action(ActionId::unENRG02), &QAction::trigger);
    connect(context_.action(ActionId::unENRG02), &QAction::enabledChanged, showThumbnails_,
            &QWidget::setEnabled);
    // A size change while the panel is closed only clears the thumbnails; rebuildThumbnails checks
    // open_.
    connect(thumbnailSize_, &QSpinBox::valueChanged, this, &FilePanel::rebuildThumbnails);
    connect(&context_, &EditorContext::languageApplied, this, &FilePanel::showTexts);
}

void FilePanel::open(Request request) {
    request_ = std::move(request);
    const PanelModeSpec& spec = PanelModeFor(request_.mode);
    // The page to return to is saved only on the first open, so calling open() again while the
    // panel is open (for a new mode) does not overwrite it with opGEST.
    if (!open_) {
        previousPage_ = context_.parts().sidePages->currentIndex();
    }
    open_ = true;
    context_.parts().sidePanel->show();
    context_.showSidePage(SidePage::opGEST);
    // close() undoes this with restrict(true, 0).
    context_.restrict(false, 1);
    // The pop-up command of the thumbnails belongs to the panel while it is open.
    context_.action(ActionId::cbSUPP)->setEnabled(true);
    context_.parts().helpPane->show();
    context_.parts().helpPane->setCurrentWidget(context_.helpPage(HelpPage::tshAFFI));

    showTexts();
    filter_->blockSignals(true);
    filter_->clear();
    for (const PanelFileType& type : spec.fileTypes) {
        filter_->addItem(
            QString::fromUtf8(type.label.data(), static_cast<qsizetype>(type.label.size())),
            QString::fromUtf8(type.patterns.data(), static_cast<qsizetype>(type.patterns.size())));
    }
    // A mode with no fixed types falls back to the request's single type, when the request gives
    // one. selectedType then picks the starting entry.
    if (spec.fileTypes.empty() && !request_.typePatterns.empty()) {
        filter_->addItem(QString::fromStdString(request_.typeLabel),
                         QString::fromStdString(request_.typePatterns));
    }
    filter_->setCurrentIndex(spec.selectedType);
    filter_->setEnabled(!spec.filterLocked);
    filter_->blockSignals(false);
    fileList_->setEnabled(spec.fileListEnabled);

    name_->setEnabled(spec.nameEditable);
    QPalette palette = name_->palette();
    // The background is white when the name can be typed and light grey otherwise.
    palette.setColor(QPalette::Base, spec.nameEditable ? Qt::white : kDisabledNameColour);
    name_->setPalette(palette);
    if (spec.createFolder) {
        std::error_code ignored;
        // Creation errors are ignored. If the folder is still missing, showFolder's directory
        // iterator fails at once and lists only "..", when there is a parent.
        std::filesystem::create_directories(request_.folder, ignored);
    }
    showFolder(request_.folder);
    // nameChanged is called explicitly because setText emits no textChanged when the text is
    // unchanged, which would leave the main button in its old state.
    name_->setText(QString::fromStdString(request_.name));
    nameChanged();
    if (spec.nameEditable) {
        name_->setFocus();
        name_->selectAll();
    }
}

void FilePanel::showFileType(const std::string& label, const std::string& patterns,
                             const std::filesystem::path& folder) {
    // The type is also saved in request_, so it stays with the current request.
    request_.typeLabel = label;
    request_.typePatterns = patterns;
    filter_->blockSignals(true);
    filter_->clear();
    filter_->addItem(QString::fromStdString(label), QString::fromStdString(patterns));
    filter_->blockSignals(false);
    showFolder(folder);
}

void FilePanel::relist() {
    listFolder();
}

void FilePanel::setNameText(const std::string& name) {
    name_->setText(QString::fromStdString(name));
}

void FilePanel::setCancelText(const QString& text) {
    cancelButton_->setText(text);
}

void FilePanel::showTexts() {
    cancelButton_->setText(context_.text(kPanelCancelEntry));
    mainButton_->setText(context_.text(PanelModeFor(request_.mode).mainButtonEntry));
    showThumbnails_->setText(context_.action(ActionId::unENRG02)->text());
    // The count comes from files_.size(), so listFolder calls this after every listing.
    count_->setText(QString::fromStdString(FileCountText(context_.lang().strings, files_.size())));
}

void FilePanel::close() {
    // Closing twice does nothing; open_ guards the restore.
    if (!open_) {
        return;
    }
    open_ = false;
    thumbnails_->clear();
    context_.parts().helpPane->hide();
    context_.parts().sidePages->setCurrentIndex(previousPage_);
    context_.restrict(true, 0);
}

void FilePanel::cancel() {
    // The callback is copied before it runs. If it calls open() with a new request, the reassigned
    // request_ then cannot destroy the function while it is still running.
    const std::function<void()> cancelled = request_.cancelled;
    close();
    if (cancelled) {
        cancelled();
    }
}

void FilePanel::showFolder(const std::filesystem::path& folder) {
    folder_ = folder;
    folderLabel_->setText(QString::fromStdString(folder.string()));
    folders_->clear();
    // ".." is added only when the parent differs from the folder itself; for a root such as "/",
    // parent_path() returns "/" again, so none is added.
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        folders_->addItem(kParentFolder);
    }
    std::error_code error;
    std::vector<QString> names;
    // Iteration stops at the first error, keeping the names already collected. An entry whose type
    // cannot be read is treated as not a folder.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (it->is_directory(ignored)) {
            names.push_back(fileNameText(it->path()));
        }
    }
    // Folder names sort case-insensitively, so "b", "A", "c" list as "A", "b", "c".
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names) {
        folders_->addItem(name);
    }
    listFolder();
}

void FilePanel::listFolder() {
    files_.clear();
    const QString patterns = filter_->currentData().toString();
    // The filter's data is split on ';' and empty parts are dropped; "*.jpg;*.jpeg" calls
    // ListPanelFiles twice and appends both results.
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        std::vector<std::filesystem::path> matching = ListPanelFiles(folder_, pattern.toStdString());
        files_.insert(files_.end(), matching.begin(), matching.end());
    }
    // With several patterns the same file may match twice, so the union is sorted and
    // deduplicated. A single pattern keeps the order ListPanelFiles returns.
    if (patterns.contains(QLatin1Char(';'))) {
        std::sort(files_.begin(), files_.end());
        files_.erase(std::unique(files_.begin(), files_.end()), files_.end());
    }
    // Signals are blocked so that clearing and refilling emit no currentRowChanged while the rows
    // are being rebuilt; after the refill no row is current.
    fileList_->blockSignals(true);
    fileList_->clear();
    for (const std::filesystem::path& file : files_) {
        fileList_->addItem(fileNameText(file));
    }
    fileList_->blockSignals(false);
    showTexts();
    rebuildThumbnails();
}

void FilePanel::rebuildThumbnails() {
    // When shown, the thumbnail selection follows the list's current row, which may be -1.
    if (open_ && showThumbnails_->isChecked()) {
        thumbnails_->showFiles(files_, thumbnailSize_->value());
        thumbnails_->select(fileList_->currentRow());
    } else {
        thumbnails_->clear();
    }
}

void FilePanel::nameChanged() {
    mainButton_->setEnabled(MainButtonEnabled(nameText()));
}

std::string FilePanel::nameText() const {
    return name_->text().toStdString();
}

std::filesystem::path FilePanel::selectedFile() const {
    // Returns an empty path for no selection or for a row outside files_.
    const int row = fileList_->currentRow();
    return row >= 0 && row < static_cast<int>(files_.size()) ? files_[static_cast<std::size_t>(row)]
                                                             : std::filesystem::path();
}

void FilePanel::selectFile(int index) {
    fileList_->setCurrentRow(index);
}

void FilePanel::runMain() {
    // MainButtonEnabled is checked again because runMain is reached from Enter as well as from the
    // button. The handler is copied for the same reason as in cancel().
    if (request_.main && MainButtonEnabled(nameText())) {
        const Handler main = request_.main;
        main(folder_, nameText());
    }
}

void FilePanel::fileDoubleClicked(int index) {
    // Out-of-range indices and modes with no doubleClick handler are ignored. Otherwise the file
    // is selected first, so the name field and thumbnails follow, and the handler receives only
    // the file name.
    if (index < 0 || index >= static_cast<int>(files_.size()) || !request_.doubleClick) {
        return;
    }
    selectFile(index);
    const Handler doubleClick = request_.doubleClick;
    doubleClick(folder_, files_[static_cast<std::size_t>(index)].filename().string());
}

void FilePanel::deleteSelected() {
    const std::filesystem::path file = selectedFile();
    // With no selection, or when the user answers no, nothing is deleted. Removal errors are
    // ignored and the folder is listed again either way.
    if (file.empty() || !AskYesNo(context_, DeleteQuestionText(context_.lang().strings, file))) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    listFolder();
}

} // namespace editor
