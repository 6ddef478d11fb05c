#pragma once
// The working folders of the raster editor, under its base folder ("--base
// DIR", else $XDG_DATA_HOME/pincello, else ~/.local/share/pincello): "tempi"
// holds the undo history files, "images" the captures and the default place
// of the names proposed by "Enregistrer sous".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace raster {

struct RasterFolders {
    std::filesystem::path base;    // the working folder D
    std::filesystem::path history; // D/tempi
    std::filesystem::path images;  // D/images
};

// The program's name: the folder under the data home.
inline constexpr std::string_view kRasterProgram = "pincello";

// The base folder from the "--base" argument (when given), the process's
// environment and current folder.
std::filesystem::path RasterBaseFolder(const std::optional<std::string>& baseArgument);

RasterFolders FoldersUnder(const std::filesystem::path& base);

// Creates the history and images folders when missing. Returns the first
// folder that can be neither found nor created, or nothing when both exist.
std::optional<std::filesystem::path> CreateRasterFolders(const RasterFolders& folders);

// Deletes every ".bmp" file of the history folder (closing the last document,
// closing the program). Other files are left alone.
void DeleteHistoryBitmaps(const std::filesystem::path& historyFolder);

} // namespace raster
