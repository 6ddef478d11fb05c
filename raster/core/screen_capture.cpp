/*
 * Names the numbered capture files and runs the capture timer's state machine. Start leaves idle
 * for watching, a tick that sees the key arms it, and the next tick takes the picture, writes it
 * as BMP and goes back to idle. Automatic recording writes under the running number and advances
 * it. Otherwise one fixed file is written and offered to the caller as a document.
 */
#include "raster/core/screen_capture.h"

#include "raster/core/tile_cutting.h"

#include "common/image/image_save.h"

namespace raster {

int CaptureStartNumber(const std::string& text) {
    return TileStartNumber(text);
}

std::filesystem::path NumberedCapturePath(const CaptureSettings& settings, int number) {
    std::string name = settings.baseName;
    // A run of three separators shrinks to one, since each match loses one character until none is
    // left.
    for (const char* doubled : {"\\\\", "//"}) {
        std::size_t at;
        while ((at = name.find(doubled)) != std::string::npos) {
            name.erase(at, 1);
        }
    }
    return settings.folder / (name + TileNumberText(number, settings.numberWidth) + ".bmp");
}

void ScreenCapture::start() {
    if (state_ == State::Idle) {
        state_ = State::Watching;
    }
}

ScreenCapture::TickResult ScreenCapture::tick(const CaptureSettings& settings, bool keySeen,
                                              const std::function<QImage()>& takePicture) {
    TickResult result;
    if (state_ == State::Idle) {
        return result;
    }
    if (state_ == State::Armed) {
        const QImage picture = takePicture ? takePicture() : QImage();
        if (!picture.isNull()) {
            result.captured = true;
            result.picture = picture.convertToFormat(QImage::Format_RGB888);
            if (settings.autoRecord) {
                result.path = NumberedCapturePath(settings, number_);
                ++number_;
            } else {
                result.path = settings.imagesFolder / "capture.bmp";
            }
            result.written = common::SaveImage(result.path, result.picture, common::ImageFormat::Bmp, 100);
            result.openAsDocument = result.written && !settings.autoRecord;
            // One capture per start, written or not.
            state_ = State::Idle;
            return result;
        }
    }
    // A null picture while armed also lands here, so the machine stays armed only while the key is
    // still seen.
    state_ = keySeen ? State::Armed : State::Watching;
    return result;
}

} // namespace raster
