/*
 * Checks the file path of a numbered capture and the state machine of ScreenCapture. start() moves
 * it from Idle to Watching. A tick that sees the key moves it to Armed. The next tick without the
 * key grabs the screen, writes a BMP, and returns to Idle. A manual capture goes to
 * imagesFolder/capture.bmp and is to be opened as a document. Automatic recording writes numbered
 * files under folder and advances the next number.
 */
#include "raster/core/screen_capture.h"

#include "test_images.h"

#include "common/image/bitmap_load.h"

#include <gtest/gtest.h>

using namespace raster;
using namespace raster::testing;

namespace {

QImage Screen() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    return image;
}

} // namespace

// The number is zero-padded to numberWidth and keeps only its last numberWidth digits, so 123 at
// width 2 gives "23".
TEST(ScreenCapture, NumberedPaths) {
    CaptureSettings settings;
    settings.folder = "/captures";
    settings.baseName = "vue";
    settings.numberWidth = 4;
    EXPECT_EQ(NumberedCapturePath(settings, 7), std::filesystem::path("/captures/vue0007.bmp"));
    settings.numberWidth = 2;
    EXPECT_EQ(NumberedCapturePath(settings, 123), std::filesystem::path("/captures/vue23.bmp"));
    // Runs of backslashes and runs of slashes each shrink to one character in the path.
    settings.baseName = "a\\\\\\\\b//c";
    EXPECT_EQ(NumberedCapturePath(settings, 1).string(), "/captures/a\\b/c01.bmp");
    // A start number of "007" reads as 7, and an empty field gives 1.
    EXPECT_EQ(CaptureStartNumber("007"), 7);
    EXPECT_EQ(CaptureStartNumber(""), 1);
}

TEST(ScreenCapture, KeyArmsAndTheNextTickCaptures) {
    TempFolder folder;
    CaptureSettings settings;
    settings.imagesFolder = folder.path();
    ScreenCapture capture;
    int grabs = 0;
    const auto take = [&grabs] {
        ++grabs;
        return Screen();
    };
    // A tick while Idle never grabs, even when the key is seen.
    EXPECT_FALSE(capture.tick(settings, true, take).captured); // idle: nothing
    EXPECT_EQ(capture.state(), ScreenCapture::State::Idle);
    capture.start();
    EXPECT_FALSE(capture.tick(settings, false, take).captured);
    EXPECT_EQ(capture.state(), ScreenCapture::State::Watching);
    EXPECT_FALSE(capture.tick(settings, true, take).captured);
    EXPECT_EQ(capture.state(), ScreenCapture::State::Armed);
    // Arming does not grab; the grab waits for the tick that follows the key being released.
    EXPECT_EQ(grabs, 0);
    const ScreenCapture::TickResult result = capture.tick(settings, false, take);
    EXPECT_EQ(grabs, 1);
    ASSERT_TRUE(result.captured);
    EXPECT_TRUE(result.written);
    EXPECT_TRUE(result.openAsDocument);
    EXPECT_EQ(result.path, folder.path() / "capture.bmp");
    EXPECT_EQ(capture.state(), ScreenCapture::State::Idle);
    const QImage written = common::LoadImageFile(result.path).image;
    EXPECT_EQ(written.size(), QSize(3, 2));
    // The alpha byte is forced to 0xff, so only colour is compared with qRgb, whatever alpha the
    // loaded image holds.
    EXPECT_EQ(written.pixel(1, 1) | 0xff000000u, qRgb(10, 20, 30));
}

TEST(ScreenCapture, NoPictureDisarmsUnlessTheKeyIsStillSeen) {
    CaptureSettings settings;
    ScreenCapture capture;
    const auto none = [] { return QImage(); };
    capture.start();
    // When the grab returns a null image, a key still seen keeps the capture Armed. A released key
    // drops it back to Watching rather than Idle, so the capture stays running until interrupt().
    capture.tick(settings, true, none);
    EXPECT_FALSE(capture.tick(settings, true, none).captured);
    EXPECT_EQ(capture.state(), ScreenCapture::State::Armed);
    EXPECT_FALSE(capture.tick(settings, false, none).captured);
    EXPECT_EQ(capture.state(), ScreenCapture::State::Watching);
    capture.interrupt();
    EXPECT_FALSE(capture.running());
}

TEST(ScreenCapture, AutomaticRecordingNumbersTheFiles) {
    TempFolder folder;
    CaptureSettings settings;
    settings.folder = folder.path();
    settings.baseName = "vue";
    settings.autoRecord = true;
    ScreenCapture capture;
    // Each capture uses the current number and adds one, so 7 and 8 are written and 9 comes next.
    capture.setNextNumber(7);
    for (const char* expected : {"vue0007.bmp", "vue0008.bmp"}) {
        capture.start();
        capture.tick(settings, true, Screen);
        const auto result = capture.tick(settings, false, Screen);
        ASSERT_TRUE(result.written);
        EXPECT_FALSE(result.openAsDocument);
        EXPECT_EQ(result.path, folder.path() / expected);
        EXPECT_TRUE(std::filesystem::exists(result.path));
    }
    EXPECT_EQ(capture.nextNumber(), 9);
}

TEST(ScreenCapture, AFailedWriteStillEndsTheCapture) {
    CaptureSettings settings;
    settings.imagesFolder = "/nonexistent-folder/for/sure";
    ScreenCapture capture;
    capture.start();
    capture.tick(settings, true, Screen);
    // The write into a folder that cannot exist fails. The capture still reports captured, does
    // not open a document, and stops running.
    const auto result = capture.tick(settings, false, Screen);
    EXPECT_TRUE(result.captured);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.openAsDocument);
    EXPECT_FALSE(capture.running());
}
