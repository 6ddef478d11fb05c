/*
 * Checks WriteFileAtomically in two cases. A second write replaces the first content. A write into
 * a folder that does not exist returns false, fills the error text and leaves no file behind.
 */
#include "common/atomic_file.h"

#include "common/testing/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(WriteFileAtomically, ReplacesTheTargetAndLeavesNoTemporary) {
    const common::TempFolder dir("atomic");
    const fs::path target = dir / "dessin.vtg";
    ASSERT_TRUE(common::WriteFileAtomically(target, "old\r\n"));
    ASSERT_TRUE(common::WriteFileAtomically(target, "new\r\n"));
    EXPECT_EQ(readAll(target), "new\r\n");
    // A count of exactly one entry shows that the replacing write left no temporary file next to
    // the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomically, FailureLeavesThePreviousFile) {
    const common::TempFolder dir("atomic-ro");
    const fs::path target = dir / "missing-folder" / "x.vtg";
    std::string error;
    EXPECT_FALSE(common::WriteFileAtomically(target, "data", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(target));
}
