/*
 * Checks the drawing-name rules: waiting names and their test, the name without its extension, the
 * .vtg test in any case, the proposed "Enregistrer sous" name with its free number, and the target
 * path built from a typed name.
 */
#include "editor/core/files/drawing_names.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace editor {
namespace {

TEST(DrawingNames, NewDrawingsAreNumberedWaitingNames) {
    EXPECT_EQ(NewDrawingPath("/b/lesvtg", 1), std::filesystem::path("/b/lesvtg/En attente 1.vtg"));
    EXPECT_EQ(NewDrawingPath("/b/lesvtg", 12).filename(), "En attente 12.vtg");
    EXPECT_EQ(UnnamedDrawingPath("/b/lesvtg"), std::filesystem::path("/b/lesvtg/En attente.vtg"));
    EXPECT_TRUE(IsWaitingName(NewDrawingPath("/b", 3)));
    EXPECT_TRUE(IsWaitingName("/b/En attente.vtg"));
    EXPECT_TRUE(IsWaitingName("/b/En attenteXYZ.vtg")); // the first ten characters decide
    // Only the file name counts, not a folder named "En attente".
    EXPECT_FALSE(IsWaitingName("/En attente/Blason.vtg"));
    // The prefix is compared with its case, so lower-case "en attente" is not a waiting name.
    EXPECT_FALSE(IsWaitingName("/b/en attente 1.vtg"));
}

TEST(DrawingNames, TheDrawingNameDropsTheLastFourCharacters) {
    EXPECT_EQ(DrawingNameOf("/b/Blason.vtg"), "Blason");
    EXPECT_EQ(DrawingNameOf("/b/Blason.VTG"), "Blason");
    // "a.vt" is four characters long, so nothing is left.
    EXPECT_EQ(DrawingNameOf("/b/a.vt"), "");
}

TEST(DrawingNames, VtgExtensionInAnyCase) {
    EXPECT_TRUE(HasVtgExtension("a.vtg"));
    EXPECT_TRUE(HasVtgExtension("a.VtG"));
    // Only the last extension counts, and a bare "vtg" has no extension.
    EXPECT_FALSE(HasVtgExtension("a.vtg.bak"));
    EXPECT_FALSE(HasVtgExtension("vtg"));
}

struct ProposalCase {
    const char* drawing;
    const char* background; // Windows-1252
    std::set<std::string> taken;
    const char* expected; // UTF-8
};

TEST(ProposeSaveAsName, CopiesWaitingDrawingsAndBackgroundImages) {
    // The lowest free number is taken: with 1 and 3 in use the proposal is 2, and with only 2 in
    // use it is 1.
    const ProposalCase cases[] = {
        {"/b/lesvtg/En attente 1.vtg", "", {}, "VTG DESSIN 1"},
        {"/b/lesvtg/En attente 1.vtg", "", {"VTG DESSIN 1", "VTG DESSIN 3"}, "VTG DESSIN 2"},
        {"/b/lesvtg/Blason.vtg", "", {}, "Blason (copie) 1"},
        {"/b/lesvtg/Blason.vtg", "", {"Blason (copie) 1"}, "Blason (copie) 2"},
        {"/b/lesvtg/Blason.vtg", "", {"Blason (copie) 2"}, "Blason (copie) 1"},
        {"/b/lesvtg/Blason.vtg", "C:\\images\\lion.bmp", {}, "Blason (copie) 1"}, // own name wins
        {"/b/lesvtg/En attente 2.vtg", "C:\\images\\lion rampant.bmp", {}, "lion rampant"},
        {"/b/lesvtg/En attente 2.vtg",
         "/m/\xC9"
         "cu.jpg",
         {},
         "Écu"},
        {"/b/lesvtg/En attente.vtg", "", {"VTG DESSIN 1"}, "VTG DESSIN 2"},
    };
    for (const ProposalCase& c : cases) {
        EXPECT_EQ(ProposeSaveAsName(c.drawing, c.background, c.taken), c.expected) << c.drawing;
    }
}

TEST(ProposeSaveAsName, CountsOnlyTheDrawingsOfTheFolder) {
    common::TempFolder temp;
    // Of these three files, only the two ending in .vtg, in either case, count as drawings.
    for (const char* name : {"Blason (copie) 1.vtg", "Blason (copie) 2.VTG", "Blason (copie) 3.bmp"}) {
        std::ofstream(temp / name) << "8";
    }
    std::filesystem::create_directory(temp / "Blason (copie) 4.vtg"); // a folder is no drawing
    const std::set<std::string> names = VtgBaseNames(temp.path());
    EXPECT_EQ(names, (std::set<std::string>{"Blason (copie) 1", "Blason (copie) 2"}));
    // With copies 1 and 2 counted, the next free number is 3.
    EXPECT_EQ(ProposeSaveAsName(temp / "Blason.vtg", "", names), "Blason (copie) 3");
}

TEST(SaveAsTargetPath, AddsTheExtensionWhenItDiffers) {
    EXPECT_EQ(SaveAsTargetPath("/b", "Blason"), std::filesystem::path("/b/Blason.vtg"));
    // A name that already ends in .vtg, in any case, is kept as typed.
    EXPECT_EQ(SaveAsTargetPath("/b", "Blason.vtg"), std::filesystem::path("/b/Blason.vtg"));
    EXPECT_EQ(SaveAsTargetPath("/b", "Blason.VTG"), std::filesystem::path("/b/Blason.VTG"));
    // Any other extension stays in the name and .vtg is appended.
    EXPECT_EQ(SaveAsTargetPath("/b", "Blason.txt"), std::filesystem::path("/b/Blason.txt.vtg"));
    EXPECT_EQ(SaveAsTargetPath("/b", "VTG DESSIN 1"), std::filesystem::path("/b/VTG DESSIN 1.vtg"));
    // Empty names, dot names and names with either slash give no path.
    for (const char* refused : {"", ".", "..", "a/b", "a\\b"}) {
        EXPECT_FALSE(SaveAsTargetPath("/b", refused).has_value()) << refused;
    }
}

} // namespace
} // namespace editor
