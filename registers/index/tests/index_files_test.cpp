// The seven index files read into RegisterIndex: both variants, the
// progress steps, malformed lines and hostile files.
#include "registers/index/register_index_loader.h"
#include "registers/index/tests/fixture_collection.h"

#include <gtest/gtest.h>

namespace registers {
namespace {

using testing::FilesFromLines;
using testing::FixtureFiles;
using testing::FixtureLines;
using testing::MemoryFetch;

// The Plain variant differs only by the "z" prefix; the folder and base names are shared.
TEST(IndexFiles, NamesOfBothVariants) {
    EXPECT_EQ(IndexFilePath(IndexFile::Regions, IndexVariant::Encoded), "integral/dravosk/aN1.txt");
    EXPECT_EQ(IndexFilePath(IndexFile::ClassPlates, IndexVariant::Plain), "integral/dravosk/zaL2.txt");
    EXPECT_EQ(IndexFileName(IndexFile::CommunityPlates, IndexVariant::Encoded), "aO2.txt");
}

// Both variants must load without issues, take the seven progress steps in kIndexFiles order and
// give the same records.
TEST(IndexFiles, EncodedAndPlainCopiesGiveTheSameIndex) {
    for (const IndexVariant variant : {IndexVariant::Encoded, IndexVariant::Plain}) {
        std::vector<IndexFile> steps;
        const IndexLoad load = LoadRegisterIndex(MemoryFetch(FixtureFiles(variant)), variant,
                                                 [&](IndexFile f) { steps.push_back(f); });
        // gtest evaluates the streamed message only on failure, so front() is called only when
        // issues is not empty.
        EXPECT_TRUE(load.issues.empty()) << IndexLoadIssueText(load.issues.front());
        EXPECT_EQ(steps, std::vector<IndexFile>(kIndexFiles.begin(), kIndexFiles.end()));
        const RegisterIndex& index = load.index;
        ASSERT_EQ(index.regions.size(), 3u);
        EXPECT_EQ(index.regions[1].code, "R02");
        EXPECT_EQ(index.regions[1].name, "Normandie");
        ASSERT_EQ(index.registers.size(), 8u);
        EXPECT_EQ(index.registers[6].regionCode, "R02");
        EXPECT_EQ(index.registers[6].code, "B07");
        EXPECT_EQ(index.registers[6].name, "Registre 7");
        ASSERT_EQ(index.drawings.size(), 40u);
        // Drawing 3 comes from i = 3: register 4, region R02, name "Famille 4", and a complement
        // because 3 is a multiple of 3. Drawing 4 has none.
        const Drawing& d = index.drawings[3];
        EXPECT_EQ(d.regionCode, "R02");
        EXPECT_EQ(d.key, "B040000000003");
        EXPECT_EQ(d.registerCode(), "B04");
        EXPECT_EQ(d.name, "Famille 4");
        EXPECT_EQ(d.complement, "sieur de Qu\xE9ven");
        EXPECT_EQ(index.drawings[4].complement, "");
        ASSERT_EQ(index.communities.size(), 6u);
        // The fifth community row ends in a separator, so its city is empty.
        EXPECT_EQ(index.communities[4].city, "");
        EXPECT_EQ(index.classes[1][kClassLevels - 1], "");
        EXPECT_EQ(index.classes[0][5], "Or");
        // Flagged lines only, pointing at aN3 lines (1-based).
        EXPECT_EQ(index.communityPlates, (std::vector<std::uint32_t>{1, 4}));
        EXPECT_EQ(index.classPlates, (std::vector<std::uint32_t>{0, 3, 39}));
    }
}

TEST(IndexFiles, KeysPointAtTheRegisterOfTheirDigits) {
    const RegisterIndex index =
        LoadRegisterIndex(MemoryFetch(FixtureFiles(IndexVariant::Plain)), IndexVariant::Plain).index;
    // Digits 07 give position 7. The other keys give 9 (beyond the 8 registers), 0, a non-digit
    // and a key too short, and all yield null.
    EXPECT_EQ(index.registerOfKey("B070000000006"), &index.registers[6]);
    EXPECT_EQ(index.registerOfKey("B090000000006"), nullptr);
    EXPECT_EQ(index.registerOfKey("B00"), nullptr);
    EXPECT_EQ(index.registerOfKey("Bx7"), nullptr);
    EXPECT_EQ(index.registerOfKey("B"), nullptr);
}

TEST(IndexFiles, MalformedLinesAreRefused) {
    // One byte over the limit, so every parser refuses it before looking at its fields.
    const std::string longLine(kMaxIndexLineLength + 1, 'a');
    EXPECT_FALSE(ParseRegionLine("R01"));
    EXPECT_FALSE(ParseRegionLine(longLine));
    EXPECT_FALSE(ParseRegisterLine("R01B01"));
    EXPECT_FALSE(ParseNameLine("R01B010000000001"));      // no name
    EXPECT_FALSE(ParseNameLine("R01B010000000001\xA4x")); // empty name, complement only
    EXPECT_FALSE(ParseCommunityLine("Abbayes"));          // no heading
    EXPECT_FALSE(ParseCommunityLine("\xA4"
                                    "B\xA4"
                                    "C")); // no community
    // Four fields where a community row takes at most three.
    EXPECT_FALSE(ParseCommunityLine("A\xA4"
                                    "B\xA4"
                                    "C\xA4"
                                    "D"));
    EXPECT_FALSE(ParseClassLine("\xA4x"));
    // Seven fields where a class row takes at most kClassLevels, which is six.
    EXPECT_FALSE(ParseClassLine("a\xA4"
                                "b\xA4"
                                "c\xA4"
                                "d\xA4"
                                "e\xA4"
                                "f\xA4"
                                "g"));
    for (const char* bad : {"1", "1\xA4",
                            "1\xA4"
                            "0",
                            "1\xA4-3",
                            "1\xA4"
                            "3x",
                            "1\xA4"
                            "3\xA4"
                            "4",
                            "1\xA4"
                            "99999999999999999999999"}) {
        EXPECT_FALSE(ParsePlateLine(bad)) << bad;
    }
    // A flag other than "1" is still a valid line; it is simply not flagged.
    const auto flag = ParsePlateLine("0\xA4"
                                     "12");
    ASSERT_TRUE(flag);
    EXPECT_FALSE(flag->flagged);
    EXPECT_EQ(flag->line, 12u);
    const auto name = ParseNameLine("R01B010000000001Du Guesclin\xA4"
                                    "a\xA4"
                                    "b");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->complement, "a\xA4"
                                "b"); // everything after the first separator
}

TEST(IndexFiles, BadLinesAreLeftOutAndCounted) {
    auto lines = FixtureLines();
    lines[IndexFile::Names][5] = "R02"; // aN3 line 6 unreadable
    // Both added plate lines are flagged but refused: one points at the skipped line, the other at
    // a line beyond the 40 of aN3.
    lines[IndexFile::ClassPlates].push_back("1\xA4"
                                            "6"); // points at it
    lines[IndexFile::ClassPlates].push_back("1\xA4"
                                            "41"); // beyond aN3
    // The empty line is too short for a region line and is counted in aN1's issue.
    lines[IndexFile::Regions].push_back("");
    const IndexLoad load =
        LoadRegisterIndex(MemoryFetch(FilesFromLines(lines, IndexVariant::Encoded)), IndexVariant::Encoded);
    EXPECT_EQ(load.index.regions.size(), 3u);
    EXPECT_EQ(load.index.drawings.size(), 39u);
    // aN3 line 40 is now drawing 38.
    EXPECT_EQ(load.index.classPlates, (std::vector<std::uint32_t>{0, 3, 38}));
    // Each file gives at most one issue, in load order, with the singular or plural text.
    EXPECT_EQ(load.issues, (std::vector<IndexLoadIssue>{{"aN1.txt", "1 ligne illisible ignor\xE9"
                                                                    "e"},
                                                        {"aN3.txt", "1 ligne illisible ignor\xE9"
                                                                    "e"},
                                                        {"aL2.txt", "2 lignes illisibles ignor\xE9"
                                                                    "es"}}));
}

TEST(IndexFiles, AMissingOrHostileFileLeavesItsListsEmpty) {
    auto files = FixtureFiles(IndexVariant::Plain);
    // A path missing from the map makes MemoryFetch report "fichier introuvable".
    files.erase(IndexFilePath(IndexFile::Registers, IndexVariant::Plain));
    // 1,000,001 line breaks stay far under the byte limit but exceed kMaxIndexLines, so the aO1
    // file is refused.
    files[IndexFilePath(IndexFile::Communities, IndexVariant::Plain)] = std::string(kMaxIndexLines + 1, '\n');
    const IndexLoad load = LoadRegisterIndex(MemoryFetch(files), IndexVariant::Plain);
    EXPECT_TRUE(load.index.registers.empty());
    EXPECT_TRUE(load.index.communities.empty());
    // The names are read even though the registers file failed, because nothing in aN3 parsing
    // depends on it.
    EXPECT_EQ(load.index.drawings.size(), 40u);
    ASSERT_EQ(load.issues.size(), 2u);
    EXPECT_EQ(IndexLoadIssueText(load.issues[0]), "zaN2.txt : fichier introuvable");
    EXPECT_EQ(IndexLoadIssueText(load.issues[1]), "zaO1.txt : fichier refus\xE9 : plus de 1000000 lignes");

    // Nothing on the server: every list empty, every step still taken.
    int steps = 0;
    // Bytes are absent and no error text is given, so each file is noted with the default "fichier
    // inaccessible".
    const IndexLoad none = LoadRegisterIndex([](const std::string&) { return common::Fetched(std::nullopt); },
                                             IndexVariant::Encoded, [&](IndexFile) { ++steps; });
    // Every file fails at the fetch, yet the progress callback still runs once per file.
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(none.issues.size(), 7u);
    EXPECT_TRUE(none.index.drawings.empty());
    EXPECT_EQ(none.issues[0].reason, "fichier inaccessible");
}

} // namespace
} // namespace registers
