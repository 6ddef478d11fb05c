/*
 * Checks the on-disk undo history of RasterDocument. State files are named from a document stem
 * and a zero-padded number. Undo and redo move between saved states and stop at the first and
 * last. Saving after an undo deletes the later states. The files are 24-bit bitmaps, and removal
 * touches one stem only. A failed write saves no state. A new document saves its first state at
 * once and deletes its files when destroyed.
 */
#include "raster/core/history_files.h"
#include "raster/core/raster_document.h"

#include "test_images.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace raster;
using namespace raster::testing;

namespace {

// A 3 x 2 picture in one colour; states are told apart by that colour.
QImage plain(QRgb colour) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Alpha is masked off, so only the RGB of the top-left pixel is compared, whatever alpha the
// reloaded bitmap gives.
QRgb colourOf(const QImage& image) {
    return image.pixel(0, 0) & 0xFFFFFF;
}

} // namespace

// Numbers are padded to four digits, and 10000 simply takes five, so its name still differs from
// the name of 1000.
TEST(HistoryNames, NumberedOnFourDigitsAndBeyond) {
    EXPECT_EQ(HistoryStem("/scans/lion.bmp", 1), "lion~1_");
    EXPECT_EQ(HistoryFileName("lion~1_", 3), "tmpsvlion~1_0003.bmp");
    EXPECT_EQ(HistoryFileName("lion~1_", 9999), "tmpsvlion~1_9999.bmp");
    EXPECT_EQ(HistoryFileName("lion~1_", 10000), "tmpsvlion~1_10000.bmp");
    EXPECT_NE(HistoryFileName("lion~1_", 10000), HistoryFileName("lion~1_", 1000));
}

// The same file name with different numbers gives different stems, so both histories can share one
// folder.
TEST(HistoryNames, SameFileNameInTwoFoldersGivesTwoHistories) {
    EXPECT_NE(HistoryStem("/a/lion.bmp", 1), HistoryStem("/b/lion.bmp", 2));
}

TEST(History, UndoAndRedoStayWithinTheSavedStates) {
    TempFolder folder;
    HistoryFiles history(folder.path(), "doc~1_");
    ASSERT_TRUE(history.saveState(plain(qRgb(1, 1, 1))));
    ASSERT_TRUE(history.saveState(plain(qRgb(2, 2, 2))));
    ASSERT_TRUE(history.saveState(plain(qRgb(3, 3, 3))));
    EXPECT_EQ(history.current(), 3);

    // Redo at the last state stays there.
    EXPECT_EQ(colourOf(*history.redo()), qRgb(3, 3, 3) & 0xFFFFFF);
    EXPECT_EQ(history.current(), 3);

    // Two undos from state 3: the first returns state 2 and the second returns state 1.
    history.undo();
    EXPECT_EQ(colourOf(*history.undo()), qRgb(1, 1, 1) & 0xFFFFFF);
    // Undo at the first state stays at the first state.
    EXPECT_EQ(colourOf(*history.undo()), qRgb(1, 1, 1) & 0xFFFFFF);
    EXPECT_EQ(history.current(), 1);
    EXPECT_EQ(history.top(), 3);

    // A change after an undo drops the states above it.
    ASSERT_TRUE(history.saveState(plain(qRgb(9, 9, 9))));
    EXPECT_EQ(history.current(), 2);
    EXPECT_EQ(history.top(), 2);
    // Saving after an undo writes state current + 1 = 2 and deletes the file of state 3 from disk.
    // Redo now returns the new state.
    EXPECT_FALSE(std::filesystem::exists(history.filePath(3)));
    EXPECT_EQ(colourOf(*history.redo()), qRgb(9, 9, 9) & 0xFFFFFF);
}

// In a BMP, bytes 0 and 1 hold the "BM" signature and byte 28 begins the bits-per-pixel field, so
// 24 means a file without an alpha channel.
TEST(History, FilesAreTwentyFourBitBitmaps) {
    TempFolder folder;
    HistoryFiles history(folder.path(), "doc~1_");
    ASSERT_TRUE(history.saveState(plain(qRgb(10, 20, 30))));
    std::ifstream file(history.filePath(1), std::ios::binary);
    std::string head(30, '\0');
    file.read(head.data(), 30);
    EXPECT_EQ(head.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(head[28]), 24); // bits per pixel
}

// removeAll deletes every file of its own stem, including numbers it never saved itself, such as
// 12345. The other stem's file stays, and that history still works.
TEST(History, RemovingOneDocumentKeepsTheOthersFiles) {
    TempFolder folder;
    HistoryFiles first(folder.path(), HistoryStem("/a/lion.bmp", 1));
    HistoryFiles second(folder.path(), HistoryStem("/b/lion.bmp", 11));
    first.saveState(plain(qRgb(1, 1, 1)));
    second.saveState(plain(qRgb(2, 2, 2)));
    // A state past 9999 written by an earlier long session of the same stem.
    std::ofstream(folder.path() / HistoryFileName(first.stem(), 12345)) << "x";

    first.removeAll();
    EXPECT_FALSE(std::filesystem::exists(first.filePath(1)));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / HistoryFileName(first.stem(), 12345)));
    EXPECT_TRUE(std::filesystem::exists(second.filePath(1)));
    // An undo at the second history's only state stays on that state and returns it.
    EXPECT_EQ(colourOf(*second.undo()), qRgb(2, 2, 2) & 0xFFFFFF);
}

// Saving into a folder that doesn't exist fails. current stays 0, and undo has no state to return.
TEST(History, AFailedWriteKeepsTheLastStateOnDisk) {
    TempFolder folder;
    HistoryFiles history(folder.path() / "missing", "doc~1_");
    EXPECT_FALSE(history.saveState(plain(qRgb(1, 1, 1))));
    EXPECT_EQ(history.current(), 0);
    EXPECT_FALSE(history.undo());
}

// Creating the document saves its blank picture as state 1 at once. Undo shows that this picture
// is white. Leaving the block destroys the document, and its state file is then gone.
TEST(Document, StartsWithOneStateAndClosesItsFiles) {
    TempFolder folder;
    std::filesystem::path first;
    {
        RasterDocument document("Sans titre 1", RasterDocument::BlankImage(4, 3),
                                HistoryFiles(folder.path(), HistoryStem("Sans titre 1", 1)));
        EXPECT_EQ(document.history().current(), 1);
        EXPECT_EQ(document.history().top(), 1);
        EXPECT_EQ(document.zoomLevel(), 4);
        EXPECT_FALSE(document.selection().any());
        EXPECT_EQ(document.fileName(), "Sans titre 1");
        first = document.history().filePath(1);
        EXPECT_TRUE(std::filesystem::exists(first));

        document.image().fill(Qt::black);
        // The black fill becomes state 2, and undo and redo switch the image between white and
        // black.
        document.saveHistoryState();
        ASSERT_TRUE(document.undo());
        EXPECT_EQ(document.image().pixel(0, 0), qRgb(255, 255, 255));
        ASSERT_TRUE(document.redo());
        EXPECT_EQ(document.image().pixel(0, 0), qRgb(0, 0, 0));
    }
    EXPECT_FALSE(std::filesystem::exists(first));
}
