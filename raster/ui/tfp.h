#pragma once
// The main window of PINCELLO (TFP): the menu and toolbar with every
// command, the options bar, the document windows, the centre panels, the
// right-hand panel, the status bar, the choice of tool, start-up and
// shut-down. Handlers read their controls, call the raster core and show
// the result.

#include "raster/core/colour_panel_model.h"
#include "raster/core/raster_folders.h"
#include "raster/core/screen_capture.h"
#include "raster/core/selection_commands.h"
#include "raster/core/selection_tool.h"
#include "raster/core/status_texts.h"
#include "raster/core/tile_cutting.h"
#include "raster/core/tool_controller.h"
#include "raster/core/zoom.h"
#include "raster/ui/interaction.h"

#include <QMainWindow>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

class QAction;
class QActionGroup;
template <typename T> class QFutureWatcher;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QStackedWidget;
class QTimer;
class QToolBar;

namespace common {
struct ServerSettings;
}

namespace raster {

class AboutPage;
class ColourPanel;
class CapturePage;
class CropPage;
class CuttingPage;
class CropPreviewView;
class FilePanel;
class Gallery;
class OptionsBar;
class PrintPage;
class TFD;

struct StartOptions {
    std::filesystem::path base; // the working folder D
    bool contactServers = true; // the version list at start-up, fetched off the window thread
    bool openHelp = true;       // the help page once the window is up (when contacting the servers)
    Interaction interaction = Interaction::Platform();
};

class TFP : public QMainWindow {
    Q_OBJECT
public:
    explicit TFP(StartOptions options, QWidget* parent = nullptr);
    ~TFP() override;
    // Shows the window as the program starts: maximised.
    void showAtStart();

    // Pages of the right-hand panel and of the centre panels.
    enum class RightPage { Empty, Files, Colours, Capture, About, Crop, Print };
    enum class CentrePage { Gallery, Help, Cutting, Crop };

    QAction* action(const QString& name) const;
    TFD* activeDocument() const;
    QList<TFD*> documents() const;
    int activeTool() const { return activeTool_; }
    const RasterFolders& folders() const { return folders_; }
    ColourPanelModel& colours() { return colours_; }
    OptionsBar* optionsBar() const { return optionsBar_; }
    FilePanel* filePanel() const { return filePanel_; }
    Gallery* gallery() const { return gallery_; }
    PrintPage* printPage() const { return printPage_; }
    ColourPanel* colourPanel() const { return colourPanel_; }
    RightPage rightPage() const;
    bool centrePanelsShown() const;
    CentrePage centrePage() const;
    QString statusText(int panel) const;
    // The available version from the version list: empty until the list has arrived.
    QString availableVersion() const { return availableVersion_; }

    // Opens a picture file as a new document window; the window, or null
    // when the file cannot be read (a message says why).
    TFD* openDocumentFile(const std::filesystem::path& path);

    // Handlers of the commands and panel buttons.
    void actFI01nouveau();
    void FEvalidercreer();
    void actFI02ouvrir();
    void FEouvrir();
    void AFsuppimage(int index);
    void actFI03fermer();
    bool actFI04enregistrer();
    void actFI05enregistrersous();
    void FEenregistrer();
    void actFI10imprimer();
    void FEimprimerPARAM();
    void actED04annuler();
    void actED05refaire();
    void actAF01zoomplus();
    void actAF02zoommoins();
    void actAF03panneau();
    void actAD01aide();
    void actAD02apropos();
    void actSEensemble(int tag);
    // Selections and filters (tfp_selection.cpp).
    void actSE01deselect();
    void actSE02inversion();
    void actSE03tout();
    void actSEmodifier(int tag);
    void actED01couper();
    void adjustmentMoved(int value);
    void adjustmentLeft();
    // Cropping (tfp_selection.cpp): "Valider" of the crop page.
    void FRECvalider();
    CropPage* cropPage() const { return cropPage_; }

    // Tile cutting (tfp_cutting.cpp).
    void actCA04decoupe();
    void DECOfermer();
    void DECOdossier();
    void DECOcharger();
    void DECOdecouperSuivant();
    void DECOdecouperArreter();
    void DECOdecouper();
    void DECOprecedente();
    CuttingPage* cuttingPage() const { return cuttingPage_; }
    const std::filesystem::path& captureFolder() const { return captureFolder_; }

    // Screen capture (tfp_capture.cpp).
    void actCA01preparation();
    void actCA02capture();
    void actCA03interrompre();
    // One tick of the capture timer.
    void captureTick();
    const ScreenCapture& capture() const { return capture_; }
    CapturePage* capturePage() const { return capturePage_; }
    // Every "Annuler" of a panel: first page, centre panels hidden, commands enabled.
    void closePanels();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (tfp.cpp).
    void buildActions();
    void buildMenus();
    void buildToolbar();
    // The tool commands in a column beside the documents, each with its picture.
    void buildToolBox();
    // Keys known from other programs, added after each command's own key.
    void addFamiliarShortcuts();
    void buildPanels();
    void buildStatusBar();
    QAction* addCommand(const char* name, const QString& caption, int tag = 0);

    // Documents (tfp_documents.cpp).
    TFD* createDocument(const std::filesystem::path& path, const QImage& image);
    bool closeGuard(TFD& window);
    void documentClosed(TFD* window);
    void documentActivated(QMdiSubWindow* window);
    void mousePressed(TFD* window, QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void mouseMoved(TFD* window, QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void mouseReleased(TFD* window, QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    ToolSettings toolSettings() const;
    void applyCursor(TFD* window);
    void showDocumentStep(TFD* window);
    // The caption and the status bar's document panels follow the active
    // document; the file panels show their bare labels without one.
    void showActiveDocument();
    void showFileStatus(const FileStatus& status);
    // Ctrl + wheel over a document's picture.
    void wheelZoomed(TFD* window, int delta);
    void documentDoubleClicked(TFD* window, QPoint position);

    // Selections (tfp_selection.cpp).
    void buildSelectionCommands();
    void enterSelectionTool(TFD* window, int tag);
    void enterCrop();
    void buildCuttingPage();
    void buildCapture();
    bool folderCommandAllowed() const;
    void loadFolderImage(std::optional<std::filesystem::path> file);
    // Cuts `picture` into tiles named after `sourceName` in `folder`; false
    // when nothing was written.
    bool cutIntoTiles(const QImage& picture, const std::filesystem::path& folder,
                      const std::string& sourceName);
    bool selectionPress(TFD* window, QPoint pixel, Modifiers modifiers);
    void selectionMove(TFD* window, QPoint pixel, Modifiers modifiers);
    void selectionRelease(TFD* window, QPoint pixel, Modifiers modifiers);
    // Rebuilds the outline of the document's selection (hidden when none is shown).
    void showOutline(TFD* window);
    void hideOutline();
    void outlineStep();

    // Panels and command states.
    void showRightPage(RightPage page);
    void showCentrePage(CentrePage page);
    void hideCentrePanels();
    // Disables every command but "Quitter" (and the ones in `keep`).
    void restrictCommands(const std::set<QString>& keep);
    void enableCommands();
    void refreshGallery();

    // Start-up (tfp_start_up.cpp).
    void startUp(const StartOptions& options);
    // Fetches the version list off the window thread; the available version
    // is filled in when it arrives.
    void fetchAvailableVersion(const common::ServerSettings& settings);
    void availableVersionArrived();
    // Stops the start-up downloads: their results are dropped.
    void dropStartUpDownloads();
    void refreshMemoryFigures();
    void showHelpPage();
    void arrangeWindows(Qt::Orientation rows);

    Interaction interaction_;
    RasterFolders folders_;
    ColourPanelModel colours_;
    ToolController tools_{colours_};
    SelectionTool selectionTool_;
    AdjustmentSession adjustment_;
    WheelZoom wheelZoom_;
    QTimer* outlineTimer_ = nullptr;
    TFD* outlined_ = nullptr; // the window whose outline is animated
    int activeTool_ = 0;
    int cascadeIndex_ = 0;
    int documentSerial_ = 0;
    int untitledCount_ = 0; // new images created this session
    QString availableVersion_;
    QFutureWatcher<QString>* versionWatcher_ = nullptr;
    // Raised when the window closes: a download still waiting gives up.
    std::shared_ptr<std::atomic<bool>> startUpCancel_ = std::make_shared<std::atomic<bool>>(false);
    QString helpUrl_;
    QString memoryLoad_;
    QString memoryPhysical_;
    QString memoryVirtual_;
    QString versionLine_;

    std::map<QString, QAction*> actions_;
    std::set<QString> pendingCommands_; // shown disabled until their mode exists
    QActionGroup* toolGroup_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    OptionsBar* optionsBar_ = nullptr;
    QStackedWidget* centre_ = nullptr; // the documents or the centre panels
    QStackedWidget* pcPANN_ = nullptr;
    Gallery* gallery_ = nullptr;
    QWidget* helpPage_ = nullptr;
    QWidget* helpView_ = nullptr;
    QWidget* pnGest_ = nullptr;
    QStackedWidget* pgGESTIONL_ = nullptr;
    std::map<RightPage, QWidget*> rightPages_;
    FilePanel* filePanel_ = nullptr;
    ColourPanel* colourPanel_ = nullptr;
    PrintPage* printPage_ = nullptr;
    CropPage* cropPage_ = nullptr;
    CropPreviewView* cropView_ = nullptr;
    CuttingPage* cuttingPage_ = nullptr;
    CapturePage* capturePage_ = nullptr;
    ScreenCapture capture_;
    QTimer* captureTimer_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QToolBar* toolBox_ = nullptr;
    FolderWalk walk_;
    std::filesystem::path captureFolder_; // also the start of the cutting folder dialog
    AboutPage* aboutPage_ = nullptr;
    QLabel* status_[7] = {};
};

} // namespace raster
