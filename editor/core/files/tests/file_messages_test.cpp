/*
 * Tests that the file message builders join language-table entries with paths and counts, and that
 * ReadDrawingFile sorts a file into three outcomes. A readable drawing gives Ok, an empty drawing
 * gives Empty and an unreadable one gives Unreadable. The table is built by hand with only the
 * entries the builders read.
 */
#include "editor/core/files/file_messages.h"
#include "editor/core/files/open_rules.h"

#include "common/testing/temp_folder.h"
#include "drawing/vtg_writer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace editor {
namespace {

// The table has 701 slots, so every index used here exists; other slots stay empty. Accented
// letters are stored as single bytes such as \xE9, while the expected results are UTF-8 literals,
// so the builders must convert as well as join.
common::LangStrings strings() {
    common::LangStrings s(701);
    s[121] = "Supprimer l'image s\xE9lectionn\xE9"
             "e ?";
    s[143] = "Erreur d'enregistrement : ";
    s[183] = "L'enregistrement n'est possible que s'il existe au moins un trac\xE9.";
    s[222] = "Fichier absent : ";
    s[223] = "Ce fichier est d\xE9j\xE0 ouvert ou un fichier ayant le m\xEAme nom est d\xE9j\xE0 ouvert.";
    s[238] = "fichier(s)";
    s[302] = "Remplacement du fichier :";
    s[348] = "Fichier vide ou format non reconnu";
    return s;
}

TEST(FileMessages, JoinTheEntriesAndThePathsInUtf8) {
    const common::LangStrings s = strings();
    EXPECT_EQ(SaveErrorText(s, "/d/Blason.vtg"), "Erreur d'enregistrement : /d/Blason.vtg");
    EXPECT_EQ(MissingFileText(s, "/d/Écu.vtg"), "Fichier absent : /d/Écu.vtg");
    // The separators differ by message. AlreadyOpenText adds " : " and a line break before the
    // path. ReplaceQuestionText adds a line break, a space, the path and " ?". FileCountText puts
    // the number before its entry.
    EXPECT_EQ(
        AlreadyOpenText(s, "/d/Blason.vtg"),
        "Ce fichier est déjà ouvert ou un fichier ayant le même nom est déjà ouvert. : \n/d/Blason.vtg");
    EXPECT_EQ(ReplaceQuestionText(s, "/d/Blason.vtg"), "Remplacement du fichier :\n /d/Blason.vtg ?");
    EXPECT_EQ(DeleteQuestionText(s, "/m/lion.bmp"), "Supprimer l'image sélectionnée ? : /m/lion.bmp");
    EXPECT_EQ(FileCountText(s, 12), "12 fichier(s)");
    EXPECT_EQ(NoPathToSaveText(s), "L'enregistrement n'est possible que s'il existe au moins un tracé.");
    EXPECT_EQ(EmptyFileText(s), "Fichier vide ou format non reconnu");
}

// A file written by WriteVtgFile reads back Ok with its text intact. A zero-byte file and a file
// whose first line is empty are both Empty. A path that does not exist is Unreadable.
TEST(ReadDrawingFile, TellsAnEmptyFileFromAnUnreadableOne) {
    common::TempFolder temp;
    ASSERT_TRUE(drawing::WriteVtgFile(temp / "Blason.vtg", "8<calque>#"));
    std::ofstream(temp / "vide.vtg") << "";
    std::ofstream(temp / "ligne vide.vtg") << "\r\nsuite";

    const DrawingFile ok = ReadDrawingFile(temp / "Blason.vtg");
    EXPECT_EQ(ok.status, DrawingFileStatus::Ok);
    EXPECT_EQ(ok.text, "8<calque>#");
    EXPECT_EQ(ReadDrawingFile(temp / "vide.vtg").status, DrawingFileStatus::Empty);
    EXPECT_EQ(ReadDrawingFile(temp / "ligne vide.vtg").status, DrawingFileStatus::Empty);
    const DrawingFile absent = ReadDrawingFile(temp / "absent.vtg");
    EXPECT_EQ(absent.status, DrawingFileStatus::Unreadable);
}

} // namespace
} // namespace editor
