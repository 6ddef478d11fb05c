/*
 * Checks that LibraryFileStem removes the characters a file name refuses, trims spaces and dots,
 * falls back to "dessin" and cuts long names. Also checks that LibraryCopyPath numbers from 2
 * upward past taken names, using a set as the taken predicate, and converts the name to UTF-8.
 */
#include "editor/core/library/library_copy.h"

#include <gtest/gtest.h>

#include <set>

namespace editor {
namespace {

TEST(LibraryCopy, FileStemDropsWhatAFileNameRefuses) {
    struct Case {
        const char* name;
        const char* stem;
    };
    const Case cases[] = {
        {"Lion rampant", "Lion rampant"},
        {"Tour \xE0 3 \xE9tages", "Tour \xE0 3 \xE9tages"},
        {"a/b\\c:d*e?f\"g<h>i|j", "abcdefghij"},
        {"  Aigle.  ", "Aigle"},
        {"../..", "dessin"},
        {"\x01\x02", "dessin"},
        {"", "dessin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LibraryFileStem(c.name), c.stem) << c.name;
    }
    // 500 bytes of 'x' are cut to kMostStemBytes, 120.
    EXPECT_EQ(LibraryFileStem(std::string(500, 'x')).size(), 120u);
}

TEST(LibraryCopy, TakesTheFirstFreeNumberedName) {
    const std::filesystem::path folder = "/base/lesvtg";
    std::set<std::filesystem::path> used;
    const auto taken = [&](const std::filesystem::path& p) { return used.count(p) > 0; };
    EXPECT_EQ(LibraryCopyPath(folder, "Lion", taken), folder / "Lion.vtg");
    // With both names taken, the loop tries "Lion 2.vtg" and then stops at "Lion 3.vtg".
    used = {folder / "Lion.vtg", folder / "Lion 2.vtg"};
    EXPECT_EQ(LibraryCopyPath(folder, "Lion", taken), folder / "Lion 3.vtg");
    // The Windows-1252 name becomes a UTF-8 file name.
    EXPECT_EQ(LibraryCopyPath(folder, "\xC9toile", taken), folder / "\xC3\x89toile.vtg");
}

} // namespace
} // namespace editor
