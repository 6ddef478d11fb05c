/*
 * Tests the save rules. DecideSave chooses between refusing a drawing whose first layer has no
 * path, writing to the named file, and asking for a name through SaveAs. WriteDrawingFiles writes
 * the drawing and then a "<stem>SAV.vtg" copy under "lessav" in the base folder, and reports which
 * write failed.
 */
#include "editor/core/files/save_rules.h"

#include "common/testing/temp_folder.h"
#include "drawing/vtg_reader.h"

#include <gtest/gtest.h>

#include <fstream>

namespace editor {
namespace {

// A layerWithPath of −1 adds no path; otherwise that layer gets a single three-point path.
drawing::FicCQS drawingWithPathIn(int layerCount, int layerWithPath) {
    drawing::FicCQS doc;
    doc.layers.resize(static_cast<size_t>(layerCount));
    if (layerWithPath >= 0) {
        drawing::Segm path;
        path.modelPoints = {{0, 0}, {1, 1}, {2, 2}};
        doc.layers[static_cast<size_t>(layerWithPath)].paths.push_back(path);
    }
    return doc;
}

struct DecisionCase {
    int layers;
    int layerWithPath;
    const char* path;
    SaveAction action;
    const char* decidedPath;
};

// Only layer 0 is checked for a path. A waiting-drawing name or an empty path leads to SaveAs. The
// empty path is replaced by "En attente.vtg" in the given drawings folder.
TEST(DecideSave, RefusesEmptyDrawingsAndSavesWaitingOnesUnderAName) {
    const DecisionCase cases[] = {
        {0, -1, "/b/lesvtg/Blason.vtg", SaveAction::NoPath, "/b/lesvtg/Blason.vtg"},
        {2, 1, "/b/lesvtg/Blason.vtg", SaveAction::NoPath,
         "/b/lesvtg/Blason.vtg"}, // only the first layer counts
        {1, 0, "/b/lesvtg/Blason.vtg", SaveAction::Write, "/b/lesvtg/Blason.vtg"},
        {1, 0, "/ailleurs/Blason.vtg", SaveAction::Write, "/ailleurs/Blason.vtg"},
        {1, 0, "/b/lesvtg/En attente 3.vtg", SaveAction::SaveAs, "/b/lesvtg/En attente 3.vtg"},
        {1, 0, "", SaveAction::SaveAs, "/b/lesvtg/En attente.vtg"},
    };
    for (const DecisionCase& c : cases) {
        const SaveDecision d = DecideSave(drawingWithPathIn(c.layers, c.layerWithPath), c.path, "/b/lesvtg");
        EXPECT_EQ(d.action, c.action) << c.path;
        EXPECT_EQ(d.path, std::filesystem::path(c.decidedPath)) << c.path;
    }
}

TEST(WriteDrawingFiles, WritesTheDrawingAndItsSafetyCopy) {
    common::TempFolder temp;
    const std::string text = "8<texte du dessin>#";
    const std::filesystem::path drawing = temp / "lesvtg" / "Blason.vtg"; // folder made on the way
    const WriteOutcome outcome = WriteDrawingFiles(drawing, text, temp.path());
    EXPECT_EQ(outcome.status, WriteStatus::Ok);
    EXPECT_EQ(drawing::ReadVtgText(drawing), text);
    // The copy goes to base/lessav with "SAV" added to the stem.
    EXPECT_EQ(drawing::ReadVtgText(temp / "lessav" / "BlasonSAV.vtg"), text);
}

TEST(WriteDrawingFiles, ReportsTheFileThatCouldNotBeWritten) {
    common::TempFolder temp;
    // A file in place of the "lesvtg" folder makes the drawing write fail. No copy is then
    // attempted, so "lessav" is never created.
    std::ofstream(temp / "lesvtg") << "a file where the folder goes";
    const WriteOutcome drawingFailed = WriteDrawingFiles(temp / "lesvtg" / "Blason.vtg", "8#", temp.path());
    EXPECT_EQ(drawingFailed.status, WriteStatus::DrawingFailed);
    EXPECT_FALSE(drawingFailed.saved());
    EXPECT_EQ(drawingFailed.failedPath, temp / "lesvtg" / "Blason.vtg");
    EXPECT_FALSE(std::filesystem::exists(temp / "lessav"));

    // Now only the copy's folder is blocked. The drawing is written, and saved() stays true even
    // though the status is BackupFailed.
    std::ofstream(temp / "lessav") << "a file where the folder goes";
    const WriteOutcome backupFailed = WriteDrawingFiles(temp / "dessins" / "Blason.vtg", "8#", temp.path());
    EXPECT_EQ(backupFailed.status, WriteStatus::BackupFailed);
    EXPECT_TRUE(backupFailed.saved());
    EXPECT_EQ(backupFailed.failedPath, temp / "lessav" / "BlasonSAV.vtg");
    EXPECT_EQ(drawing::ReadVtgText(temp / "dessins" / "Blason.vtg"), "8#");
}

} // namespace
} // namespace editor
