/*
 * Tests the recent-files list: how a path is added and the oldest trimmed, which maximum values
 * are valid, and the on-disk file. That file is created empty, written in Windows-1252 with CRLF
 * line ends, and left unchanged when a path cannot be encoded. Also tests the newest-first menu
 * items and the checks made when a recent entry is chosen.
 */
#include "editor/core/files/recent_files.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace editor {
namespace {

// Reads the raw bytes in binary mode so the single-byte encoding and CRLF line ends can be
// compared exactly.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct AddCase {
    const char* name;
    RecentFiles before;
    std::string added;
    int maximum;
    RecentFiles after;
};

// The newest path is kept last. Adding it removes one earlier copy, then the front is trimmed down
// to the maximum.
TEST(AddRecentFile, MovesThePathToTheEndAndKeepsTheNewest) {
    const AddCase cases[] = {
        {"empty list", {}, "/a", 5, {"/a"}},
        {"new path", {"/a", "/b"}, "/c", 5, {"/a", "/b", "/c"}},
        {"newest again: no duplicate", {"/a", "/b"}, "/b", 5, {"/a", "/b"}},
        {"earlier one moves to the end", {"/a", "/b", "/c"}, "/a", 5, {"/b", "/c", "/a"}},
        // Only the last earlier occurrence goes (a hand-edited file may repeat a line).
        {"last earlier occurrence only", {"/a", "/x", "/a", "/b"}, "/a", 5, {"/a", "/x", "/b", "/a"}},
        {"fifth file with maximum 4", {"/1", "/2", "/3", "/4"}, "/5", 4, {"/2", "/3", "/4", "/5"}},
        {"a longer file is trimmed", {"/1", "/2", "/3", "/4"}, "/4", 2, {"/3", "/4"}},
        {"an invalid maximum is 5", {"/1", "/2", "/3", "/4", "/5"}, "/6", 11, {"/2", "/3", "/4", "/5", "/6"}},
    };
    for (const AddCase& c : cases) {
        RecentFiles list = c.before;
        AddRecentFile(list, c.added, c.maximum);
        EXPECT_EQ(list, c.after) << c.name;
    }
}

TEST(ValidRecentFilesMaximum, AcceptsTheListsValues) {
    // These values are kept as given; the values in the second loop, including 11, 14, 16 and 21,
    // all fall back to 5.
    for (int m : {1, 2, 9, 10, 15, 20}) {
        EXPECT_EQ(ValidRecentFilesMaximum(m), m);
    }
    for (int m : {0, -1, 11, 14, 16, 21, 100}) {
        EXPECT_EQ(ValidRecentFilesMaximum(m), 5) << m;
    }
}

TEST(RecentFilesFile, IsCreatedEmptyThenWrittenInWindows1252WithCrLf) {
    common::TempFolder temp;
    const std::filesystem::path file = RecentFilesPath(temp.path());
    EXPECT_EQ(file.filename(), "anciens.txt");
    // The first load of a missing file creates it empty and returns an empty list.
    EXPECT_TRUE(LoadRecentFiles(file).empty());
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(fileBytes(file), "");

    AddToRecentFilesFile(file, "/d/Écu.vtg", 4);
    const RecentFiles list = AddToRecentFilesFile(file, "/d/Blason.vtg", 4);
    EXPECT_EQ(list, (RecentFiles{"/d/Écu.vtg", "/d/Blason.vtg"}));
    // "É" is stored as the single byte \xC9, and each line ends with CRLF.
    EXPECT_EQ(fileBytes(file), "/d/\xC9"
                               "cu.vtg\r\n/d/Blason.vtg\r\n");
    EXPECT_EQ(LoadRecentFiles(file), list);

    // A path the file cannot hold is not added; the list stays as it was.
    EXPECT_EQ(AddToRecentFilesFile(file, "/d/\xE7\x8E\x8B.vtg", 4), list);
    EXPECT_EQ(LoadRecentFiles(file), list);
}

TEST(RecentFilesFile, FifthDistinctFileWithMaximumFourDropsTheOldestLine) {
    common::TempFolder temp;
    const std::filesystem::path file = RecentFilesPath(temp.path());
    for (const char* path : {"/d/1.vtg", "/d/2.vtg", "/d/3.vtg", "/d/4.vtg", "/d/5.vtg"}) {
        AddToRecentFilesFile(file, path, 4);
    }
    EXPECT_EQ(fileBytes(file), "/d/2.vtg\r\n/d/3.vtg\r\n/d/4.vtg\r\n/d/5.vtg\r\n");
    // Adding the newest path again moves it to the end, where it already is, so the list stays at
    // four.
    AddToRecentFilesFile(file, "/d/5.vtg", 4); // re-opening the newest
    EXPECT_EQ(LoadRecentFiles(file).size(), 4u);
}

TEST(RecentMenuItems, NewestFirstWithTheFileNameAsCaption) {
    // Items come out in reverse list order. The caption is the file name and the hint is the full
    // path.
    const std::vector<RecentMenuItem> items = RecentMenuItems({"/d/old.vtg", "/e/new.vtg"});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].caption, "new.vtg");
    EXPECT_EQ(items[0].hint, "/e/new.vtg");
    EXPECT_EQ(items[1].caption, "old.vtg");
}

TEST(CheckRecentChoice, MissingFirstThenTheSameFileNameInAnyFolder) {
    common::TempFolder temp;
    const std::filesystem::path blason = temp / "Blason.vtg";
    std::ofstream(blason) << "x";
    // Missing is checked first, even when the same path is listed as open. After that, an open
    // file with the same file name in any folder counts as AlreadyOpen.
    EXPECT_EQ(CheckRecentChoice(temp / "Absent.vtg", {temp / "Absent.vtg"}), RecentChoice::Missing);
    EXPECT_EQ(CheckRecentChoice(blason, {}), RecentChoice::Open);
    EXPECT_EQ(CheckRecentChoice(blason, {"/ailleurs/Autre.vtg"}), RecentChoice::Open);
    EXPECT_EQ(CheckRecentChoice(blason, {blason}), RecentChoice::AlreadyOpen);
    EXPECT_EQ(CheckRecentChoice(blason, {"/ailleurs/Autre.vtg", "/ailleurs/Blason.vtg"}),
              RecentChoice::AlreadyOpen);
}

} // namespace
} // namespace editor
