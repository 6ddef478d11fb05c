/*
 * Writes encoded sample texts, empty and broken files, a folder and a dangling link into a
 * temporary folder. It then checks ReadOpenFolder's listing and first lines, and how a
 * ViewerSession reads the folder, opens drawings by index, renders them and reports why an open
 * fails, along with the title and memory label helpers.
 */
#include "viewer/core/open_folder.h"
#include "viewer/core/viewer_session.h"
#include "viewer/samples/sample_drawings.h"

#include "common/swap_alphabet.h"
#include "common/testing/temp_folder.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace viewer;

namespace {

using common::TempFolder;

// Binary mode writes the bytes as given, with no newline conversion.
void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(OpenFolder, ListsDrawingsInFileListOrderWithDecodedFirstLines) {
    TempFolder folder;
    const auto samples = samples::SampleDrawings();
    write(folder.path() / "b.vtg", drawing::EncodeVtgFile(samples[0].text));
    write(folder.path() / "A.VTG", drawing::EncodeVtgFile(samples[1].text) + "second line\r\n");
    write(folder.path() / "c.vtg", "");
    write(folder.path() / "notes.txt", "x");
    fs::create_directory(folder.path() / "d.vtg"); // a folder is no drawing

    // notes.txt and the folder d.vtg are not listed, which leaves three drawings; A.VTG counts
    // whatever the case of its extension.
    const auto drawings = ReadOpenFolder(folder.path());
    ASSERT_EQ(drawings.size(), 3u);
    EXPECT_EQ(drawings[0].path.filename(), "A.VTG");
    EXPECT_EQ(drawings[1].path.filename(), "b.vtg");
    EXPECT_EQ(drawings[2].path.filename(), "c.vtg");
    // A.VTG's first line is the sample text alone: the bytes after its CRLF are not part of it.
    EXPECT_EQ(drawings[0].firstLine, samples[1].text);
    EXPECT_EQ(drawings[1].firstLine, samples[0].text);
    EXPECT_EQ(drawings[2].firstLine, "");
}

TEST(OpenFolder, AnUnreadableFileFailsAloneAndTheRestOpens) {
    TempFolder folder;
    const auto samples = samples::SampleDrawings();
    for (const char* name : {"1.vtg", "3.vtg"}) {
        write(folder.path() / name, drawing::EncodeVtgFile(samples[0].text));
    }
    // A link to a file that is gone: listed, but it cannot be read (even by the superuser).
    fs::create_symlink(folder.path() / "gone.vtg", folder.path() / "2.vtg");
    ViewerSession session;
    session.readFolder(folder.path());
    ASSERT_EQ(session.drawingCount(), 3);
    EXPECT_FALSE(session.drawings()[1].readable);
    EXPECT_TRUE(session.open(0, 1));
    // A failed open still makes 2.vtg the current path, and the next drawing opens afterwards.
    EXPECT_FALSE(session.open(1, 1));
    EXPECT_EQ(session.currentPath().filename(), "2.vtg");
    EXPECT_TRUE(session.open(2, 1));
}

TEST(ViewerSession, OpeningRendersAndFailuresLeaveNothingAvailable) {
    TempFolder folder;
    const auto samples = samples::SampleDrawings();
    write(folder.path() / "a.vtg", drawing::EncodeVtgFile(samples[0].text));
    write(folder.path() / "b.vtg", drawing::EncodeVtgFile("8<1\xA4x\xA4>")); // a number fails
    write(folder.path() / "c.vtg", "");                                      // empty file
    // A drawing whose only layer is hidden: no layer left to draw.
    std::string hidden = samples[0].text;
    // Turns the first such three-byte sequence into the same bytes with 1 replaced by 0; the
    // ASSERT checks that the sequence exists.
    const size_t settings = hidden.find("\xA3"
                                        "1\xA3"); // "name£association£visible£..."
    ASSERT_NE(settings, std::string::npos);
    hidden.replace(settings, 3,
                   "\xA3"
                   "0\xA3");
    write(folder.path() / "d.vtg", drawing::EncodeVtgFile(hidden));

    ViewerSession session;
    session.readFolder(folder.path());
    ASSERT_EQ(session.drawingCount(), 4);
    ASSERT_TRUE(session.open(0, 3));
    EXPECT_TRUE(session.available());
    // The shield is 300 x 360 drawing pixels, cropped to its ink.
    EXPECT_NEAR(session.finalImage().width(), 301, 2);
    EXPECT_NEAR(session.finalImage().height(), 361, 2);
    // Indexes 1 to 3 are the failing drawings, and 9 and -1 are outside the folder. Each failed
    // open must also drop the image left by drawing 0.
    for (int i : {1, 2, 3, 9, -1}) {
        EXPECT_FALSE(session.open(i, 3)) << i;
        EXPECT_FALSE(session.available()) << i;
        EXPECT_TRUE(session.finalImage().isNull()) << i;
    }
    // Each drawing of the folder that fails says why, so the user is told.
    const struct {
        int index;
        const char* said;
    } failures[] = {{1, "pas un dessin lisible"}, {2, "pas un dessin lisible"}, {3, "aucun calque"}};
    for (const auto& f : failures) {
        EXPECT_FALSE(session.open(f.index, 3));
        EXPECT_NE(session.problem().find(f.said), std::string::npos) << f.index << ": " << session.problem();
    }
    // A successful open clears the problem text left by the failures.
    ASSERT_TRUE(session.open(0, 3));
    EXPECT_EQ(session.problem(), "");
    ASSERT_TRUE(session.open(0, 1));
    // close leaves nothing available, even after a successful open.
    session.close();
    EXPECT_FALSE(session.available());
}

TEST(ViewerTitles, MemoryLabelAndTitles) {
    // The title helpers join their parts with " - " after the program's name.
    EXPECT_EQ(MemoryLabel(37), "Us.Mem.: 37 %");
    EXPECT_EQ(TitleWithMemory("Us.Mem.: 37 %"), "TRAMEL Visuel - Us.Mem.: 37 %");
    EXPECT_EQ(TitleWithPath("Us.Mem.: 37 %", "/d/lion.vtg"), "TRAMEL Visuel - Us.Mem.: 37 % - /d/lion.vtg");
    EXPECT_EQ(TitleWithCommand("Imprimer l'image"), "TRAMEL Visuel - Imprimer l'image");
}

TEST(ViewerSession, DrawingsTooLargeAreNotAvailableAndSayWhy) {
    TempFolder folder;
    // A sample whose colouring frames (settings 9 and 10) are made to claim 10000 x 10000 pixels.
    std::string huge = samples::SampleDrawings()[0].text;
    const std::string frame = "300!360!100!100";
    ASSERT_NE(huge.find(frame), std::string::npos);
    // Each search restarts at the start of the replacement, which cannot match again because the
    // replacement does not contain the searched text.
    for (size_t at = huge.find(frame); at != std::string::npos; at = huge.find(frame, at)) {
        huge.replace(at, frame.size(), "10000!10000!100!100");
    }
    write(folder.path() / "a.vtg", drawing::EncodeVtgFile(huge));
    {
        // A first line just past the bound of a drawing, as a sparse file.
        std::ofstream out(folder.path() / "b.vtg", std::ios::binary);
        // Seeking to the bound and writing one byte makes a file one byte over
        // kMostDrawingLineBytes with no line end, so its first line passes the bound.
        out.seekp(static_cast<std::streamoff>(drawing::kMostDrawingLineBytes));
        out << 'x';
    }
    write(folder.path() / "c.vtg", "");
    ViewerSession session;
    session.readFolder(folder.path());
    ASSERT_EQ(session.drawingCount(), 3);
    // The three refusals give three different messages: picture too large, line too big, and not a
    // readable drawing.
    EXPECT_FALSE(session.open(0, 3));
    EXPECT_NE(session.problem().find("trop grand"), std::string::npos) << session.problem();
    EXPECT_FALSE(session.open(1, 3));
    EXPECT_NE(session.problem().find("trop gros"), std::string::npos) << session.problem();
    EXPECT_FALSE(session.open(2, 3));
    EXPECT_NE(session.problem().find("pas un dessin lisible"), std::string::npos) << session.problem();
}
