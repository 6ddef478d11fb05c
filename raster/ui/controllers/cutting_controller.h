#pragma once
// Tile cutting: entering and leaving the cutting page, cutting the active
// document or the images of a folder one after the other.

#include "raster/core/tile_cutting.h"
#include "raster/ui/controllers/controller.h"

#include <optional>

namespace raster {

class SelectionController;

class CuttingController : public Controller {
    Q_OBJECT
public:
    CuttingController(RasterContext& context, SelectionController& selection);

    void actCA04decoupe();
    void DECOfermer();
    void DECOdossier();
    void DECOcharger();
    void DECOdecouperSuivant();
    void DECOdecouperArreter();
    void DECOdecouper();
    void DECOprecedente();

private:
    bool folderCommandAllowed() const;
    void loadFolderImage(std::optional<std::filesystem::path> file);
    // Cuts `picture` into tiles named after `sourceName` in `folder`; false
    // when nothing was written.
    bool cutIntoTiles(const QImage& picture, const std::filesystem::path& folder,
                      const std::string& sourceName);
    // The toolbar and the right-hand panel, hidden while the page is shown.
    void showSideBars(bool shown);

    SelectionController& selection_;
    FolderWalk walk_;
};

} // namespace raster
