#pragma once
// What the main window gives each feature controller: its actions, the
// document windows and the active one, the panels and pages, the status
// bar, the folders, the colours, the questions and messages, and the common
// states of the commands. Controllers reach the window only through this.

#include "raster/core/colour_panel_model.h"
#include "raster/core/raster_folders.h"
#include "raster/core/status_texts.h"
#include "raster/ui/interaction.h"
#include "raster/ui/shell_parts.h"

#include "common/system/memory_figures.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <set>

class QImage;
class QMainWindow;
class QMdiSubWindow;

namespace raster {

class TFD;

class RasterContext : public QObject {
    Q_OBJECT
public:
    RasterContext(QMainWindow* window, ShellParts parts, Interaction interaction, RasterFolders folders,
                  ColourPanelModel& colours);

    // The parent of messages and dialogs.
    QMainWindow* window() const { return window_; }
    QAction* action(ActionId id) const { return parts_.actions[IndexOf(id)]; }
    const ShellParts& parts() const { return parts_; }
    const Interaction& interaction() const { return interaction_; }
    const RasterFolders& folders() const { return folders_; }
    ColourPanelModel& colours() const { return colours_; }

    // The information box and the question of the program.
    void inform(const QString& text) const;
    QMessageBox::StandardButton ask(const QString& text, QMessageBox::StandardButtons buttons) const;

    // Document windows. The active one is the window the commands act on.
    TFD* activeDocument() const;
    QList<TFD*> documents() const;
    // A new document window for `image`, cascaded, shown and made active.
    TFD* createDocument(const std::filesystem::path& path, const QImage& image);
    // Opens a picture file as a new document window; the window, or null
    // when the file cannot be read (a message says why).
    TFD* openDocumentFile(const std::filesystem::path& path);
    // Asked before a document window closes; false keeps it open.
    void setCloseGuard(std::function<bool(TFD&)> guard) { closeGuard_ = std::move(guard); }
    // Makes the document's window the area's active one.
    void activate(TFD* document) const;

    // Panels and command states.
    void showRightPage(RightPage page);
    RightPage rightPage() const;
    void showCentrePage(CentrePage page);
    void hideCentrePanels();
    bool centrePanelsShown() const;
    CentrePage centrePage() const;
    // Disables every command but "Quitter" (and the ones in `keep`).
    void restrictCommands(const std::set<ActionId>& keep);
    void enableCommands();
    // Every "Annuler" of a panel: first page, centre panels hidden, commands enabled.
    void closePanels();

    // The status bar.
    QString statusText(int panel) const;
    void setStatusText(int panel, const QString& text);
    void showFileStatus(const FileStatus& status);
    // The picture's width and height panels.
    void showPictureSize(const TFD& document);
    // The caption and the status bar's document panels follow the active
    // document; the file panels show their bare labels without one.
    void showActiveDocument();
    // The document after a change of its picture as a whole (undo, redo, crop).
    void showDocumentStep(TFD* document);

    // The memory figures of the status bar and the about page.
    void refreshMemoryFigures();
    const common::MemoryTexts& memoryTexts() const { return memoryTexts_; }

    // Where numbered captures go (the images folder until one is chosen);
    // also the start of the cutting folder dialog.
    const std::filesystem::path& captureFolder() const { return captureFolder_; }
    void setCaptureFolder(std::filesystem::path folder) { captureFolder_ = std::move(folder); }

signals:
    // A document window was made, before it is shown: its picture's mouse
    // gestures may be connected.
    void documentCreated(raster::TFD* document);
    // A document window became the area's active one.
    void documentActivated(raster::TFD* document);
    // A document window is closing; `last` when no other one stays open.
    void documentClosing(raster::TFD* document, bool last);
    void memoryFiguresRefreshed();

private:
    void subWindowActivated(QMdiSubWindow* window);
    void documentClosed(TFD* closing);

    QMainWindow* window_;
    ShellParts parts_;
    Interaction interaction_;
    RasterFolders folders_;
    ColourPanelModel& colours_;
    std::function<bool(TFD&)> closeGuard_;
    common::MemoryTexts memoryTexts_;
    std::filesystem::path captureFolder_;
    int documentSerial_ = 0;
};

} // namespace raster
