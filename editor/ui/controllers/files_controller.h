#pragma once
// The drawing files: new, open, add, save, save as, close, the recent files
// and the file panel that open, add and save as go through; the drawing
// named on the command line and the recovery of drawings a crash left.

#include "editor/ui/controllers/controller.h"

#include <filesystem>
#include <optional>
#include <string>

namespace editor {

class FilePanel;
class RecoveryKeeper;
class TFEV;

class FilesController : public Controller {
    Q_OBJECT
public:
    explicit FilesController(EditorContext& context);

    FilePanel* panel() const { return panel_; }
    RecoveryKeeper* recovery() const { return recovery_; }

    // Opens the drawing file at `path` in a new window; messages for an
    // empty or unreadable file. Returns the window, nullptr when none opened.
    TFEV* openDrawingFile(const std::filesystem::path& path);
    // Adds the layers of a decoded drawing text to the active drawing (undo
    // step 58), as "Ajouter" does with a file.
    void addDrawingText(const std::string& text);

private:
    void newDrawing();
    void openCommand();
    void addCommand();
    void closeCommand();
    // "Enregistrer": true when the drawing was written. A drawing without a
    // name of its own goes to "Enregistrer sous"; `closeAfter` then closes
    // its window once saved there.
    bool save(TFEV& drawing, bool closeAfter = false);
    // `pathBefore`: the path a cancel gives back to an "En attente" drawing
    // ("Enregistrer" may have named it before coming here).
    void saveAs(TFEV& drawing, bool closeAfter = false, std::optional<std::filesystem::path> pathBefore = {});
    // The panel's main button in save-as mode.
    void saveUnderName(TFEV& drawing, const std::filesystem::path& folder, const std::string& name,
                       bool closeAfter);
    // Writes the drawing and its safety copy; message 143 on failure.
    bool write(TFEV& drawing, const std::filesystem::path& path);
    // A drawing text read from a file into a new window.
    TFEV* openDrawingText(const std::filesystem::path& path, const std::string& text);
    void addDrawingFile(const std::filesystem::path& path);
    // Reads a drawing file; shows message 348 or the reason when there is nothing to take.
    std::optional<std::string> readForOpening(const std::filesystem::path& path);

    // The recent files: adding a path rebuilds the submenu.
    void addRecentFile(const std::filesystem::path& path);
    void rebuildRecentMenu();
    void openRecent(const std::filesystem::path& path);

    void startUp();

    FilePanel* panel_ = nullptr;
    RecoveryKeeper* recovery_ = nullptr;
    int newDrawings_ = 0;
};

} // namespace editor
