/*
 * Tests that CreateEditorFolders builds every folder named by EditorFoldersUnder and returns no
 * value when it succeeds. When a folder cannot be made, it returns a message that names that
 * folder.
 */
#include "editor/core/files/editor_folders.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace editor {
namespace {

TEST(CreateEditorFolders, MakesEveryFolderAndNamesOneThatCannotBeMade) {
    common::TempFolder temp;
    const EditorFolders folders = EditorFoldersUnder(temp / "base");
    EXPECT_EQ(folders.backups, temp / "base" / "lessav");
    // A successful creation returns an empty optional, so has_value() is false both here and on
    // the second call over folders that already exist.
    EXPECT_FALSE(CreateEditorFolders(folders).has_value());
    for (const char* name : {"source", "lesvtg", "lessav", "minias", "medias"}) {
        EXPECT_TRUE(std::filesystem::is_directory(temp / "base" / name)) << name;
    }
    // Again over existing folders: nothing to report.
    EXPECT_FALSE(CreateEditorFolders(folders).has_value());

    const EditorFolders blocked = EditorFoldersUnder(temp / "other");
    std::filesystem::create_directories(blocked.base);
    // A regular file sits where the drawings folder should go, so creating that folder fails and
    // the message ends with its path.
    std::ofstream(blocked.drawings) << "a file where the folder goes";
    const std::optional<std::string> failure = CreateEditorFolders(blocked);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "Impossible de créer le dossier : " + blocked.drawings.string());
}

} // namespace
} // namespace editor
