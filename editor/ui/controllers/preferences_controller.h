#pragma once
// The preferences: loads source/preverences.txt at start-up into the live
// values (EditorContext::preferences), shows them on the page opPREF, which
// "Préférences" opens, and lets the page edit a working copy. "Valider" makes
// the working copy live, rewrites the file and applies it to the toolbars,
// the grid, the export and print frames and the layers' display style;
// "Annuler" puts the live values back into the page.

#include "editor/core/colour/chooser_session.h"
#include "editor/core/preferences/preferences.h"
#include "editor/ui/controllers/controller.h"

#include <string>

namespace editor {

class ExportController;
class FilePanel;
class PreferenceShape;
class PreferencesPage;
struct FrameWidthControls;
class TFEV;

class PreferencesController : public Controller {
    Q_OBJECT
public:
    PreferencesController(EditorContext& context, ExportController* exports, FilePanel* panel);

    PreferencesPage* page() const { return page_; }
    // The values the page's controls have set, not yet validated.
    const Preferences& working() const { return working_; }
    // The French text of a failure to write the file at start-up; empty when none.
    const std::string& loadError() const { return loadError_; }

    // "Préférences": the page through the file panel's preferences mode.
    void openPage();
    void validate();
    void cancel();

private:
    void load();
    void connectControls();
    void connectColour(PreferenceShape* shape, ChooserTarget target, std::int32_t Preferences::*member);
    void connectWidth(FrameWidthControls& controls, std::int32_t Preferences::*member, bool exportPage);
    // The controls from the working copy.
    void showWorking();
    void showFolders();
    void chooseFolder(FolderKind kind);
    // Puts a frame width into the export or print page's twin.
    void mirrorWidth(bool exportPage, int width);
    // The live values' effects: toolbars, frames of the export and print pages, grids.
    void applyToolbars();
    void applyFrames();
    void applyGrid(TFEV& drawing) const;
    // Gives every layer of the active drawing the display style of the live values.
    void applyDisplayStyle();
    // Leaves the page: the thumbnail pane hidden, Restrict (true, 0), the layers page shown.
    void leavePage();

    ExportController* exports_;
    FilePanel* panel_;
    PreferencesPage* page_ = nullptr;
    Preferences working_;
    std::string loadError_;
    bool showing_ = false; // controls are being filled: their handlers stay quiet
};

} // namespace editor
