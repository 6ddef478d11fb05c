#pragma once
// What the main window gives each feature controller: its actions, the
// active drawing window, the interface strings, the folders, the controls of
// the side panel and the status bar, the restricted state and the common
// refresh after a command. Controllers reach the window only through this.

#include "editor/core/commands/restrict.h"
#include "editor/core/preferences/layer_preferences.h"
#include "editor/core/preferences/preferences.h"
#include "editor/ui/server_texts.h"
#include "editor/ui/shell_parts.h"
#include "editor/ui/start_options.h"

#include "common/lang/lang_table.h"
#include "common/system/memory_figures.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>

class QMainWindow;
class QWheelEvent;

namespace editor {

class TFEV;

class EditorContext : public QObject {
    Q_OBJECT
public:
    EditorContext(QMainWindow* window, ShellParts parts, StartOptions options);

    QMainWindow* window() const { return window_; }
    QAction* action(ActionId id) const { return parts_.actions[static_cast<std::size_t>(id)]; }
    QAction* windowCommand(WindowCommand command) const {
        return parts_.windowCommands[static_cast<std::size_t>(command)];
    }
    const ShellParts& parts() const { return parts_; }
    StatusControls& status() { return parts_.status; }
    QWidget* sidePage(SidePage page) const { return parts_.sidePage[static_cast<std::size_t>(page)]; }
    QWidget* layerPage(LayerPage page) const { return parts_.layerPage[static_cast<std::size_t>(page)]; }
    QWidget* helpPage(HelpPage page) const { return parts_.helpPage[static_cast<std::size_t>(page)]; }
    // Brings a page of pcGE (and of pcG2 for the layers page) to the front.
    void showSidePage(SidePage page);
    void showLayerPage(LayerPage page);

    const StartOptions& startOptions() const { return options_; }
    const EditorFolders& folders() const { return folders_; }

    // The interface strings and operation names of the chosen language.
    const common::EditorLang& lang() const { return lang_; }
    int language() const { return language_; }
    // Entry n of the strings as a widget text; empty outside the table.
    QString text(int entry) const;
    void setLanguage(int language, common::EditorLang lang);

    // The live preferences, loaded at start-up and replaced by "Valider".
    const Preferences& preferences() const { return preferences_; }
    void setPreferences(Preferences preferences);
    // The folder in use of a kind: the chosen one when its flag is on, else the built-in one.
    std::filesystem::path folderInUse(FolderKind kind) const {
        return FolderPath(preferences_.folder(kind).inUse());
    }
    // What a new layer, and a drawing read from a file, take from the live
    // preferences and the status bar's line widths.
    drawing::LayerPreferences layerPreferences() const;

    // The texts read from the server at start-up; empty until they arrive
    // (serverTextsArrived), and for good when the server does not answer.
    const ServerTexts& serverTexts() const { return serverTexts_; }
    void setServerTexts(ServerTexts texts);

    // Drawing windows. The active one is the window the commands act on.
    TFEV* activeDrawing() const;
    QList<TFEV*> drawings() const;
    // A new drawing window for `path` (shown maximised and made active), with
    // the zoom of the field when "par défaut" is ticked, else 100.
    TFEV* createDrawing(const std::filesystem::path& path);

    // The zoom field's value in percent (its text read as the zoom rules say).
    int zoomPercent() const;
    void setZoomPercent(int percent);

    // Restrict (enabled, g) over every action; the recent-files and window
    // menus follow `enabled`.
    void restrict(bool enabled, int g);
    // The layers panel's two options; Restrict disables the single-layer
    // commands while one is on.
    const LayerOptions& layerOptions() const { return layerOptions_; }
    void setLayerOptions(LayerOptions options) { layerOptions_ = options; }

    // The refresh that ends most commands: with `operation` > 0 an undo step
    // with that label is registered first. The undo history installs the
    // registration; without it the active drawing is redrawn and the memory
    // figures refreshed. DrawingRedraw::Skip registers without redrawing the
    // drawing (a drawing being opened registers its first step before it is
    // shown).
    enum class DrawingRedraw { Redraw, Skip };
    using AfterCommand = std::function<void(TFEV* drawing, int operation, DrawingRedraw redraw)>;
    void refreshAfterCommand(int operation = 0, DrawingRedraw redraw = DrawingRedraw::Redraw);
    void setAfterCommand(AfterCommand afterCommand) { afterCommand_ = std::move(afterCommand); }
    void refreshMemoryFigures();
    // The version line and memory texts of the last refresh (the about panel shows them).
    const common::MemoryTexts& memoryTexts() const { return memoryTexts_; }

    // Raised while the wheel is moving the drawing: choosing in the undo and
    // redo lists then only takes the focus away from them.
    bool wheelMoving() const { return wheelMoving_; }
    void setWheelMoving(bool moving) { wheelMoving_ = moving; }

    // A mode that takes the drawing windows' mouse instead of the tools (the
    // colouring mode): the input controller hands it every press and keeps
    // the other mouse events, the keys and the wheel from the tools while it
    // is set.
    using PointerMode = std::function<void(TFEV& drawing, QPoint at, Qt::MouseButton button)>;
    void setPointerMode(PointerMode mode) { pointerMode_ = std::move(mode); }
    const PointerMode& pointerMode() const { return pointerMode_; }

    // The floating colour chooser, opened by every colour swatch: `target`
    // is the chooser's target code (0 to 18), `colour` the swatch's colour,
    // and `apply` takes every change of the colour at once.
    using ColourApply = std::function<void(std::int32_t colour)>;
    using ColourChooserOpener = std::function<void(int target, std::int32_t colour, ColourApply apply)>;
    void setColourChooser(ColourChooserOpener opener) { colourChooser_ = std::move(opener); }
    void chooseColour(int target, std::int32_t colour, ColourApply apply) const {
        if (colourChooser_) {
            colourChooser_(target, colour, std::move(apply));
        }
    }

    // Keys typed in these fields stay there: they do not reach the drawing window.
    void keepKeysIn(QWidget* field) { keyFields_.insert(field); }
    bool keepsKeys(const QWidget* widget) const;

signals:
    void activeDrawingChanged(editor::TFEV* drawing); // nullptr when none is left
    void drawingCreated(editor::TFEV* drawing);
    // The interface strings were rebuilt and the translation pass ran.
    void languageApplied();
    void serverTextsArrived();
    // The live preferences were loaded or replaced.
    void preferencesChanged();
    // A notch of the wheel over the active drawing's picture.
    void wheelOverDrawing(editor::TFEV* drawing, QWheelEvent* event);
    // The common refresh after a command has redrawn the drawing (nullptr
    // when none is open): the layer rows, the grid and the colouring
    // overlays follow it.
    void afterRefresh(editor::TFEV* drawing);
    // A drawing file's text was taken into `drawing` (opened, or added to
    // it), before its undo steps are registered.
    void drawingTaken(editor::TFEV* drawing);
    // Restrict ran: the controls outside the actions (the parametric
    // transformation fields) follow `state`.
    void restricted(const editor::RestrictState& state);
    // A stored state of the undo history replaced the drawing's document and
    // its selection: what refers to its paths by index starts afresh.
    void stateRestored(editor::TFEV* drawing);
    // The main window is closing, its drawings closed: last questions may be asked.
    void closing();

private:
    void subWindowActivated();

    QMainWindow* window_;
    ShellParts parts_;
    StartOptions options_;
    EditorFolders folders_;
    common::EditorLang lang_;
    int language_ = 0;
    ServerTexts serverTexts_;
    Preferences preferences_;
    common::MemoryTexts memoryTexts_;
    AfterCommand afterCommand_;
    PointerMode pointerMode_;
    ColourChooserOpener colourChooser_;
    LayerOptions layerOptions_;
    bool wheelMoving_ = false;
    std::set<const QWidget*> keyFields_;
    QPointer<TFEV> active_;
};

} // namespace editor
