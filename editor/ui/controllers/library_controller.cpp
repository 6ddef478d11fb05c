/*
 * The drawing library page. The constructor puts the panel on its layer page and wires the folder
 * lists, search, list, thumbnails and buttons, then asks for the index off the window thread if
 * the start options allow it. When the index arrives, indexReady starts a new generation, empties
 * the thumbnail caches, refills the three folder lists in cascade and relists. relist turns the
 * folder choices and the search into listed_, which holds positions in index_.entries, and then
 * asks once for each thumbnail not yet asked for. useChosen downloads the chosen drawing, and
 * drawingArrived either adds its text to the active drawing or opens a written copy of it. The
 * destructor raises the shared cancel flag for work still running.
 */
#include "editor/ui/controllers/library_controller.h"

#include "editor/core/files/file_messages.h"
#include "editor/core/library/library_copy.h"
#include "editor/ui/controllers/files_controller.h"
#include "editor/ui/library_downloads.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/library_panel.h"
#include "editor/ui/tfev.h"

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/widgets/lang_translate.h"

#include <QComboBox>
#include <QFutureWatcher>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace editor {
namespace {

// Texts of the page, by their entries.
constexpr int kSearchHintEntry = 76;        // "Tapez le début du nom d'un dessin"
constexpr int kThumbnailsHintEntry = 77;    // "Double-clic pour ouvrir le dessin"
constexpr int kAddEntry = 78;               // "Ajouter un dessin"
constexpr int kSearchEntry = 79;            // "Rechercher un dessin"
constexpr int kEveryFolderEntry = 80;       // "(tous)": the first item of the second and third lists
constexpr int kNotLoadedEntry = 81;         // "Bibliothèque de dessins non chargée."
constexpr int kLoadingEntry = 82;           // "Chargement de la bibliothèque de dessins…"
constexpr int kDrawingsEntry = 83;          // " dessin(s)"
constexpr int kRefusedLinesEntry = 84;      // " ligne(s) de l'index illisible(s)"
constexpr int kUnavailableEntry = 85;       // "Bibliothèque de dessins indisponible : "
constexpr int kNotDownloadedEntry = 86;     // "Le dessin « " name
constexpr int kNotDownloadedEndEntry = 132; // " » n'a pas pu être téléchargé : " reason
constexpr int kOpenEntry = 116;             // "Ouvrir", as the file panel's

// Index names and folders are kept as bytes; every text shown from them goes through this
// conversion.
QString fromCp1252(const std::string& text) {
    return common::LangQString(text);
}

// A folder list's item shows the folder's name and keeps its bytes, so that
// the index is searched with the very name it holds; empty for "(tous)".
void addFolder(QComboBox* list, const std::string& folder) {
    // "(tous)" is added without data, so its currentData is an invalid QVariant and chosenFolder
    // gives an empty string for it.
    list->addItem(fromCp1252(folder), QByteArray::fromStdString(folder));
}

std::string chosenFolder(const QComboBox* list) {
    // A list with no current item (index -1) also gives an invalid QVariant, so the result is
    // empty too.
    return list->currentData().toByteArray().toStdString();
}

// A typed search holding a character without its Windows-1252 byte matches nothing.
std::string toCp1252(const QString& text) {
    return common::Utf8ToCp1252(text.toStdString()).value_or(std::string(1, '\x7F'));
}

// Runs `work` off the window thread and hands its result to `done` on it,
// unless `owner` is gone by then.
template <typename T, typename Work, typename Done> void offThread(QObject* owner, Work work, Done done) {
    // The watcher is a child of owner, so it dies with owner. Because the connection's context is
    // owner, `done` is never called after owner is destroyed.
    auto* watcher = new QFutureWatcher<T>(owner);
    QObject::connect(watcher, &QFutureWatcher<T>::finished, owner, [watcher, done] {
        done(watcher->result());
        // deleteLater, not delete, because this runs inside the watcher's own finished signal.
        watcher->deleteLater();
    });
    // The connection is made before setFuture, so a future that finishes at once still reaches
    // `done`.
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

} // namespace

LibraryController::LibraryController(EditorContext& context, FilesController& files)
    : Controller(context), files_(files), settings_(common::LoadServerSettings(context.folders().base)) {
    QWidget* page = context.layerPage(LayerPage::opLIST2);
    panel_ = new LibraryPanel(page);
    // A QVBoxLayout built on the page installs itself as the page's layout, so the next line
    // always finds one.
    if (page->layout() == nullptr) {
        new QVBoxLayout(page);
    }
    page->layout()->addWidget(panel_);

    handle(ActionId::unAF30_li, [this] {
        this->context().showSidePage(SidePage::opCALK);
        this->context().showLayerPage(LayerPage::opLIST2);
    });

    // QComboBox::clear and addItem emit currentIndexChanged while the fill functions run; filling_
    // stops those calls from relisting half-filled lists.
    connect(panel_->firstLevel(), &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) {
            fillSecondLevel();
            relist();
        }
    });
    connect(panel_->secondLevel(), &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) {
            fillThirdLevel();
            relist();
        }
    });
    connect(panel_->thirdLevel(), &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) {
            relist();
        }
    });
    connect(panel_->search(), &QLineEdit::textChanged, this, &LibraryController::relist);
    context.keepKeysIn(panel_->search());
    // choose() only sets the current row, so a thumbnail click also comes through here to mark it
    // and update the buttons.
    connect(panel_->list(), &QListWidget::currentRowChanged, this, [this](int row) {
        panel_->markThumbnail(row);
        updateButtons();
    });
    connect(panel_->list(), &QListWidget::itemDoubleClicked, this, [this] { useChosen(Use::Open); });
    connect(panel_, &LibraryPanel::thumbnailClicked, this, &LibraryController::choose);
    // The row is chosen first because useChosen reads the list's current row.
    connect(panel_, &LibraryPanel::thumbnailDoubleClicked, this, [this](int row) {
        choose(row);
        useChosen(Use::Open);
    });
    connect(panel_->openButton(), &QPushButton::clicked, this, [this] { useChosen(Use::Open); });
    connect(panel_->addButton(), &QPushButton::clicked, this, [this] { useChosen(Use::Add); });
    // Add needs an active drawing, so the buttons are checked again when it changes.
    connect(&context, &EditorContext::activeDrawingChanged, this, &LibraryController::updateButtons);
    connect(&context, &EditorContext::languageApplied, this, &LibraryController::showTexts);
    updateButtons();
    showTexts();

    // Without server contact, loading_ stays NotAsked and the state line shows the not-loaded
    // text.
    if (context.startOptions().contactServers) {
        reload();
    }
}

LibraryController::~LibraryController() {
    // Downloads still running give up; their results reach nobody.
    cancel_->store(true);
}

void LibraryController::reload() {
    loading_ = Loading::Running;
    showState();
    offThread<LibraryIndexDownload>(
        this, [settings = settings_, cancel = cancel_] { return FetchLibraryIndex(settings, cancel); },
        [this](LibraryIndexDownload download) { indexReady(std::move(download)); });
}

void LibraryController::indexReady(LibraryIndexDownload download) {
    index_ = std::move(download.index);
    downloadFailure_ = std::move(download.failure);
    if (!downloadFailure_.empty()) {
        // The download failure is also written into the index, while downloadFailure_ keeps it so
        // showState can give it first place with its own prefix.
        index_.failure = downloadFailure_;
    }
    loading_ = Loading::Done;
    // Entry numbers belong to the index they came from, so bumping the generation makes thumbnail
    // results asked for under the old index get dropped. Clearing the caches makes every thumbnail
    // be asked for again.
    ++generation_;
    thumbnails_.clear();
    thumbnailsAsked_.clear();
    showState();
    // fillFirstLevel cascades into the second and third lists, so one relist afterwards covers
    // them all.
    fillFirstLevel();
    relist();
    emit indexArrived();
}

void LibraryController::showTexts() {
    const EditorContext& c = context();
    panel_->openButton()->setText(c.text(kOpenEntry));
    panel_->addButton()->setText(c.text(kAddEntry));
    panel_->search()->setPlaceholderText(c.text(kSearchEntry));
    panel_->search()->setToolTip(c.text(kSearchHintEntry));
    panel_->list()->setToolTip(c.text(kThumbnailsHintEntry));
    panel_->thumbnails()->setToolTip(c.text(kThumbnailsHintEntry));
    for (QComboBox* level : {panel_->secondLevel(), panel_->thirdLevel()}) {
        // Before the first fill the lists are empty, so there is no "(tous)" item to rename.
        if (level->count() > 0) {
            level->setItemText(0, c.text(kEveryFolderEntry));
        }
    }
    showState();
}

void LibraryController::showState() {
    const EditorContext& c = context();
    QString state;
    // Precedence: the download failure, then the index's own failure, then the count.
    switch (loading_) {
    case Loading::NotAsked:
        state = c.text(kNotLoadedEntry);
        break;
    case Loading::Running:
        state = c.text(kLoadingEntry);
        break;
    case Loading::Done:
        if (!downloadFailure_.empty()) {
            state = c.text(kUnavailableEntry) + QString::fromStdString(downloadFailure_);
        } else if (!index_.failure.empty()) {
            state = QString::fromStdString(index_.failure);
        } else {
            state = QString::number(index_.entries.size()) + c.text(kDrawingsEntry);
            // For example, 120 entries and 3 refused lines show the count with the drawings text,
            // then " ; 3", the refused-lines text and the first of the index's problems in
            // parentheses.
            if (index_.refusedLines > 0) {
                state += QStringLiteral(" ; ") + QString::number(index_.refusedLines) +
                         c.text(kRefusedLinesEntry) + QStringLiteral(" (") +
                         QString::fromStdString(index_.problems.front()) + QLatin1Char(')');
            }
        }
        break;
    }
    panel_->state()->setText(state);
}

void LibraryController::fillFirstLevel() {
    filling_ = true;
    panel_->firstLevel()->clear();
    for (const std::string& folder : LibraryFirstLevels(index_)) {
        addFolder(panel_->firstLevel(), folder);
    }
    filling_ = false;
    fillSecondLevel();
}

void LibraryController::fillSecondLevel() {
    filling_ = true;
    QComboBox* second = panel_->secondLevel();
    second->clear();
    second->addItem(context().text(kEveryFolderEntry));
    for (const std::string& folder : LibrarySecondLevels(index_, chosenFolder(panel_->firstLevel()))) {
        addFolder(second, folder);
    }
    // A list holding only "(tous)" is disabled.
    second->setEnabled(second->count() > 1);
    filling_ = false;
    fillThirdLevel();
}

void LibraryController::fillThirdLevel() {
    filling_ = true;
    QComboBox* third = panel_->thirdLevel();
    third->clear();
    third->addItem(context().text(kEveryFolderEntry));
    // Third-level folders are listed only once a real second-level folder is chosen; index 0 is
    // "(tous)".
    if (panel_->secondLevel()->currentIndex() > 0) {
        for (const std::string& folder : LibraryThirdLevels(index_, chosenFolder(panel_->firstLevel()),
                                                            chosenFolder(panel_->secondLevel()))) {
            addFolder(third, folder);
        }
    }
    third->setEnabled(third->count() > 1);
    filling_ = false;
}

void LibraryController::relist() {
    LibrarySelection selection;
    selection.first = chosenFolder(panel_->firstLevel());
    selection.second = chosenFolder(panel_->secondLevel());
    selection.third = chosenFolder(panel_->thirdLevel());
    // The three folder choices are sent as bytes, empty for "(tous)", and the search is first
    // converted to Windows-1252 to match the index.
    listed_ = LibraryListed(index_, selection, toCp1252(panel_->search()->text()));
    QListWidget* list = panel_->list();
    list->clear();
    std::vector<QString> names;
    for (const std::size_t entry : listed_) {
        names.push_back(fromCp1252(index_.entries[entry].name));
        list->addItem(names.back());
    }
    // The cells are created first; thumbnails already downloaded are then put in by row, and the
    // rest arrive later through requestThumbnails.
    panel_->showThumbnailCells(names);
    for (std::size_t row = 0; row < listed_.size(); ++row) {
        if (const auto it = thumbnails_.find(listed_[row]); it != thumbnails_.end()) {
            panel_->setThumbnail(static_cast<int>(row), it->second);
        }
    }
    requestThumbnails();
    updateButtons();
}

void LibraryController::requestThumbnails() {
    for (const std::size_t entry : listed_) {
        // insert fails for an entry already asked for, including one still downloading, so each
        // entry is fetched at most once per generation.
        if (!thumbnailsAsked_.insert(entry).second) {
            continue;
        }
        offThread<QImage>(
            this,
            [settings = settings_, cancel = cancel_, e = index_.entries[entry]] {
                return FetchLibraryThumbnail(settings, e, cancel);
            },
            [this, entry, generation = generation_](const QImage& picture) {
                // The index was read again after this request was made, so `entry` may now name
                // another drawing.
                if (generation != generation_) {
                    return;
                }
                // The picture is cached even when the entry is no longer listed, so a later relist
                // shows it without a new download.
                thumbnails_[entry] = picture;
                for (std::size_t row = 0; row < listed_.size(); ++row) {
                    if (listed_[row] == entry) {
                        panel_->setThumbnail(static_cast<int>(row), picture);
                    }
                }
            });
    }
}

void LibraryController::choose(int row) {
    panel_->list()->setCurrentRow(row);
}

void LibraryController::updateButtons() {
    // currentRow is -1 when no row is chosen.
    const bool chosen = panel_->list()->currentRow() >= 0;
    panel_->openButton()->setEnabled(chosen);
    panel_->addButton()->setEnabled(chosen && context().activeDrawing() != nullptr);
}

void LibraryController::useChosen(Use use) {
    const int row = panel_->list()->currentRow();
    // The row is checked against listed_ as well as the list's current row.
    if (row < 0 || row >= static_cast<int>(listed_.size()) ||
        (use == Use::Add && context().activeDrawing() == nullptr)) {
        return;
    }
    // The entry is copied because a reload may replace index_ before the download finishes.
    const LibraryEntry entry = index_.entries[listed_[static_cast<std::size_t>(row)]];
    offThread<LibraryDrawingDownload>(
        this,
        [settings = settings_, cancel = cancel_, entry] {
            return FetchLibraryDrawing(settings, entry, cancel);
        },
        [this, entry, use](const LibraryDrawingDownload& download) {
            guarded([&] { drawingArrived(entry, use, download); });
            // drawingUsed is emitted after the guarded call, also when drawingArrived only
            // reported a failure.
            emit drawingUsed();
        });
}

void LibraryController::drawingArrived(const LibraryEntry& entry, Use use,
                                       const LibraryDrawingDownload& download) {
    if (!download.failure.empty()) {
        Inform(context(), (context().text(kNotDownloadedEntry) + fromCp1252(entry.name) +
                           context().text(kNotDownloadedEndEntry) + QString::fromStdString(download.failure))
                              .toStdString());
        return;
    }
    // A download with no failure but an empty text is reported as an empty file.
    if (download.text.empty()) {
        Inform(context(), EmptyFileText(context().lang().strings));
        return;
    }
    if (use == Use::Add) {
        // Add writes no file; the drawing's text goes straight to the files controller.
        files_.addDrawingText(download.text);
        return;
    }
    // The drawing opens from a copy of the user's own: saving it never
    // reaches the server, and no drawing of the user is replaced.
    const std::filesystem::path& folder = context().folders().drawings;
    std::error_code error;
    // A failure to create the folder is not reported here; it shows up as the write below failing.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path =
        LibraryCopyPath(folder, entry.name, [](const std::filesystem::path& p) {
            std::error_code e;
            return std::filesystem::exists(p, e);
        });
    // The downloaded bytes are written to the chosen path; if the write fails, nothing is opened.
    if (!common::WriteFileAtomically(path, download.bytes)) {
        Inform(context(), SaveErrorText(context().lang().strings, path));
        return;
    }
    files_.openDrawingFile(path);
}

} // namespace editor
