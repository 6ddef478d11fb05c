/*
 * Runs TextLibrary on real files in a temporary folder. The tests cover the creation of a missing
 * file, a load and save round trip with mixed line ends and duplicates, and the refusal of an
 * oversized file. Results are checked through items() and through the raw bytes on disk.
 */
#include "editor/core/texts/text_library.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace editor::texts;

namespace {

constexpr std::string_view kSample =
    "Texte servant d'exemple pour le positionnement de la devise ou autre texte";

// Binary mode keeps the CR LF pairs, so the comparison sees exactly the bytes on disk.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextLibrary, AddingTheSampleTextOrNothingDoesNothing) {
    EXPECT_FALSE(CanAddToLibrary(kSample, kSample));
    EXPECT_FALSE(CanAddToLibrary("", kSample));
    EXPECT_TRUE(CanAddToLibrary("Montjoie Saint-Denis", kSample));
}

TEST(TextLibrary, AMissingFileIsCreatedEmpty) {
    common::TempFolder folder;
    // The "source" folder does not exist yet; load creates it together with the file.
    TextLibrary library(folder.path() / "source" / kTextLibraryFileName);
    library.load();
    EXPECT_TRUE(library.items().empty());
    ASSERT_TRUE(std::filesystem::exists(library.file()));
    EXPECT_EQ(std::filesystem::file_size(library.file()), 0u);
}

TEST(TextLibrary, RoundTripInSortedOrderWithCrLfAndDuplicates) {
    common::TempFolder folder;
    const std::filesystem::path file = folder.path() / kTextLibraryFileName;
    {
        std::ofstream out(file, std::ios::binary);
        // The endings are mixed LF and CR LF, and the lines are not in order; load must cut them
        // all and sort them.
        out << "Plus est en vous\nA.E.I.O.U.\r\n\xC0 la garde de Dieu\r\n";
    }
    TextLibrary library(file);
    library.load();
    EXPECT_EQ(library.items(),
              (std::vector<std::string>{"\xC0 la garde de Dieu", "A.E.I.O.U.", "Plus est en vous"}));

    // "Montjoie" sorts after the first two items and before "Plus est en vous", so it goes to
    // index 2.
    EXPECT_EQ(library.add("Montjoie"), 2);
    // The twin is at index 1, so the new copy goes right after it.
    EXPECT_EQ(library.add("A.E.I.O.U."), 2); // a text already there is added again
    ASSERT_TRUE(library.save());
    // Every line, the last one included, ends with CR LF.
    EXPECT_EQ(bytesOf(file),
              "\xC0 la garde de Dieu\r\nA.E.I.O.U.\r\nA.E.I.O.U.\r\nMontjoie\r\nPlus est en vous\r\n");

    EXPECT_TRUE(library.remove(0));
    // After one removal four items remain, so index 4 is out of range.
    EXPECT_FALSE(library.remove(4));
    ASSERT_TRUE(library.save());
    TextLibrary again(file);
    again.load();
    EXPECT_EQ(again.items(), library.items());
}

TEST(TextLibrary, AnOversizedFileIsNotLoaded) {
    common::TempFolder folder;
    const std::filesystem::path file = folder.path() / kTextLibraryFileName;
    { std::ofstream create(file); }
    // 64 MiB is above the library's limit of 8 MiB.
    std::filesystem::resize_file(file, 64u << 20); // sparse: nothing is written
    TextLibrary library(file);
    std::string error;
    library.load(&error);
    EXPECT_TRUE(library.items().empty());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(std::filesystem::file_size(file), 64u << 20); // left alone
}

} // namespace
