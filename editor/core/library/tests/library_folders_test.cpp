/*
 * Checks the library page's folder lists and drawing listing against one small index built by
 * ParseLibraryIndex. The tests therefore also rely on the parser accepting every line of kIndex.
 * They cover distinct and sorted folder levels, narrowing by selection and search, and
 * Windows-1252 folding.
 */
#include "editor/core/library/library_folders.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

// Names in Windows-1252: "\xC9" is É, "\xE9" é, "\x9C" œ.
const LibraryIndex kIndex = ParseLibraryIndex("Meubles\\Animaux\\Lion rampant|lion-rampant\n"
                                              "Meubles\\Animaux\\Aigle|aigle\n"
                                              "Meubles\\V\xE9g\xE9taux\\Fleur de lys|fleur\n"
                                              "Meubles\\Astres\\\xC9toile|etoile\n"
                                              "Meubles\\Animaux\\Oiseaux\\Merlette|merlette\n"
                                              "Blasons\\Croix|croix\n"
                                              "blasons\\Lion l\xE9opard\xE9|leopard\n"
                                              "Meubles\\Animaux\\C\x9C"
                                              "ur|coeur\n");

// Maps listed indices back to names so that failures compare readable lists.
std::vector<std::string> namesOf(const std::vector<std::size_t>& listed) {
    std::vector<std::string> names;
    for (const std::size_t i : listed) {
        names.push_back(kIndex.entries[i].name);
    }
    return names;
}

TEST(LibraryFolders, EachLevelListsItsDistinctFoldersUnderTheChosenOnes) {
    // Sorted without regard to case; folders differing in case stay apart.
    EXPECT_EQ(LibraryFirstLevels(kIndex), (std::vector<std::string>{"Blasons", "blasons", "Meubles"}));
    EXPECT_EQ(LibrarySecondLevels(kIndex, "Meubles"),
              (std::vector<std::string>{"Animaux", "Astres", "V\xE9g\xE9taux"}));
    // Entries under "Blasons" have only one folder level, so there is no second level.
    EXPECT_TRUE(LibrarySecondLevels(kIndex, "Blasons").empty());
    EXPECT_EQ(LibraryThirdLevels(kIndex, "Meubles", "Animaux"), (std::vector<std::string>{"Oiseaux"}));
    EXPECT_TRUE(LibraryThirdLevels(kIndex, "Meubles", "Astres").empty());
    EXPECT_TRUE(LibrarySecondLevels(kIndex, "Absent").empty());
}

TEST(LibraryFolders, ListsTheDrawingsUnderTheSelectionNarrowedByTheSearch) {
    struct Case {
        LibrarySelection selection;
        const char* search;
        std::vector<std::string> names;
    };
    // Expected names are in folded order, not raw byte order, so a name with a high-byte initial
    // sorts among the ASCII names by its folded letter.
    const Case cases[] = {
        {{"Meubles", "", ""},
         "",
         {"Aigle",
          "C\x9C"
          "ur",
          "\xC9toile", "Fleur de lys", "Lion rampant", "Merlette"}},
        {{"Meubles", "Animaux", ""},
         "",
         {"Aigle",
          "C\x9C"
          "ur",
          "Lion rampant", "Merlette"}},
        {{"Meubles", "Animaux", "Oiseaux"}, "", {"Merlette"}},
        {{"Meubles", "", ""}, "LION", {"Lion rampant"}},
        // Accents and ligatures are ignored both ways.
        {{"Meubles", "", ""}, "etoi", {"\xC9toile"}},
        {{"blasons", "", ""}, "LEOPARDE", {"Lion l\xE9opard\xE9"}},
        {{"Meubles", "", ""},
         "coe",
         {"C\x9C"
          "ur"}},
        {{"Meubles", "", ""}, "licorne", {}},
        // No first level chosen: the whole library.
        {{"", "", ""}, "lion", {"Lion l\xE9opard\xE9", "Lion rampant"}},
    };
    for (const Case& c : cases) {
        // Labels each failure with the first and second levels and the search text.
        SCOPED_TRACE(std::string(c.selection.first) + "/" + c.selection.second + "/" + c.search);
        EXPECT_EQ(namesOf(LibraryListed(kIndex, c.selection, c.search)), c.names);
    }
}

TEST(LibraryFolders, FoldsWindows1252LettersForSearching) {
    // Upper- and lower-case accented bytes of the table fold to the same plain letters.
    EXPECT_EQ(FoldForSearch("\xC0\xC7\xC9\xCE\xD1\xD6\xD9\xDD\xE0\xE7\xE8\xEF\xF4\xFB\xFF"),
              "aceinouyaceiouy");
    EXPECT_EQ(FoldForSearch("\x8C\x9C\xC6\xE6"), "oeoeaeae");
    // A byte whose table entry is zero passes through unchanged, while ASCII letters are
    // lower-cased.
    EXPECT_EQ(FoldForSearch("Tour 2 \xD7 3"), "tour 2 \xD7 3");
}

} // namespace
} // namespace editor
