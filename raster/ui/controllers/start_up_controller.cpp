/*
 * Runs the start-up sequence, fetches the available version off the window thread, and owns the
 * help browser and the about page's figures. startUp creates the folders and builds the help
 * address from the server settings. When servers may be contacted, it starts the version download
 * and, if asked, schedules the help page; it then resets the colours and shows the first state.
 * The download runs through QtConcurrent with a shared cancel flag. Its watcher's finished signal
 * stores the version and refreshes the figures, unless dropDownloads raised the flag first. The
 * help view is made once and kept in helpView_.
 */
#include "raster/ui/controllers/start_up_controller.h"

#include "raster/core/start_up_texts.h"
#include "raster/ui/panels/about_page.h"
#include "raster/ui/panels/colour_panel.h"
#include "raster/ui/panels/options_bar.h"
#include "raster/ui/path_text.h"

#include "common/net/server_settings.h"
#include "common/system/browser_sandbox.h"

#include <QAuthenticator>
#include <QFutureWatcher>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtConcurrent/QtConcurrentRun>

namespace raster {

StartUpController::StartUpController(RasterContext& context) : Controller(context) {
    handle(ActionId::actAD01, [this] { actAD01aide(); });
    handle(ActionId::actAD02, [this] { actAD02apropos(); });
    connect(parts().aboutPage, &AboutPage::closeRequested, this,
            [this] { this->context().showRightPage(RightPage::Empty); });
    connect(&context, &RasterContext::memoryFiguresRefreshed, this, &StartUpController::showFigures);
}

// Dropping the downloads on destruction raises the shared flag for the worker and cuts the
// watcher's link to this controller.
StartUpController::~StartUpController() {
    dropDownloads();
}

void StartUpController::startUp(bool contactServers, bool openHelp) {
    RasterContext& c = context();
    // A returned path names a folder that could not be created; it is shown and start-up
    // continues.
    if (const auto missing = CreateRasterFolders(c.folders())) {
        // The program goes on: without the history folder undo has no states.
        c.inform("Impossible de créer : " + toQString(*missing));
    }
    const common::ServerSettings settings = common::LoadServerSettings(c.folders().base);
    // The help address is kept for showHelpPage, which may run much later.
    helpUrl_ = QString::fromStdString(common::ServerUrl(settings.donnees, kHelpHomePath));
    if (contactServers) {
        // openHelp has effect only when servers may be contacted.
        fetchAvailableVersion(settings);
        if (openHelp) {
            // Made once the event loop runs, after the window is shown: the
            // browser starts its own processes.
            QTimer::singleShot(0, this, &StartUpController::showHelpPage);
        }
    }
    c.colours().resetColours();
    parts().colourPanel->refresh();
    c.refreshMemoryFigures();
    c.window()->setWindowTitle("PINCELLO");
    parts().optionsBar->showPage(OptionsPage::Empty);
    c.showRightPage(RightPage::Empty);
}

void StartUpController::fetchAvailableVersion(const common::ServerSettings& settings) {
    common::DownloadOptions download;
    // The flag is shared through a shared_ptr, so the download and the controller each hold it and
    // it outlives whichever ends first.
    download.cancel = cancel_;
    const common::ServerAccess server(settings, download);
    // The watcher belongs to the controller: a reply arriving after the
    // window is gone reaches nobody.
    versionWatcher_ = new QFutureWatcher<QString>(this);
    connect(versionWatcher_, &QFutureWatcher<QString>::finished, this,
            &StartUpController::availableVersionArrived);
    // The lambda captures server by value, so the worker thread uses its own copy.
    versionWatcher_->setFuture(QtConcurrent::run(
        [server] { return QString::fromStdString(AvailableVersion(server.FetchPublic(kVersionListPath))); }));
}

void StartUpController::availableVersionArrived() {
    // Once the flag is raised, a finished download is ignored.
    if (cancel_->load()) {
        return;
    }
    availableVersion_ = versionWatcher_->result();
    showFigures();
}

void StartUpController::dropDownloads() {
    cancel_->store(true);
    if (versionWatcher_ != nullptr) {
        // After the disconnect, finished no longer reaches this controller; the worker itself is
        // not waited for.
        versionWatcher_->disconnect(this);
    }
}

void StartUpController::showFigures() {
    const common::MemoryTexts& texts = context().memoryTexts();
    // The available version stays empty until the list arrives.
    parts().aboutPage->setFigures(QString::fromStdString(texts.versionLine), availableVersion_,
                                  QString::fromStdString(texts.physicalText),
                                  QString::fromStdString(texts.virtualText),
                                  QString::fromStdString(texts.loadText));
}

// The help browser is made the first time it is needed: at start-up, or
// when the help is first shown.
void StartUpController::showHelpPage() {
    // helpView_ is set on both paths below, so the notice or the browser is made only once.
    if (helpView_) {
        return;
    }
    QWidget* helpPage = parts().helpPage;
    // When the embedded browser cannot start, a wrapped notice takes its place in the help page.
    if (!common::EmbeddedBrowserCanStart()) {
        auto* notice = new QLabel("L'aide ne peut pas s'afficher : le navigateur intégré ne fonctionne pas "
                                  "sous le compte root.",
                                  helpPage);
        notice->setWordWrap(true);
        helpPage->layout()->addWidget(notice);
        helpView_ = notice;
        return;
    }
    auto* view = new QWebEngineView(helpPage);
    // The settings are read again here, and the lambda keeps its own copy.
    const common::ServerSettings settings = common::LoadServerSettings(context().folders().base);
    // The data server's credentials are answered to that server only, never
    // written into the address.
    connect(view->page(), &QWebEnginePage::authenticationRequired, this,
            [settings](const QUrl& url, QAuthenticator* authenticator) {
                // Credentials are given only when CredentialsForUrl returns some for the
                // requesting address; otherwise the authenticator is left untouched.
                if (const auto credentials =
                        common::CredentialsForUrl(settings, url.toString().toStdString())) {
                    authenticator->setUser(QString::fromStdString(credentials->user));
                    authenticator->setPassword(QString::fromStdString(credentials->password));
                }
            });
    helpPage->layout()->addWidget(view);
    view->load(QUrl(helpUrl_));
    helpView_ = view;
}

void StartUpController::actAD01aide() {
    // The help command toggles: while centre panels are shown it hides them instead of showing the
    // help.
    if (context().centrePanelsShown()) {
        context().hideCentrePanels();
        return;
    }
    showHelpPage();
    context().showCentrePage(CentrePage::Help);
}

void StartUpController::actAD02apropos() {
    showFigures();
    context().showRightPage(RightPage::About);
}

} // namespace raster
