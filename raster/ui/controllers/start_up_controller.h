#pragma once
// Start-up and help: the working folders, the version list fetched off the
// window thread, the memory figures, the help page and the about page.

#include "raster/ui/controllers/controller.h"

#include <QString>

#include <atomic>
#include <memory>

template <typename T> class QFutureWatcher;

namespace common {
struct ServerSettings;
}

namespace raster {

class StartUpController : public Controller {
    Q_OBJECT
public:
    explicit StartUpController(RasterContext& context);
    ~StartUpController() override;

    // Creates the working folders, starts the downloads when `contactServers`
    // (and the help page once the window is up when `openHelp`), and shows
    // the window's first state.
    void startUp(bool contactServers, bool openHelp);
    // Stops the start-up downloads: their results are dropped.
    void dropDownloads();

    void actAD01aide();
    void actAD02apropos();
    // The available version from the version list: empty until the list has arrived.
    QString availableVersion() const { return availableVersion_; }

private:
    // Fetches the version list off the window thread; the available version
    // is filled in when it arrives.
    void fetchAvailableVersion(const common::ServerSettings& settings);
    void availableVersionArrived();
    void showFigures();
    void showHelpPage();

    QString availableVersion_;
    QString helpUrl_;
    QWidget* helpView_ = nullptr;
    QFutureWatcher<QString>* versionWatcher_ = nullptr;
    // Raised when the window closes: a download still waiting gives up.
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace raster
