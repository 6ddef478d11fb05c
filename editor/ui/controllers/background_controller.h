#pragma once
// The background images of the drawings: choosing one through the file
// panel, removing it, showing and hiding it ("Arrière-plan"), and the boxes
// "attaché" and "G" the drawing windows' tools follow. A drawing opened with
// an image on its current layer has that image placed as a chosen one is.

#include "editor/core/backgrounds/background_placement.h"
#include "editor/ui/controllers/controller.h"

#include <filesystem>
#include <string>

namespace editor {

class FilePanel;
class TFEV;

class BackgroundController : public Controller {
    Q_OBJECT
public:
    BackgroundController(EditorContext& context, FilePanel* panel);

    // The folder the file panel opens in to choose an image: the folder of
    // the last image chosen.
    const std::filesystem::path& importFolder() const { return importFolder_; }

private:
    void chooseCommand();
    // The panel's main button or double click: the image `name` of `folder`.
    void choose(const std::filesystem::path& folder, const std::string& name);
    void removeCommand();
    // "Arrière-plan" changed: every drawing shows or hides its image.
    void showingChanged();
    // "attaché" and "G" changed: every drawing's tools follow them.
    void optionsChanged();
    void follow(TFEV* drawing);
    // Places the current layer's image of `drawing` as a newly read one:
    // centred, or where its placement says; the placement goes to every
    // layer. False when there is no picture to place.
    bool placeCurrentImage(TFEV& drawing);
    BackgroundScope scope() const;

    FilePanel* panel_;
    std::filesystem::path importFolder_;
};

} // namespace editor
