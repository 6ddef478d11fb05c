// Start-up and shut-down of the main window, the help page and the about page.
#include "raster/ui/tfp.h"

#include "raster/core/start_up_texts.h"
#include "raster/ui/about_page.h"
#include "raster/ui/colour_panel.h"
#include "raster/ui/options_bar.h"

#include "common/net/server_settings.h"
#include "common/system/browser_sandbox.h"
#include "common/system/memory_figures.h"

#include <QAuthenticator>
#include <QCloseEvent>
#include <QFutureWatcher>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtConcurrent/QtConcurrentRun>

namespace raster {

void TFP::startUp(const StartOptions& options) {
    if (const auto missing = CreateRasterFolders(folders_)) {
        // The program goes on: without the history folder undo has no states.
        interaction_.inform(this, "Impossible de créer : " + QString::fromStdString(missing->string()));
    }
    const common::ServerSettings settings = common::LoadServerSettings(folders_.base);
    helpUrl_ = QString::fromStdString(common::ServerUrl(settings.donnees, kHelpHomePath));
    if (options.contactServers) {
        fetchAvailableVersion(settings);
        if (options.openHelp) {
            // Made once the event loop runs, after the window is shown: the
            // browser starts its own processes.
            QTimer::singleShot(0, this, &TFP::showHelpPage);
        }
    }
    colours_.resetColours();
    colourPanel_->refresh();
    refreshMemoryFigures();
    setWindowTitle("PINCELLO");
    optionsBar_->showPage(OptionsPage::Empty);
    showRightPage(RightPage::Empty);
}

void TFP::showAtStart() {
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
}

void TFP::fetchAvailableVersion(const common::ServerSettings& settings) {
    common::DownloadOptions download;
    download.cancel = startUpCancel_;
    const common::ServerAccess server(settings, download);
    // The watcher belongs to the window: a reply arriving after the window
    // is gone reaches nobody.
    versionWatcher_ = new QFutureWatcher<QString>(this);
    connect(versionWatcher_, &QFutureWatcher<QString>::finished, this, &TFP::availableVersionArrived);
    versionWatcher_->setFuture(QtConcurrent::run(
        [server] { return QString::fromStdString(AvailableVersion(server.FetchPublic(kVersionListPath))); }));
}

void TFP::availableVersionArrived() {
    if (startUpCancel_->load()) {
        return;
    }
    availableVersion_ = versionWatcher_->result();
    aboutPage_->setFigures(versionLine_, availableVersion_, memoryPhysical_, memoryVirtual_, memoryLoad_);
}

void TFP::dropStartUpDownloads() {
    startUpCancel_->store(true);
    if (versionWatcher_ != nullptr) {
        versionWatcher_->disconnect(this);
    }
}

void TFP::refreshMemoryFigures() {
    const common::MemoryTexts texts = common::MemoryFigures();
    versionLine_ = QString::fromStdString(texts.versionLine);
    memoryLoad_ = QString::fromStdString(texts.loadText);
    memoryPhysical_ = QString::fromStdString(texts.physicalText);
    memoryVirtual_ = QString::fromStdString(texts.virtualText);
    status_[0]->setText("Mémoire utilisée : " + memoryLoad_);
    aboutPage_->setFigures(versionLine_, availableVersion_, memoryPhysical_, memoryVirtual_, memoryLoad_);
}

// The help browser is made the first time it is needed: at start-up, or
// when the help is first shown.
void TFP::showHelpPage() {
    if (helpView_) {
        return;
    }
    if (!common::EmbeddedBrowserCanStart()) {
        auto* notice = new QLabel("L'aide ne peut pas s'afficher : le navigateur intégré ne fonctionne pas "
                                  "sous le compte root.",
                                  helpPage_);
        notice->setWordWrap(true);
        helpPage_->layout()->addWidget(notice);
        helpView_ = notice;
        return;
    }
    auto* view = new QWebEngineView(helpPage_);
    const common::ServerSettings settings = common::LoadServerSettings(folders_.base);
    // The data server's credentials are answered to that server only, never
    // written into the address.
    connect(view->page(), &QWebEnginePage::authenticationRequired, this,
            [settings](const QUrl& url, QAuthenticator* authenticator) {
                if (const auto credentials =
                        common::CredentialsForUrl(settings, url.toString().toStdString())) {
                    authenticator->setUser(QString::fromStdString(credentials->user));
                    authenticator->setPassword(QString::fromStdString(credentials->password));
                }
            });
    helpPage_->layout()->addWidget(view);
    view->load(QUrl(helpUrl_));
    helpView_ = view;
}

void TFP::actAD01aide() {
    if (centrePanelsShown()) {
        hideCentrePanels();
        return;
    }
    showHelpPage();
    showCentrePage(CentrePage::Help);
}

void TFP::actAD02apropos() {
    aboutPage_->setFigures(versionLine_, availableVersion_, memoryPhysical_, memoryVirtual_, memoryLoad_);
    showRightPage(RightPage::About);
}

void TFP::actAF03panneau() {
    pnGest_->setVisible(!pnGest_->isVisible());
}

void TFP::closeEvent(QCloseEvent* event) {
    mdi_->closeAllSubWindows();
    if (!mdi_->subWindowList().isEmpty()) {
        event->ignore(); // a document asked to stay open
        return;
    }
    DeleteHistoryBitmaps(folders_.history);
    dropStartUpDownloads();
    event->accept();
}

} // namespace raster
