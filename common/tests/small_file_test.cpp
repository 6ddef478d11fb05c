/*
 * Checks two readers. ReadSmallFile returns a file's bytes only when the file exists, is not a
 * folder and fits the size bound. ReadOrCreateListFile creates a missing list file empty and
 * reports Missing, Read or Refused, but it does not create a missing parent folder.
 */
#include "common/small_file.h"

#include "common/atomic_file.h"
#include "common/testing/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(ReadSmallFile, ReadsUpToTheBoundAndRefusesBeyondOrAFolder) {
    const common::TempFolder dir("small-file");
    const fs::path file = dir / "liste.txt";
    ASSERT_TRUE(common::WriteFileAtomically(file, "un\r\ndeux\r\n"));
    // The 10-byte file fits a bound of exactly 10. A bound of 9 refuses the file rather than
    // cutting it short.
    EXPECT_EQ(common::ReadSmallFile(file, 10), "un\r\ndeux\r\n");
    EXPECT_EQ(common::ReadSmallFile(file, 9), std::nullopt);
    EXPECT_EQ(common::ReadSmallFile(dir / "absent.txt", 100), std::nullopt);
    EXPECT_EQ(common::ReadSmallFile(dir.path(), 1u << 30), std::nullopt);
}

TEST(ReadOrCreateListFile, CreatesAMissingFileEmptyThenReadsIt) {
    const common::TempFolder dir("list-file");
    const fs::path file = dir / "semes.txt";
    const common::ListFileRead first = common::ReadOrCreateListFile(file, 100);
    // The first call creates the file yet still reports Missing; only a later call reports Read.
    EXPECT_EQ(first.state, common::ListFileState::Missing);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    const common::ListFileRead second = common::ReadOrCreateListFile(file, 100);
    EXPECT_EQ(second.state, common::ListFileState::Read);
    EXPECT_EQ(second.bytes, "");

    ASSERT_TRUE(common::WriteFileAtomically(file, "0123456789"));
    EXPECT_EQ(common::ReadOrCreateListFile(file, 10).bytes, "0123456789");
    const common::ListFileRead tooLarge = common::ReadOrCreateListFile(file, 9);
    // A file over the bound is Refused and no bytes are returned.
    EXPECT_EQ(tooLarge.state, common::ListFileState::Refused);
    EXPECT_EQ(tooLarge.bytes, "");
}

TEST(ReadOrCreateListFile, LeavesAMissingFolderAlone) {
    const common::TempFolder dir("list-file-nofolder");
    const fs::path file = dir / "absent" / "recents.txt";
    EXPECT_EQ(common::ReadOrCreateListFile(file, 100).state, common::ListFileState::Missing);
    EXPECT_FALSE(fs::exists(file.parent_path()));
}
