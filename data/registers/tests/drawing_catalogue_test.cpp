// The drawing search's catalogue the build writes beside the register
// collection: one line per drawing of the index, with its key, name and
// complement, every drawing's thumbnail on the server, every code in the
// dictionary, and the files in Windows-1252 with CR LF.
#include "registers/index/register_index_loader.h"
#include "registers/index/register_urls.h"
#include "search/drawings/catalogue_writer.h"
#include "search/drawings/drawing_search.h"
#include "search/drawings/thumbnail_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

// The root of the sample server tree; each test reads the files under it straight from disk.
const std::filesystem::path kServer = SUITE_SERVER_DIR;

// Each test loads the catalogue afresh, so the tests share no state.
search::DrawingCatalogueLoad loadCatalogue() {
    return search::LoadDrawingCatalogue(common::FileSystemFetch(kServer));
}

TEST(SampleDrawingCatalogue, OneLinePerDrawingOfTheIndexWithItsThumbnail) {
    const auto load = loadCatalogue();
    ASSERT_TRUE(load.issues.empty()) << load.issues.front();
    // The index is read to compare it with the catalogue, position by position.
    const auto index =
        registers::LoadRegisterIndex(common::FileSystemFetch(kServer), registers::IndexVariant::Plain);
    ASSERT_TRUE(index.issues.empty());
    const auto& drawings = load.catalogue.drawings;
    // Drawing n of the catalogue must be drawing n of the index, because main writes the catalogue
    // in the collection's entry order.
    ASSERT_EQ(drawings.size(), index.index.drawings.size());
    for (std::size_t n = 0; n < drawings.size(); ++n) {
        const auto& d = drawings[n];
        EXPECT_EQ(d.key, index.index.drawings[n].key) << n;
        EXPECT_EQ(d.name, index.index.drawings[n].name) << n;
        EXPECT_EQ(d.comment, index.index.drawings[n].complement) << n;
        const std::string thumbnail = search::DrawingThumbnailPath(d);
        // rfind with position 0 is a starts-with test: the thumbnail must lie in a folder named
        // after the key's first three characters, e.g. key "ABC…" gives
        // "integral/dravosk/jpgmod/ABC/".
        EXPECT_EQ(thumbnail.rfind("integral/dravosk/jpgmod/" + d.key.substr(0, 3) + "/", 0), 0u) << thumbnail;
        EXPECT_TRUE(std::filesystem::is_regular_file(kServer / thumbnail)) << thumbnail;
        EXPECT_FALSE(d.blazon.empty()) << d.key;
        EXPECT_FALSE(d.codes.empty()) << d.key;
        // The codes are two-character codes joined together, so an odd length would leave a broken
        // code.
        EXPECT_EQ(d.codes.size() % 2, 0u) << d.key;
    }
}

TEST(SampleDrawingCatalogue, EveryCodeAndListedWordIsInTheDictionary) {
    const auto load = loadCatalogue();
    const auto& c = load.catalogue;
    ASSERT_FALSE(c.codeOfWord.empty());
    std::set<std::string> codes;
    for (const auto& [word, code] : c.codeOfWord) {
        // insert reports false on a repeat, so two words sharing one code fail the test.
        EXPECT_TRUE(codes.insert(code).second) << "code " << code << " twice";
    }
    for (const auto& d : c.drawings) {
        // Steps through the code string two characters at a time; i + 1 < size skips a lone
        // trailing character.
        for (std::size_t i = 0; i + 1 < d.codes.size(); i += 2) {
            EXPECT_TRUE(codes.count(d.codes.substr(i, 2))) << d.key;
        }
    }
    EXPECT_EQ(c.wordList.size(), c.codeOfWord.size());
    for (const auto& word : c.wordList) {
        const auto capitals = search::DrawingQueryWords(word);
        // Each listed word must give exactly one query word, and that form must have a code.
        ASSERT_EQ(capitals.size(), 1u) << word;
        EXPECT_NE(c.codeOf(capitals.front()), nullptr) << word;
    }
}

// A word finds exactly the drawings whose blazon holds it.
TEST(SampleDrawingCatalogue, AWordFindsTheBlazonsThatHoldIt) {
    const auto load = loadCatalogue();
    const auto& c = load.catalogue;
    // The last word is split into two literals because in "\xE9cartel" the c is a hex digit and
    // would be swallowed by the escape.
    for (const char* word : {"macles", "besants", "gueules", "croix",
                             "\xE9"
                             "cartel\xE9"}) {
        const std::string capitals = search::DrawingQueryWords(word).front();
        std::vector<std::size_t> expected;
        // The expected drawings are found independently, by scanning every blazon's descriptive
        // words.
        for (std::size_t n = 0; n < c.drawings.size(); ++n) {
            const auto words = search::DescriptiveWords(c.drawings[n].blazon);
            if (std::find(words.begin(), words.end(), capitals) != words.end()) {
                expected.push_back(n);
            }
        }
        auto found = search::SearchDrawings(c, word);
        EXPECT_FALSE(found.empty()) << word;
        // No order is assumed from SearchDrawings; sorting it makes it comparable with the
        // ascending expected list.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << word;
    }
}

TEST(SampleDrawingCatalogue, FilesInWindows1252WithCrLf) {
    for (const char* file : {search::kBlazonsFile, search::kWordListFile, search::kWordCodesFile}) {
        const auto fetched = common::FileSystemFetch(kServer)(std::string(search::kDrawingsFolder) + file);
        ASSERT_TRUE(fetched.bytes) << file;
        const std::string& text = *fetched.bytes;
        // A text of at least two bytes keeps text.size() - 2 from wrapping around in the next
        // check.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << file;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                // The i > 0 test comes first, so text[i - 1] never reads before the start.
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << file << " at " << i;
            }
        }
        // This byte pair is the UTF-8 form of the letter that Windows-1252 stores as the single
        // byte \xE9.
        EXPECT_EQ(text.find("\xC3\xA9"), std::string::npos) << file << " holds UTF-8";
    }
}

} // namespace
