/*
 * Works out the editor's base folder and the history and images folders under it. It creates those
 * two folders and can empty the history folder of its bitmaps.
 */
#include "raster/core/raster_folders.h"

#include "common/base_folder.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace raster {

std::filesystem::path RasterBaseFolder(const std::optional<std::string>& baseArgument) {
    return common::BaseFolderFromEnvironment(baseArgument, kRasterProgram);
}

RasterFolders FoldersUnder(const std::filesystem::path& base) {
    return {base, base / "tempi", base / "images"};
}

// Errors from create_directories are not checked. The is_directory test decides, so a plain file
// at the path is reported. History is checked before images, and the first failure ends the loop.
std::optional<std::filesystem::path> CreateRasterFolders(const RasterFolders& folders) {
    for (const auto& folder : {folders.history, folders.images}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!std::filesystem::is_directory(folder, error)) {
            return folder;
        }
    }
    return std::nullopt;
}

// A missing or unreadable folder is left alone. Failures to check or remove a file are ignored.
void DeleteHistoryBitmaps(const std::filesystem::path& historyFolder) {
    std::error_code error;
    std::filesystem::directory_iterator it(historyFolder, error);
    if (error) {
        return;
    }
    for (const auto& entry : it) {
        std::string ext = entry.path().extension().string();
        // Lowercased so that ".BMP" also matches.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".bmp" && entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

} // namespace raster
