#pragma once
// The working folders of the raster editor, under the folder current at
// start-up: "tempi" holds the undo history files, "images" the captures and
// the default place of the names proposed by "Enregistrer sous".

#include <filesystem>
#include <optional>

namespace raster {

struct RasterFolders {
    std::filesystem::path base;    // the working folder D
    std::filesystem::path history; // D/tempi
    std::filesystem::path images;  // D/images
};

RasterFolders FoldersUnder(const std::filesystem::path& base);

// Creates the history and images folders when missing. Returns the first
// folder that can be neither found nor created, or nothing when both exist.
std::optional<std::filesystem::path> CreateRasterFolders(const RasterFolders& folders);

// Deletes every ".bmp" file of the history folder (closing the last document,
// closing the program). Other files are left alone.
void DeleteHistoryBitmaps(const std::filesystem::path& historyFolder);

} // namespace raster
