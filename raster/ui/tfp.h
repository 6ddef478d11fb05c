#pragma once
// The main window of PINCELLO (TFP): a thin shell holding the layout (the
// options bar, the document area, the centre panels, the right-hand panel,
// the status bar), the menus, toolbar and tool box built from the command
// table, and the active document. The commands live in the feature
// controllers, which reach the window through the RasterContext.

#include "raster/core/colour_panel_model.h"
#include "raster/ui/interaction.h"
#include "raster/ui/raster_context.h"

#include <QMainWindow>

#include <filesystem>

namespace raster {

class CaptureController;
class CroppingController;
class CuttingController;
class FilesController;
class FiltersController;
class OutputController;
class ScreenCapture;
class SelectionController;
class StartUpController;
class ToolsController;

struct StartOptions {
    std::filesystem::path base; // the working folder D
    bool contactServers = true; // the version list at start-up, fetched off the window thread
    bool openHelp = true;       // the help page once the window is up (when contacting the servers)
    Interaction interaction = Interaction::Platform();
};

// The feature controllers, one per feature; they belong to the context.
struct Controllers {
    FilesController* files = nullptr;
    OutputController* output = nullptr;
    SelectionController* selection = nullptr;
    FiltersController* filters = nullptr;
    CroppingController* cropping = nullptr;
    ToolsController* tools = nullptr;
    CuttingController* cutting = nullptr;
    CaptureController* capture = nullptr;
    StartUpController* startUp = nullptr;
};

class TFP : public QMainWindow {
    Q_OBJECT
public:
    explicit TFP(StartOptions options, QWidget* parent = nullptr);
    ~TFP() override;
    // Shows the window as the program starts: maximised.
    void showAtStart();

    using RightPage = raster::RightPage;
    using CentrePage = raster::CentrePage;

    RasterContext& context() const { return *context_; }
    const Controllers& controllers() const { return controllers_; }
    QAction* action(ActionId id) const { return context_->action(id); }

    // The window's state, as the controllers left it.
    TFD* activeDocument() const { return context_->activeDocument(); }
    QList<TFD*> documents() const { return context_->documents(); }
    int activeTool() const;
    const RasterFolders& folders() const { return context_->folders(); }
    ColourPanelModel& colours() { return colours_; }
    const ShellParts& parts() const { return context_->parts(); }
    OptionsBar* optionsBar() const { return parts().optionsBar; }
    FilePanel* filePanel() const { return parts().filePanel; }
    Gallery* gallery() const { return parts().gallery; }
    PrintPage* printPage() const { return parts().printPage; }
    ColourPanel* colourPanel() const { return parts().colourPanel; }
    CropPage* cropPage() const { return parts().cropPage; }
    CuttingPage* cuttingPage() const { return parts().cuttingPage; }
    CapturePage* capturePage() const { return parts().capturePage; }
    RightPage rightPage() const { return context_->rightPage(); }
    bool centrePanelsShown() const { return context_->centrePanelsShown(); }
    CentrePage centrePage() const { return context_->centrePage(); }
    QString statusText(int panel) const { return context_->statusText(panel); }
    const std::filesystem::path& captureFolder() const { return context_->captureFolder(); }
    QString availableVersion() const;
    const ScreenCapture& capture() const;
    TFD* openDocumentFile(const std::filesystem::path& path) { return context_->openDocumentFile(path); }
    void closePanels() { context_->closePanels(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (tfp_layout.cpp).
    void buildActions(ShellParts& parts);
    void buildMenus(const ShellParts& parts);
    void buildToolbar(ShellParts& parts);
    // The tool commands in a column beside the documents, each with its picture.
    void buildToolBox(const ShellParts& parts);
    void buildPanels(ShellParts& parts);
    void buildStatusBar(ShellParts& parts);
    void arrangeWindows(Qt::Orientation rows);
    // The feature controllers, each given the context.
    void createControllers();

    ColourPanelModel colours_;
    RasterContext* context_ = nullptr;
    Controllers controllers_;
};

} // namespace raster
