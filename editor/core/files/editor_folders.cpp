/*
 * Derives the editor's six folders from one base folder and creates them in order, stopping at the
 * first that cannot be made.
 */
#include "editor/core/files/editor_folders.h"

#include <cstdlib>
#include <system_error>

namespace editor {
std::filesystem::path BaseFolderFromEnvironment(const std::optional<std::string>& baseArgument) {
    return common::BaseFolderFromEnvironment(baseArgument, kEditorProgram);
}

std::vector<std::filesystem::path> EditorFolders::all() const {
    return {base, source, drawings, backups, thumbnails, images};
}

EditorFolders EditorFoldersUnder(const std::filesystem::path& base) {
    return {base, base / "source", base / "lesvtg", base / "lessav", base / "minias", base / "medias"};
}

std::optional<std::string> CreateEditorFolders(const EditorFolders& folders) {
    for (const std::filesystem::path& folder : folders.all()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // The result of create_directories is not what decides success: a folder counts as made
        // when it is a directory afterwards. An existing folder therefore passes, and a file
        // standing in its place fails.
        if (!std::filesystem::is_directory(folder, error)) {
            return "Impossible de créer le dossier : " + folder.string();
        }
    }
    return std::nullopt;
}

} // namespace editor
