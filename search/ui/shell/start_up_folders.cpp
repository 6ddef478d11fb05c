/*
 * Derives the results and source folders from the base folder and creates both, returning the
 * first that is still missing.
 */
#include "search/ui/shell/start_up_folders.h"

#include <system_error>

namespace search::ui {

StartUpFolders FoldersOf(const std::filesystem::path& base) {
    return {base, base / kResultsFolderName, base / kSourceFolderName};
}

std::optional<std::filesystem::path> CreateStartUpFolders(const StartUpFolders& folders) {
    for (const auto& folder : {folders.results, folders.source}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // create_directories' error is ignored; a folder that already exists passes this check.
        if (!std::filesystem::is_directory(folder, error)) {
            return folder;
        }
    }
    return std::nullopt;
}

} // namespace search::ui
