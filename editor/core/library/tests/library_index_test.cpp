/*
 * Checks ParseLibraryIndex on valid lines, on each refusal reason, on the line length bound, on
 * the problem cap and on the whole-index bounds. It also checks that empty text gives an empty
 * library with no failure. Expected messages are compared word for word, including the line number
 * prefix.
 */
#include "editor/core/library/library_index.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(LibraryIndex, ReadsLevelsNameAndKeyOfEachLine) {
    // Mixes CRLF and LF endings and a blank line. The last line has the full three folders and
    // spaces around the bar, which trimming removes from the name and the key.
    const LibraryIndex index = ParseLibraryIndex("Meubles\\Animaux\\Lion rampant|meubles/lion-rampant\r\n"
                                                 "\r\n"
                                                 "Blasons\\Croix|blasons/croix\r\n"
                                                 "Meubles\\Astres\\Lune\\Croissant \xE9toil\xE9 | m/c_2\n");
    ASSERT_TRUE(index.failure.empty());
    EXPECT_EQ(index.refusedLines, 0u);
    ASSERT_EQ(index.entries.size(), 3u);
    EXPECT_EQ(index.entries[0].folders, (std::vector<std::string>{"Meubles", "Animaux"}));
    EXPECT_EQ(index.entries[0].name, "Lion rampant");
    EXPECT_EQ(index.entries[0].key, "meubles/lion-rampant");
    EXPECT_EQ(index.entries[1].folders, (std::vector<std::string>{"Blasons"}));
    EXPECT_EQ(index.entries[2].folders, (std::vector<std::string>{"Meubles", "Astres", "Lune"}));
    EXPECT_EQ(index.entries[2].name, "Croissant \xE9toil\xE9");
    EXPECT_EQ(index.entries[2].key, "m/c_2");
    EXPECT_EQ(LibraryDrawingPath(index.entries[0]), "integral/tramel/bibliotheque/meubles/lion-rampant.vtg");
    EXPECT_EQ(LibraryThumbnailPath(index.entries[0]),
              "integral/tramel/bibliotheque/meubles/lion-rampant.jpg");
}

TEST(LibraryIndex, LeavesOutMalformedLinesAndSaysWhich) {
    struct Case {
        const char* line;
        const char* problem;
    };
    const Case cases[] = {
        {"Meubles\\Lion", "ligne 1 : le fichier du dessin manque (« | » attendu)"},
        {"Lion|lion", "ligne 1 : le dessin n'est dans aucun dossier"},
        {"A\\B\\C\\D\\Lion|lion", "ligne 1 : plus de trois niveaux de dossiers"},
        {"Meubles\\ \\Lion|lion", "ligne 1 : un dossier n'a pas de nom"},
        {"Meubles\\|lion", "ligne 1 : le dessin n'a pas de nom"},
        {"Meubles\\Lion|../../secret", "ligne 1 : nom de fichier refusé"},
        {"Meubles\\Lion|/etc/passwd", "ligne 1 : nom de fichier refusé"},
        {"Meubles\\Lion|Lion", "ligne 1 : nom de fichier refusé"},
        {"Meubles\\Lion|a//b", "ligne 1 : nom de fichier refusé"},
        {"Meubles\\Lion|", "ligne 1 : nom de fichier refusé"},
        {"Meu\x01"
         "bles\\Lion|lion",
         "ligne 1 : caractère interdit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const LibraryIndex index = ParseLibraryIndex(std::string(c.line) + "\r\nBlasons\\Croix|croix\r\n");
        ASSERT_EQ(index.entries.size(), 1u);
        EXPECT_EQ(index.entries[0].key, "croix");
        EXPECT_EQ(index.refusedLines, 1u);
        ASSERT_EQ(index.problems.size(), 1u);
        EXPECT_EQ(index.problems[0], c.problem);
    }
}

TEST(LibraryIndex, RefusesALineLongerThanTheBound) {
    // The name alone already has kMostLibraryLineBytes bytes, so with folder, bar and key the line
    // is over the bound.
    const std::string name(kMostLibraryLineBytes, 'a');
    const LibraryIndex index = ParseLibraryIndex("Dossier\\" + name + "|cle\n");
    EXPECT_TRUE(index.entries.empty());
    ASSERT_EQ(index.problems.size(), 1u);
    EXPECT_EQ(index.problems[0], "ligne 1 : ligne trop longue");
}

TEST(LibraryIndex, KeepsAFewProblemsButCountsThemAll) {
    std::string text;
    // Fifty lines with no bar give fifty refusals.
    for (int i = 0; i < 50; ++i) {
        text += "sans barre\n";
    }
    const LibraryIndex index = ParseLibraryIndex(text);
    EXPECT_EQ(index.refusedLines, 50u);
    // Only the cap is checked, not the exact number kept.
    EXPECT_LE(index.problems.size(), 10u);
    EXPECT_TRUE(index.failure.empty());
}

TEST(LibraryIndex, RefusesAnOversizedIndexWhole) {
    // A text made only of newlines is still refused, since size is checked before any line is
    // read.
    const LibraryIndex big = ParseLibraryIndex(std::string(kMostLibraryIndexBytes + 1, '\n'));
    EXPECT_TRUE(big.entries.empty());
    EXPECT_EQ(big.failure, "L'index de la bibliothèque de dessins est trop grand (plus de 4 Mo).");

    std::string many;
    // The <= gives kMostLibraryEntries + 1 lines; the last one triggers the refusal, which leaves
    // no entries behind.
    for (std::size_t i = 0; i <= kMostLibraryEntries; ++i) {
        many += "A\\B|k\n";
    }
    const LibraryIndex tooMany = ParseLibraryIndex(many);
    EXPECT_TRUE(tooMany.entries.empty());
    EXPECT_EQ(tooMany.failure,
              "L'index de la bibliothèque de dessins compte trop de dessins (plus de 20000).");
}

TEST(LibraryIndex, EmptyTextIsAnEmptyLibrary) {
    // Empty text is not a failure.
    const LibraryIndex index = ParseLibraryIndex("");
    EXPECT_TRUE(index.entries.empty());
    EXPECT_TRUE(index.failure.empty());
    EXPECT_EQ(index.refusedLines, 0u);
}

} // namespace
} // namespace editor
