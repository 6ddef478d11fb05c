/*
 * Builds KORVANDEL's main window, with a left tab widget holding three web page displays and an
 * about tab, and the register browser on the right. The start-up runs in two halves. startUp shows
 * the loading window, fills the about tab, makes the data folder, arms the clipboard guard's
 * timer, and starts both the version lookup on a worker thread and the index load. finishStartUp
 * runs once, when the browser reports indexLoaded: it loads the left pages, closes the loading
 * window and shows the window maximized. The shared cancel flag and the version watcher let the
 * destructor cut the version lookup short and wait for it.
 */
#include "registers/ui/korvandel_window.h"

#include "common/web/page_display.h"
#include "registers/index/register_urls.h"
#include "registers/ui/clipboard_guard.h"
#include "registers/ui/loading_window.h"
#include "registers/ui/register_browser.h"

#include "common/net/version_list.h"
#include "common/system/memory_figures.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <system_error>

namespace registers {

KorvandelWindow::KorvandelWindow(std::filesystem::path base, QWidget* parent)
    : QMainWindow(parent), base_(std::move(base)), settings_(common::LoadServerSettings(base_)),
      cancel_(std::make_shared<std::atomic<bool>>(false)) {
    // This caption holds only during start-up; finishStartUp replaces it with "KORVANDEL".
    setWindowTitle("KORVANDEL - ACCES AUX BASES DE DONNEES");
    setMinimumSize(1220, 700);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    tabs_ = new QTabWidget(central);
    tabs_->setStyleSheet("QTabBar::tab { width: 120px; }");

    auto* namesTab = new QWidget(tabs_);
    auto* namesColumn = new QVBoxLayout(namesTab);
    auto* history = new QHBoxLayout;
    auto* back = new QPushButton("Prec", namesTab);
    auto* forward = new QPushButton("Suiv", namesTab);
    history->addWidget(back);
    history->addWidget(forward);
    history->addStretch(1);
    namesColumn->addLayout(history);
    // The names base page sits inside namesTab, under its history buttons; the other two page
    // displays are tabs on their own.
    namesBase_ = new PageDisplay(settings_, namesTab);
    namesColumn->addWidget(namesBase_, 1);
    armorials_ = new PageDisplay(settings_, tabs_);
    dictionary_ = new PageDisplay(settings_, tabs_);
    tabs_->addTab(namesTab, "BASE / NOMS");
    tabs_->addTab(armorials_, "ARMORIAUX");
    tabs_->addTab(dictionary_, "DICTIONNAIRE");
    // The addTab order matches LeftTab (NamesBase 0, Armorials 1, Dictionary 2, About 3), which
    // finishStartUp relies on when it turns LeftTab::NamesBase into a tab index.
    tabs_->addTab(buildAboutTab(), "A PROPOS");
    connect(back, &QPushButton::clicked, namesBase_, &PageDisplay::back);
    connect(forward, &QPushButton::clicked, namesBase_, &PageDisplay::forward);

    // The browser reads the encoded index variant, using the same server settings as the left
    // pages.
    browser_ = new RegisterBrowser({IndexVariant::Encoded, settings_}, central);
    row->addWidget(tabs_, 2);
    row->addWidget(browser_, 3);
    setCentralWidget(central);

    // The guard belongs to the browser; the three left pages and the browser's own page all feed
    // it, so a navigation in any of the four displays rewrites the clipboard text.
    ClipboardGuard* guard = browser_->clipboardGuard();
    for (PageDisplay* page : {namesBase_, armorials_, dictionary_}) {
        connect(page, &PageDisplay::navigated, guard, &ClipboardGuard::afterNavigation);
    }
    // Key releases anywhere in the program's windows, the embedded pages included.
    qApp->installEventFilter(guard);
    // Following this window makes the Print Screen timer stop while the window is hidden; once
    // armed in startUp, the timer restarts each time the window is shown.
    guard->followWindow(this);
}

KorvandelWindow::~KorvandelWindow() {
    // The flag is raised first so the version download ends early. The watcher is disconnected
    // before the wait, so its finished handler does not write to the about labels of a window
    // being destroyed.
    cancel_->store(true);
    if (versionWatcher_ != nullptr) {
        versionWatcher_->disconnect(this);
        versionWatcher_->waitForFinished();
    }
    // loading_ has no parent, so the window deletes it itself; after start-up, or after a failed
    // start-up, it is null and the delete does nothing.
    delete loading_;
}

QWidget* KorvandelWindow::buildAboutTab() {
    auto* tab = new QWidget(tabs_);
    auto* grid = new QGridLayout(tab);
    // Five captions for the five about_ labels; the stretch on row 5 keeps the rows at the top of
    // the tab.
    const char* const captions[] = {"Version: ", "Mémoire totale :", "Mémoire disponible :",
                                    "Mémoire utilisée :", "Version disponible : "};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(captions[i], tab), i, 0);
        about_[static_cast<std::size_t>(i)] = new QLabel(tab);
        grid->addWidget(about_[static_cast<std::size_t>(i)], i, 1);
    }
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    return tab;
}

PageDisplay* KorvandelWindow::leftPage(LeftTab tab) const {
    switch (tab) {
    case LeftTab::NamesBase:
        return namesBase_;
    case LeftTab::Armorials:
        return armorials_;
    case LeftTab::Dictionary:
        return dictionary_;
    case LeftTab::About:
        break;
    }
    // The About tab has no page display, so it gives null.
    return nullptr;
}

void KorvandelWindow::refreshAbout() {
    const common::MemoryTexts texts = common::MemoryFigures();
    // Keeps what follows the first colon. With no colon, find gives npos, npos + 1 wraps to 0, and
    // the whole line is kept. Example: "Version: abc" gives " abc", trimmed below to "abc".
    const std::string version =
        texts.versionLine.substr(std::min(texts.versionLine.find(':') + 1, texts.versionLine.size()));
    about_[0]->setText(QString::fromStdString(version).trimmed());
    about_[1]->setText(QString::fromStdString(texts.physicalText));
    about_[2]->setText(QString::fromStdString(texts.virtualText));
    about_[3]->setText(QString::fromStdString(texts.loadText));
    // availableVersion_ is empty until the worker answers; the finished handler in
    // fetchAvailableVersion then sets this same label.
    about_[4]->setText(availableVersion_);
}

std::optional<QString> KorvandelWindow::startUp() {
    // 1. The loading window, at once.
    loading_ = new LoadingWindow;
    // Centres the loading window on the primary screen's available area.
    loading_->move(QGuiApplication::primaryScreen()->availableGeometry().center() -
                   loading_->rect().center());
    loading_->show();
    // 2. The about figures (the plates display switches its pages by code: it has no tabs).
    refreshAbout();
    // 3. The data folder.
    const std::filesystem::path data = base_ / "sourcekor";
    std::error_code error;
    std::filesystem::create_directories(data, error);
    // create_directories reports through error instead of throwing, and the directory test decides
    // the outcome, so a folder that already exists counts as success.
    if (!std::filesystem::is_directory(data, error)) {
        delete loading_;
        loading_ = nullptr;
        // On failure the loading window is closed and nothing else starts: no timer, no version
        // lookup, no index load; main shows this message and exits.
        return "Impossible de créer : " + QString::fromStdString(data.string());
    }
    // 4. The Print Screen timer.
    browser_->clipboardGuard()->armTimer();
    // 5. The available version, off the window thread.
    fetchAvailableVersion();
    // 6. The index; the window finishes its start-up when it has arrived.
    connect(browser_, &RegisterBrowser::loadProgress, loading_, &LoadingWindow::advance);
    // Single shot, so only the first indexLoaded finishes the start-up.
    connect(browser_, &RegisterBrowser::indexLoaded, this, &KorvandelWindow::finishStartUp,
            Qt::SingleShotConnection);
    browser_->loadIndex();
    // Null means the start-up goes on asynchronously; started() turns true and startedUp is
    // emitted later, in finishStartUp.
    return std::nullopt;
}

void KorvandelWindow::fetchAvailableVersion() {
    common::DownloadOptions options;
    options.cancel = cancel_;
    // The lambda below captures server by value, so the worker has its own; the cancel flag in
    // options is the one the destructor raises.
    const common::ServerAccess server(settings_, options);
    versionWatcher_ = new QFutureWatcher<QString>(this);
    // The watcher lives on the window thread, so this handler writes the label there.
    connect(versionWatcher_, &QFutureWatcher<QString>::finished, this, [this] {
        availableVersion_ = versionWatcher_->result();
        about_[4]->setText(availableVersion_);
    });
    versionWatcher_->setFuture(QtConcurrent::run([server] {
        return QString::fromStdString(
            common::AvailableVersion(server.FetchPublic(kVersionListPath), kKorvandelProgram));
    }));
}

void KorvandelWindow::finishStartUp() {
    // 7. The names view and the pages in front, the first name chosen.
    browser_->showPages();
    // showPages switches the browser to its pages display and loads the current page; showView
    // then puts the names view in front.
    browser_->showView(BrowserView::Names);
    // 8. The pages of the left tabs (the register page is the browser's first names page).
    const common::ServerAccess server(settings_);
    // The dictionary and armorials come from public URLs, the names base from a data URL.
    dictionary_->load(QUrl(QString::fromStdString(server.PublicUrl(kDictionaryPath))));
    armorials_->load(QUrl(QString::fromStdString(server.PublicUrl(kArmorialsPath))));
    namesBase_->load(QUrl(QString::fromStdString(server.DataUrl(kNamesBasePath))));
    // 9. The caption, the loading window closed, the names base in front.
    setWindowTitle("KORVANDEL");
    delete loading_;
    loading_ = nullptr;
    tabs_->setCurrentIndex(static_cast<int>(LeftTab::NamesBase));
    // The window is shown only now, maximized, after the loading window has gone.
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
    started_ = true;
    // started_ is set before the signal, so receivers already see started() as true.
    emit startedUp();
}

} // namespace registers
