/*
 * Tests the record line and the library file. It checks that a motif's own separators survive a
 * round trip and which lines are refused. It also checks that saved bytes are each line encoded
 * with CR LF after it and load back unchanged, that a missing file is created empty, that one bad
 * line fails the whole load without touching the file, and how new names are numbered.
 */
#include "editor/core/semes/seme_library.h"

#include "seme_fixtures.h"

#include "common/swap_alphabet.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace editor;

namespace {

// Reads in binary so the CR LF endings are compared as written.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace

// The motif is all the rest of the line: its own "§" (layer offset, display
// style) stay in it.
TEST(SemeLibrary, MotifHoldingSeparatorsReadsBackWhole) {
    const Seme seme = seme_fixtures::MotifSeme(1, 30, 25, 2);
    // Checks the test's premise: without a separator inside the motif, the round trip would prove
    // nothing about it.
    ASSERT_NE(seme.motif.find('\xA7'), std::string::npos);
    const std::string line = FormatSemeLine(seme);
    // Name, an empty extra (two separators side by side), staggered 1, steps 30 and 25, then the
    // motif's opening "<". The literal is split so that a hex escape does not take in the digits
    // that follow it.
    const std::string head = "Sem\xE9 1\xA7\xA7"
                             "1\xA7"
                             "30\xA7"
                             "25\xA7<";
    EXPECT_EQ(line.substr(0, head.size()), head);
    const std::optional<Seme> back = ParseSemeLine(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, seme);
}

TEST(SemeLibrary, LinesThatAreNoSeme) {
    // In order: no separator at all, only three separators, a staggered field that is no number,
    // and a step with a decimal comma.
    for (const char* line : {"",
                             "nom\xA7\xA7"
                             "1\xA7"
                             "30",
                             "nom\xA7\xA7x\xA7"
                             "30\xA7"
                             "25\xA7<>",
                             "nom\xA7\xA7"
                             "1\xA7"
                             "3,5\xA7"
                             "25\xA7<>"}) {
        EXPECT_FALSE(ParseSemeLine(line)) << line;
    }
    // Exactly five separators with nothing after them read as a semé with an empty motif, and the
    // extra field is kept as written.
    const auto extra = ParseSemeLine("nom\xA7gardé\xA7"
                                     "0\xA7"
                                     "30\xA7"
                                     "25\xA7");
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->extra, "gardé");
    EXPECT_EQ(extra->staggered, 0);
    EXPECT_EQ(extra->motif, "");
}

TEST(SemeLibrary, FileLinesAreEncodedAndReadBack) {
    common::TempFolder folder("semes");
    const auto file = SemeLibraryPath(folder.path());
    Seme second = seme_fixtures::MotifSeme(0, 12, 14);
    second.name = "Hermines";
    const SemeLibrary lines{FormatSemeLine(seme_fixtures::MotifSeme(1, 30, 25, 3)), FormatSemeLine(second)};
    ASSERT_TRUE(SaveSemeLibrary(file, lines));
    const std::string bytes = ReadBytes(file);
    // The file holds only the encoded lines, each followed by CR LF, with nothing before or after.
    EXPECT_EQ(bytes, common::SwapAlphabet(lines[0], common::SwapDirection::Encode) + "\r\n" +
                         common::SwapAlphabet(lines[1], common::SwapDirection::Encode) + "\r\n");
    // The encoded bytes differ from the decoded line, so the check above cannot pass through an
    // encoding that changes nothing.
    EXPECT_NE(bytes.substr(0, 10), lines[0].substr(0, 10));
    const SemeLoad load = LoadSemeLibrary(file);
    EXPECT_TRUE(load.ok);
    EXPECT_EQ(load.lines, lines);
}

TEST(SemeLibrary, MissingFileIsCreatedEmpty) {
    common::TempFolder folder("semes");
    const auto file = SemeLibraryPath(folder.path());
    // A missing file loads as an empty, successful list and is created with zero bytes.
    const SemeLoad load = LoadSemeLibrary(file);
    EXPECT_TRUE(load.ok);
    EXPECT_TRUE(load.lines.empty());
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

// A line whose number does not convert fails the load: the list starts
// empty and the user's file is left as it was.
TEST(SemeLibrary, FailedLoadLeavesTheFileAlone) {
    common::TempFolder folder("semes");
    const auto file = SemeLibraryPath(folder.path());
    const std::string good = FormatSemeLine(seme_fixtures::MotifSeme(1, 30, 25));
    // A good first line followed by one whose horizontal step is a word: the good line does not
    // survive the bad one.
    const std::string bytes = common::SwapAlphabet(good, common::SwapDirection::Encode) + "\r\n" +
                              common::SwapAlphabet("x\xA7\xA7"
                                                   "1\xA7"
                                                   "trente\xA7"
                                                   "25\xA7<>",
                                                   common::SwapDirection::Encode) +
                              "\r\n";
    WriteBytes(file, bytes);
    const SemeLoad load = LoadSemeLibrary(file);
    EXPECT_FALSE(load.ok);
    EXPECT_TRUE(load.lines.empty());
    // Compared byte for byte: a failed load writes nothing to the file.
    EXPECT_EQ(ReadBytes(file), bytes);
}

TEST(SemeLibrary, NewSemeName) {
    // Builds a library line with default fields and only the name set.
    const auto named = [](const char* name) {
        Seme s;
        s.name = name;
        return FormatSemeLine(s);
    };
    const SemeLibrary library{named("Sem\xE9 1"), named("Sem\xE9 3"), named("Lions")};
    // Gaps are filled first: 1 and 3 are taken, so 2 comes next, and "Lions" takes no number.
    EXPECT_EQ(NewSemeName("", "Sem\xE9", library), "Sem\xE9 2");
    EXPECT_EQ(NewSemeName("", "Sem\xE9", {}), "Sem\xE9 1");
    // A source name is returned as it is, without any check against the library.
    EXPECT_EQ(NewSemeName("fond.bmp", "Sem\xE9", library), "fond.bmp");
}
