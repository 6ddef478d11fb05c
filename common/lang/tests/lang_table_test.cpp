/*
 * Tests the language table helpers on tables built in memory. LangCell picks one of eight cells
 * separated by 0xA4, and SplitLangTable cuts resource text at CR LF. LangBuild spreads a 900-row
 * table over the editor's strings, operation names and guide, and LangEntry checks its index. The
 * compiled-in fixture and the real tables' names and sizes are checked last.
 */
#include "common/lang/lang_resources.h"
#include "common/lang/lang_table.h"

#include <gtest/gtest.h>

using namespace common;

namespace common {
std::string_view FixtureLangResource();
}

namespace {

// A line of eight cells joined by 0xA4.
std::string line(const std::vector<std::string>& cells) {
    std::string out;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The separator goes before every cell but the first, so eight cells give seven
        // separators.
        out += (i ? "\xA4" : "") + cells[i];
    }
    return out;
}

// A table of `entries` lines whose cell c of line i reads "<i>:<c>".
LangTable numberedTable(int entries) {
    LangTable table;
    for (int i = 0; i < entries; ++i) {
        std::vector<std::string> cells;
        for (int c = 0; c < kLangCellCount; ++c) {
            // Each cell's text names its row and column, so a test can tell which row and which
            // language column ended up where.
            cells.push_back(std::to_string(i) + ":" + std::to_string(c));
        }
        table.push_back(line(cells));
    }
    return table;
}

} // namespace

TEST(LangCell, PicksEachCellByItsPosition) {
    struct Case {
        std::string line;
        int cell;
        std::string expected;
    };
    // The last cases show that a line with fewer separators than the cell asked for gives the text
    // after its last separator, and that an empty line gives empty text for any cell.
    const std::vector<Case> cases = {
        {line({"Fichier", "File", "File", "Datei", "Archivo", "Bestand", "Arquivo", "Arquivo BR"}), 0,
         "Fichier"},
        {line({"Fichier", "File", "File", "Datei", "Archivo", "Bestand", "Arquivo", "Arquivo BR"}), 3,
         "Datei"},
        // Cell 7 is the text after the last separator.
        {line({"Fichier", "File", "File", "Datei", "Archivo", "Bestand", "Arquivo", "Arquivo BR"}), 7,
         "Arquivo BR"},
        // An empty cell gives an empty text: no fall-back to French.
        {line({"Fichier", "", "File", "", "", "", "", ""}), 1, ""},
        {line({"", "", "", "", "", "", "", ""}), 5, ""},
        // A line without separators gives the whole line for every cell.
        {"TRAMEL", 0, "TRAMEL"},
        {"TRAMEL", 6, "TRAMEL"},
        // Past the last separator the text stays as it is.
        {"a\xA4"
         "b",
         5, "b"},
        {"", 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LangCell(c.line, c.cell), c.expected) << c.line << " cell " << c.cell;
    }
}

TEST(SplitLangTable, SplitsAtCrLfAndKeepsAnUnterminatedLastLine) {
    // Only CR LF splits: a bare LF stays inside a line, a trailing CR LF makes no empty last line,
    // and empty text gives no lines.
    EXPECT_EQ(SplitLangTable("a\r\n\r\nb\r\n"), (LangTable{"a", "", "b"}));
    EXPECT_EQ(SplitLangTable("a\r\nb"), (LangTable{"a", "b"}));
    EXPECT_EQ(SplitLangTable("a\nb\r\n"), (LangTable{"a\nb"}));
    EXPECT_TRUE(SplitLangTable("").empty());
}

TEST(LangBuild, SplitsTheEditorTableIntoStringsOperationNamesAndGuide) {
    // Rows 0 to 700 become the 701 strings, and rows 701 to 899 become the 199 operation names
    // keyed "1" to "199". So Find(43) reads row 700 + 43 = 743. The 13 guide lines are rows 378 to
    // 390, which are also among the strings.
    const LangTable table = numberedTable(900);
    EditorLang lang;
    LangBuild(table, 2, lang);
    ASSERT_EQ(lang.strings.size(), 701u);
    EXPECT_EQ(lang.strings[0], "0:2");
    EXPECT_EQ(lang.strings[700], "700:2");
    ASSERT_EQ(lang.opNames.keys.size(), 199u);
    EXPECT_EQ(lang.opNames.keys.front(), "1");
    EXPECT_EQ(lang.opNames.keys.back(), "199");
    EXPECT_EQ(lang.opNames.Find(43), "743:2");
    EXPECT_EQ(lang.opNames.Find(0), std::nullopt);
    EXPECT_EQ(lang.opNames.Find(200), std::nullopt);
    ASSERT_EQ(lang.guide.size(), 13u);
    EXPECT_EQ(lang.guide.front(), "378:2");
    EXPECT_EQ(lang.guide.back(), "390:2");
}

TEST(LangBuild, SwitchingLanguageRebuildsFromScratch) {
    const LangTable table = numberedTable(900);
    EditorLang lang;
    LangBuild(table, 0, lang);
    // The second build, with column 1, replaces what the first one made instead of adding to it:
    // the sizes stay the same and name 1 reads row 701 of column 1.
    LangBuild(table, 1, lang);
    EXPECT_EQ(lang.strings.size(), 701u);
    EXPECT_EQ(lang.opNames.keys.size(), 199u);
    EXPECT_EQ(lang.opNames.Find(1), "701:1");
    EXPECT_EQ(lang.guide.size(), 13u);
}

TEST(LangBuild, FirstKeyWins) {
    // Keys "4", "7", "4" with their texts: the lookup of 4 stops at the first match.
    LangOpNames names{{"4", "7", "4"}, {"first", "other", "second"}};
    EXPECT_EQ(names.Find(4), "first");
}

TEST(LangBuild, AShortTableFailsOnTheGuideAfterBuildingTheStrings) {
    EditorLang lang;
    lang.guide = {"old"};
    // Ten rows fill the strings, then the guide lookup throws before any operation name is made;
    // an empty table then throws and leaves the strings empty.
    EXPECT_THROW(LangBuild(numberedTable(10), 0, lang), LangLookupError);
    EXPECT_EQ(lang.strings.size(), 10u);
    EXPECT_TRUE(lang.opNames.keys.empty());
    EXPECT_THROW(LangBuild(LangTable{}, 0, lang), LangLookupError);
    EXPECT_TRUE(lang.strings.empty());
}

TEST(LangBuildWhole, TakesEveryEntry) {
    // LangBuildWhole keeps every row, here 35, taken from column 4.
    const LangStrings strings = LangBuildWhole(numberedTable(35), 4);
    ASSERT_EQ(strings.size(), 35u);
    EXPECT_EQ(strings[34], "34:4");
}

TEST(LangEntry, OutsideTheListIsALookupError) {
    const LangStrings strings = {"a", "b"};
    EXPECT_EQ(LangEntry(strings, 1), "b");
    // Both an index equal to the size and a negative index throw.
    EXPECT_THROW(LangEntry(strings, 2), LangLookupError);
    EXPECT_THROW(LangEntry(strings, -1), LangLookupError);
}

TEST(LangResources, FixtureTableIsCompiledToTheExactBytes) {
    const std::string expected =
        "TRAMEL\xA4TRAMEL\xA4TRAMEL\xA4TRAMEL\xA4TRAMEL\xA4TRAMEL\xA4TRAMEL\xA4TRAMEL\r\n"
        "Fichier\xA4"
        "File\xA4"
        "File\xA4"
        "Datei\xA4"
        "Archivo\xA4"
        "Bestand\xA4"
        "Arquivo\xA4"
        "Arquivo\r\n"
        "\xA4\xA4\xA4\xA4\xA4\xA4\xA4\r\n"
        "\xC9"
        "dition\xA4"
        "Edit\xA4"
        "Modifica\xA4"
        "Bearbeiten\xA4"
        "Edici\xF3n\xA4"
        "Bewerken\xA4"
        "Edi\xE7\xE3o\xA4"
        "Edi\xE7\xE3o\r\n"
        "\x8C"
        "uvre \xAB 1 \x80 \xBB\xA4\xA4\xA4\xA4\xA4\xA4\xA4\r\n"
        "\xA4only English\xA4\xA4\xA4\xA4\xA4\xA4\r\n";
    // The six lines of the fixture must compile to these bytes exactly, and each line must keep
    // its seven separators even when its cells are empty.
    EXPECT_EQ(FixtureLangResource(), expected);
    const LangTable table = SplitLangTable(FixtureLangResource());
    ASSERT_EQ(table.size(), 6u);
    for (const auto& l : table) {
        EXPECT_EQ(std::count(l.begin(), l.end(), '\xA4'), 7);
    }
}

TEST(LangResources, EachTableHasItsNameAndSize) {
    EXPECT_EQ(LangResourceName(LangTableId::Editor), "TRAM0006");
    EXPECT_EQ(LangResourceName(LangTableId::Viewer), "tram0006");
    EXPECT_EQ(LangResourceName(LangTableId::Search), "SQUAELNG");
    EXPECT_EQ(LangTableEntries(LangTableId::Editor), 900);
    EXPECT_EQ(LangTableEntries(LangTableId::Viewer), 35);
    EXPECT_EQ(LangTableEntries(LangTableId::Search), 301);
    // A compiled-in table is either missing (empty) or complete.
    for (auto id : {LangTableId::Editor, LangTableId::Viewer, LangTableId::Search}) {
        // A table is either absent, with no lines, or has exactly its declared entry count.
        const auto lines = LoadLangTable(id).size();
        EXPECT_TRUE(lines == 0 || lines == static_cast<size_t>(LangTableEntries(id))) << LangResourceName(id);
    }
}
