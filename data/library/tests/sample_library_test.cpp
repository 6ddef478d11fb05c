// The drawing library of the sample server as the editor reads it: a clean
// index, every drawing readable with its thumbnail, and the common charges
// a user reaches for.

#include "editor/core/library/library_folders.h"

#include "common/cp1252.h"
#include "drawing/vtg_reader.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace {

// The server root the tests read. The library under it must already have been written.
const std::filesystem::path kServer = SUITE_SERVER_DIR;

editor::LibraryIndex readIndex() {
    // A file that cannot be opened yields empty text, which goes to the parser like any other
    // text.
    std::ifstream in(kServer / editor::kLibraryIndexPath, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return editor::ParseLibraryIndex(text);
}

TEST(SampleLibrary, IndexIsCleanAndEveryDrawingHasItsFileAndThumbnail) {
    const editor::LibraryIndex index = readIndex();
    ASSERT_TRUE(index.failure.empty()) << index.failure;
    EXPECT_EQ(index.refusedLines, 0u);
    ASSERT_GE(index.entries.size(), 60u);
    std::set<std::string> keys;
    for (const editor::LibraryEntry& entry : index.entries) {
        SCOPED_TRACE(entry.key);
        // Each key names both a drawing file and its thumbnail, so a repeated key would make two
        // entries share files.
        EXPECT_TRUE(keys.insert(entry.key).second);
        std::string problem;
        const auto text = drawing::ReadVtgText(kServer / editor::LibraryDrawingPath(entry), &problem);
        ASSERT_TRUE(text) << problem;
        EXPECT_FALSE(text->empty());
        const QImage thumbnail(
            QString::fromStdString((kServer / editor::LibraryThumbnailPath(entry)).string()));
        ASSERT_FALSE(thumbnail.isNull());
        // 96 is the thumbnail edge the library maker reduces renders to.
        EXPECT_LE(std::max(thumbnail.width(), thumbnail.height()), 96);
    }
}

TEST(SampleLibrary, HoldsTheCommonChargesTheSampleArmsAndTheRegisterArms) {
    const editor::LibraryIndex index = readIndex();
    const auto names = [&](const editor::LibrarySelection& selection) {
        std::set<std::string> found;
        // Empty second and third levels with an empty filter list everything under the first level
        // alone.
        for (const std::size_t i : editor::LibraryListed(index, selection, "")) {
            found.insert(common::Cp1252ToUtf8(index.entries[i].name));
        }
        return found;
    };
    const std::set<std::string> charges = names({"Meubles", "", ""});
    for (const char* charge : {"Lion rampant", "Aigle", "Fleur de lys", "Étoile", "Croissant", "Tour"}) {
        EXPECT_EQ(charges.count(charge), 1u) << charge;
    }
    // Folder names in the index are Windows-1252, so the accented folder is converted before
    // selecting. value() throws if the conversion fails.
    EXPECT_EQ(names({common::Utf8ToCp1252("Pièces").value(), "Croix", ""}).count("Croix"), 1u);
    EXPECT_EQ(names({"Blasons", "Exemples", ""}).size(), 5u);
    EXPECT_EQ(editor::LibraryFirstLevels(index).size(), 3u);
    // The register arms fill a third level: the family names' initials.
    EXPECT_GT(editor::LibraryThirdLevels(index, "Blasons", "Familles").size(), 5u);
}

} // namespace
