/*
 * Builds the program's main window: a toolbar whose actions all go through run(), and a stacked
 * widget of PageSlot holders, one per Page value, whose contents come from setPage or from the
 * host's set…Page methods. The constructor builds the pages that need no database. startUp creates
 * the folders, fetches the available version on a worker thread, shows a loading window, and
 * starts the database load and the register index load side by side. finishStartUp acts only once
 * both databaseDone_ and indexDone_ are set, then shows the maximised window and emits startedUp.
 * The one register browser moves between the Registers and Plates slots through placeBrowser, and
 * the shared cancel_ flag handed to the downloads is set on destruction.
 */
#include "search/ui/shell/squaero_window.h"

#include "search/ui/shell/arms_picture.h"
#include "search/ui/shell/information_page.h"
#include "search/ui/shell/modifier_keys.h"
#include "search/ui/shell/page_slot.h"
#include "search/ui/shell/squaero_loading_window.h"
#include "search/ui/shell/squaero_translation.h"
#include "search/ui/shell/toolbar_icons.h"
#include "search/ui/shell/web_page.h"

#include "registers/ui/clipboard_guard.h"
#include "registers/ui/register_browser.h"

#include "common/cp1252.h"
#include "common/lang/lang_resources.h"
#include "common/lang/language_names.h"
#include "common/net/version_list.h"
#include "common/widgets/lang_translate.h"
#include "common/widgets/qt_translations.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace search::ui {
namespace {

// Entries of the table used by the window itself.
constexpr int kQuitEntry = 14;
constexpr int kLoadingCaptionEntry = 2;
constexpr int kRegistersStepEntry = 252;
constexpr int kCreationErrorEntry = 169;

} // namespace

// folders_ and settings_ are computed from base_ in the initializer list, which only works because
// base_ is declared before them in the class; reordering the members would make them read base_
// before it is set.
SquaeroWindow::SquaeroWindow(std::filesystem::path base, QWidget* parent)
    : QMainWindow(parent), base_(std::move(base)), folders_(FoldersOf(base_)),
      settings_(common::LoadServerSettings(base_)), cancel_(std::make_shared<std::atomic<bool>>(false)),
      table_(common::LoadLangTable(common::LangTableId::Search)) {
    // Strings start in language 0, matching language_'s default, so entry() works before any
    // chooseLanguage call.
    strings_ = common::LangBuildWhole(table_, 0);
    setWindowTitle("S_QUAERO");
    setMinimumSize(800, 560);
    // Created before buildListsPage, whose ArmsPictureView wraps this picture.
    armsPicture_ = new ArmsPicture(folders_.results, this);
    modifiers_ = new ModifierKeys(this);

    addToolBar(buildToolBar());
    pages_ = new QStackedWidget(this);
    // Slots are added in Page order, so a page's stack index equals static_cast<int>(page);
    // showPage and currentPage depend on this.
    for (int i = 0; i < kPageCount; ++i) {
        auto* slot = new PageSlot(pages_);
        slot->setObjectName(QString::fromLatin1(PageName(static_cast<Page>(i))));
        slots_[static_cast<std::size_t>(i)] = slot;
        pages_->addWidget(slot);
    }
    setPage(Page::Lists, buildListsPage());

    works_ = new QPlainTextEdit;
    works_->setReadOnly(true);
    setPage(Page::Works, works_);

    information_ = new InformationPage;
    setPage(Page::Information, information_);
    // Picking a language on the information page drives the same chooseLanguage the host can call.
    connect(information_, &InformationPage::languageChosen, this, &SquaeroWindow::chooseLanguage);

    const common::ServerAccess server(settings_);
    dictionary_ = new WebPage(settings_, QUrl(QString::fromStdString(server.DataUrl(kDictionaryHome))));
    setPage(Page::Dictionary, dictionary_);
    help_ = new WebPage(settings_, QUrl(QString::fromStdString(server.DataUrl(kHelpHome))));
    help_->addShortcut("wcExemples", 24, "Exemples de recherche",
                       QUrl(QString::fromStdString(server.DataUrl(kSearchExamples))));
    setPage(Page::Help, help_);

    // One register browser, carried by "M9" with its pages and "M10" with its plates.
    browser_ = new registers::RegisterBrowser({registers::IndexVariant::Plain, settings_});
    // The browser starts in the Registers slot; placeBrowser later moves it to Plates and back.
    placeBrowser(Page::Registers);

    setCentralWidget(pages_);
    // Loading a picture forces both lists and announces that layout before armsPictureChanged;
    // removing one (false) leaves the layout unchanged.
    connect(armsPicture_, &ArmsPicture::changed, this, [this](bool loaded) {
        if (loaded) {
            listLayout_ = ListLayout::Both;
            emit listLayoutRequested(listLayout_);
        }
        emit armsPictureChanged(loaded);
    });

    // Key releases and the Ctrl and Shift keys anywhere in the program's windows.
    qApp->installEventFilter(browser_->clipboardGuard());
    browser_->clipboardGuard()->followWindow(this);
    qApp->installEventFilter(modifiers_);
}

SquaeroWindow::~SquaeroWindow() {
    // Set first so downloads that check the flag can stop before waitForFinished blocks on the
    // version thread.
    cancel_->store(true);
    qApp->removeEventFilter(browser_->clipboardGuard());
    qApp->removeEventFilter(modifiers_);
    if (versionWatcher_ != nullptr) {
        // Disconnected so the finished lambda cannot run against a window being destroyed.
        versionWatcher_->disconnect(this);
        versionWatcher_->waitForFinished();
    }
    // The loader has no parent here and is deleted by hand; deleting nullptr when startUp never
    // ran does nothing.
    delete databaseLoading_;
    if (loading_ != nullptr) {
        // Closed during the load: the hourglass goes with the loading window.
        delete loading_;
        // Balances setOverrideCursor from startUp; finishStartUp restores it and nulls loading_
        // otherwise, so the cursor is never restored twice.
        QApplication::restoreOverrideCursor();
    }
}

QToolBar* SquaeroWindow::buildToolBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName("barreOutils");
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    // Each spec yields one action stored at its Command index, so actions_ and action() expect one
    // kCommands entry per command.
    for (const CommandSpec& spec : kCommands) {
        auto* action =
            new QAction(ToolbarIcon(spec.command),
                        QString::fromUtf8(spec.hint.data(), static_cast<int>(spec.hint.size())), this);
        action->setObjectName(QString::fromLatin1(spec.name.data(), static_cast<int>(spec.name.size())));
        action->setProperty("tag", spec.entry);
        action->setToolTip(action->text());
        const Command command = spec.command;
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        actions_[static_cast<std::size_t>(command)] = action;
        // A separator goes before each of these four commands, starting a new group on the bar.
        if (command == Command::Quit || command == Command::Works || command == Command::Assistant ||
            command == Command::RegisterDrawings) {
            bar->addSeparator();
        }
        bar->addAction(action);
    }
    return bar;
}

// A row of the list slot (stretch 1) and the 220-wide arms panel, with the simple search and
// drawing slots below; all three extras start hidden until run toggles them.
QWidget* SquaeroWindow::buildListsPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    listsSlot_ = new PageSlot(page);
    listsSlot_->setObjectName("listes");
    armsPanel_ = new ArmsPictureView(armsPicture_, page);
    armsPanel_->setObjectName("imageArmes");
    armsPanel_->setFixedWidth(220);
    armsPanel_->hide();
    row->addWidget(listsSlot_, 1);
    row->addWidget(armsPanel_);
    column->addLayout(row, 1);
    simpleSearchSlot_ = new PageSlot(page);
    simpleSearchSlot_->setObjectName("rechercheSimple");
    simpleSearchSlot_->hide();
    column->addWidget(simpleSearchSlot_);
    drawingSlot_ = new PageSlot(page);
    drawingSlot_->setObjectName("dessinsExemples");
    drawingSlot_->setFixedHeight(kDrawingPanelHeight);
    drawingSlot_->hide();
    column->addWidget(drawingSlot_);
    return page;
}

void SquaeroWindow::setPage(Page page, QWidget* content) {
    slots_[static_cast<std::size_t>(page)]->setContent(content);
}

void SquaeroWindow::setListsPage(QWidget* page) {
    listsSlot_->setContent(page);
}

void SquaeroWindow::setSimpleSearchPanel(QWidget* panel) {
    simpleSearchSlot_->setContent(panel);
}

void SquaeroWindow::setDrawingSearchPanel(QWidget* panel) {
    drawingSlot_->setContent(panel);
}

void SquaeroWindow::setAssistantPage(QWidget* page) {
    setPage(Page::Assistant, page);
}

void SquaeroWindow::setResultsPage(QWidget* page) {
    setPage(Page::Results, page);
}

void SquaeroWindow::setDrawingSearchPage(QWidget* page) {
    setPage(Page::Drawings, page);
}

QList<QAction*> SquaeroWindow::actions() const {
    return QList<QAction*>(actions_.begin(), actions_.end());
}

QWidget* SquaeroWindow::page(Page page) const {
    return slots_[static_cast<std::size_t>(page)];
}

Page SquaeroWindow::currentPage() const {
    return static_cast<Page>(pages_->currentIndex());
}

void SquaeroWindow::showPage(Page page) {
    pages_->setCurrentIndex(static_cast<int>(page));
    emit pageShown(page);
}

bool SquaeroWindow::armsPanelShown() const {
    return !armsPanel_->isHidden();
}

bool SquaeroWindow::simpleSearchShown() const {
    return !simpleSearchSlot_->isHidden();
}

bool SquaeroWindow::drawingPanelShown() const {
    return !drawingSlot_->isHidden();
}

bool SquaeroWindow::controlDown() const {
    return modifiers_->controlDown();
}

bool SquaeroWindow::shiftDown() const {
    return modifiers_->shiftDown();
}

// Any n outside the strings, negative included, gives an empty QString: entry(-1) and
// entry(strings_.size()) are both empty.
QString SquaeroWindow::entry(int n) const {
    return n >= 0 && static_cast<std::size_t>(n) < strings_.size()
               ? common::LangQString(strings_[static_cast<std::size_t>(n)])
               : QString();
}

void SquaeroWindow::placeBrowser(Page page) {
    // The browser moves from the other page to this one.
    PageSlot* other =
        slots_[static_cast<std::size_t>(page == Page::Registers ? Page::Plates : Page::Registers)];
    if (other->content() == browser_) {
        other->takeContent();
    }
    setPage(page, browser_);
}

void SquaeroWindow::run(Command command) {
    switch (command) {
    case Command::LeftList:
    case Command::BothLists:
    case Command::RightList:
        // LeftList gives LeftAlone, BothLists gives Both, and RightList gives RightAlone.
        listLayout_ = command == Command::LeftList    ? ListLayout::LeftAlone
                      : command == Command::BothLists ? ListLayout::Both
                                                      : ListLayout::RightAlone;
        showPage(Page::Lists);
        emit listLayoutRequested(listLayout_);
        break;
    case Command::Assistant:
        showPage(Page::Assistant);
        break;
    case Command::Results:
        showPage(Page::Results);
        emit resultsRequested();
        break;
    case Command::ArmsPicture:
        // Toggles the panel without changing the current page.
        armsPanel_->setVisible(armsPanel_->isHidden());
        break;
    case Command::SimpleSearch: {
        showPage(Page::Lists);
        // shown is the new state: true when the panel was hidden, and focus moves to it only then.
        const bool shown = simpleSearchSlot_->isHidden();
        simpleSearchSlot_->setVisible(shown);
        if (shown) {
            simpleSearchSlot_->setFocus();
        }
        emit simpleSearchToggled(shown);
        break;
    }
    case Command::SampleDrawings: {
        showPage(Page::Lists);
        const bool shown = drawingSlot_->isHidden();
        drawingSlot_->setVisible(shown);
        emit drawingPanelToggled(shown);
        break;
    }
    case Command::DrawingSearch:
        showPage(Page::Drawings);
        break;
    case Command::RegisterDrawings:
        // The browser is moved before showPage so the slot being shown already holds it.
        placeBrowser(Page::Registers);
        browser_->showPages();
        showPage(Page::Registers);
        break;
    case Command::RegisterPlates:
        placeBrowser(Page::Plates);
        browser_->showPlates();
        showPage(Page::Plates);
        break;
    case Command::Works:
        showPage(Page::Works);
        break;
    case Command::Dictionary:
        showPage(Page::Dictionary);
        // The dictionary returns to its home on every press, not only the first.
        dictionary_->goHome();
        break;
    case Command::Help: {
        showPage(Page::Help);
        const common::ServerAccess server(settings_);
        // Each press reloads the program's own help page rather than kHelpHome.
        help_->load(QUrl(QString::fromStdString(server.DataUrl(kProgramHelp))));
        break;
    }
    case Command::Language:
        showPage(Page::Information);
        information_->languages()->setFocus();
        break;
    case Command::About:
        showPage(Page::Information);
        break;
    case Command::Quit:
        if (askQuit()) {
            close();
        }
        break;
    }
}

bool SquaeroWindow::askQuit() {
    return QMessageBox::question(this, windowTitle(), entry(kQuitEntry) + " ?",
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void SquaeroWindow::chooseLanguage(int language) {
    // Out-of-range languages are ignored, leaving strings, title and list unchanged.
    if (language < 0 || language >= common::kLanguageCount) {
        return;
    }
    language_ = language;
    setWindowTitle(common::LangQString(common::LanguageChoicePhrase(language)));
    // The row is set only when it differs, so a choice coming from the list itself does not set it
    // again.
    if (information_->languages()->currentRow() != language) {
        information_->languages()->setCurrentRow(language);
    }
    common::InstallQtTranslations(common::LanguageCode(language));
    // With an empty table the current strings stay and translate() still runs on them.
    if (!table_.empty()) {
        strings_ = common::LangBuildWhole(table_, language);
    }
    translate();
    // availableVersion_ may still be empty here; the version watcher's finished slot updates the
    // page when the fetch ends.
    information_->fill(strings_, availableVersion_);
    emit languageChanged(language);
}

void SquaeroWindow::translate() {
    if (!strings_.empty()) {
        TranslateSquaero(strings_, actions(), this);
    }
}

// The only synchronous failure is a folder that cannot be made, returned as entry 169 plus the
// path; all loading after that reports through signals.
std::optional<QString> SquaeroWindow::startUp() {
    // 1. The results folder and sourcesqr under the base folder.
    if (const auto failed = CreateStartUpFolders(folders_)) {
        return entry(kCreationErrorEntry) + QString::fromStdString(failed->string());
    }
    // 2. French, selected in the language list (the list was filled with the window).
    information_->languages()->setCurrentRow(0);
    // 3. The available version, off the window thread.
    fetchAvailableVersion();
    // 4.-5. The window translated, the information page filled.
    translate();
    information_->fill(strings_, availableVersion_);
    // 6. The loading window while the database and the register index load.
    loading_ = new SquaeroLoadingWindow(entry(kLoadingCaptionEntry));
    // Centres the loading window by moving it by the difference between the screen's available
    // centre and its own centre.
    loading_->move(QGuiApplication::primaryScreen()->availableGeometry().center() -
                   loading_->rect().center());
    loading_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // Each database file's download stops at the file's bound.
    common::DownloadOptions options;
    options.cancel = cancel_;
    databaseLoading_ = new DatabaseLoading(
        common::DataServerFetch(std::make_shared<const common::ServerAccess>(settings_, options),
                                DatabasePathByteLimit),
        further_);
    // DatabaseLoading reports table entry numbers, turned here into text in the current language.
    connect(databaseLoading_, &DatabaseLoading::step, this, [this](int n) { loadStep(entry(n)); });
    connect(databaseLoading_, &DatabaseLoading::finished, this, &SquaeroWindow::databaseArrived);
    connect(browser_, &registers::RegisterBrowser::loadProgress, this,
            [this] { loadStep(entry(kRegistersStepEntry)); });
    // A single-shot connection, so only the first indexLoaded sets indexDone_.
    connect(
        browser_, &registers::RegisterBrowser::indexLoaded, this,
        [this] {
            indexDone_ = true;
            finishStartUp();
        },
        Qt::SingleShotConnection);
    // The two loads run side by side in either finishing order; finishStartUp waits for both
    // flags.
    databaseLoading_->start();
    browser_->loadIndex();
    return std::nullopt;
}

void SquaeroWindow::addStartUpLoad(StartUpLoad load) {
    further_.push_back(std::move(load));
}

void SquaeroWindow::loadStep(const QString& message) {
    // Steps arriving after finishStartUp has deleted the loading window are dropped.
    if (loading_ != nullptr) {
        loading_->step(message);
    }
}

void SquaeroWindow::fetchAvailableVersion() {
    common::DownloadOptions options;
    options.cancel = cancel_;
    const common::ServerAccess server(settings_, options);
    // Parented to the window; the destructor waits for it before the window's members go.
    versionWatcher_ = new QFutureWatcher<QString>(this);
    connect(versionWatcher_, &QFutureWatcher<QString>::finished, this, [this] {
        availableVersion_ = versionWatcher_->result();
        information_->setAvailableVersion(availableVersion_);
    });
    // The public site, without credentials; a failed fetch leaves the version empty.
    versionWatcher_->setFuture(QtConcurrent::run([server] {
        return QString::fromStdString(
            common::AvailableVersion(server.FetchPublic(kVersionList), kVersionListName));
    }));
}

void SquaeroWindow::databaseArrived() {
    // Takes the loader's database and failures, then sets databaseDone_ before finishStartUp
    // checks it.
    database_ = databaseLoading_->database();
    failures_ = databaseLoading_->failures();
    databaseDone_ = true;
    fillWorks();
    emit databaseLoaded();
    finishStartUp();
}

void SquaeroWindow::fillWorks() {
    QString text;
    if (database_ != nullptr) {
        // Each reference is converted from CP1252 and followed by a blank line; a null database
        // leaves the works list empty.
        for (const std::string& reference : database_->references) {
            text += QString::fromStdString(common::Cp1252ToUtf8(reference)) + "\n\n";
        }
    }
    works_->setPlainText(text);
}

void SquaeroWindow::finishStartUp() {
    // Runs once, after both loads; the started_ check stops a second call from redoing it.
    if (!databaseDone_ || !indexDone_ || started_) {
        return;
    }
    // 7. The lists page with the left list alone, the dictionary at its home,
    // the register browser on its first name, the caption.
    listLayout_ = ListLayout::LeftAlone;
    showPage(Page::Lists);
    emit listLayoutRequested(listLayout_);
    dictionary_->goHome();
    browser_->showPages();
    browser_->showView(registers::BrowserView::Names);
    // Falls back to "S_QUAERO" when entry 0 is empty in the chosen table.
    setWindowTitle(entry(0).isEmpty() ? QStringLiteral("S_QUAERO") : entry(0));
    delete loading_;
    // Nulled so the destructor does not delete it again or restore the cursor a second time.
    loading_ = nullptr;
    QApplication::restoreOverrideCursor();
    browser_->clipboardGuard()->armTimer();
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
    started_ = true;
    emit startedUp();
}

void SquaeroWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The arms picture refits itself as it paints; the works list rewraps its
    // lines; the register plates rebuild on their own resize.
    if (started_) {
        emit listLayoutRequested(listLayout_);
        emit resized();
    }
}

} // namespace search::ui
