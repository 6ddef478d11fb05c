#pragma once
// Screen capture: the settings of the numbered capture files and the tick
// state machine (idle, watching, armed). The caller supplies, at each tick,
// whether the Print Screen key was seen and a way to take the screen picture,
// so the machine runs without a screen.

#include <QImage>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace raster {

constexpr int kCaptureIntervalMs = 1000;

struct CaptureSettings {
    std::filesystem::path folder;       // capture folder
    std::filesystem::path imagesFolder; // where "capture.bmp" goes
    std::string baseName;               // edNameFch
    int numberWidth = 4;                // W, 2..6
    bool autoRecord = false;            // ckEnrAutom
};

// The start number field: n, or 1 when the text is not a whole number.
int CaptureStartNumber(const std::string& text);

// The numbered file of capture number n: folder / (name with doubled
// separators made single) + the last W characters of the number + ".bmp".
std::filesystem::path NumberedCapturePath(const CaptureSettings& settings, int number);

class ScreenCapture {
public:
    enum class State { Idle, Watching, Armed };

    struct TickResult {
        bool captured = false;       // a picture was taken: the caller restores the window
        bool written = false;        // and written to `path`
        bool openAsDocument = false; // the caller opens `path` as a new document
        std::filesystem::path path;
        QImage picture;
    };

    State state() const { return state_; }
    bool running() const { return state_ != State::Idle; }
    int nextNumber() const { return number_; }
    void setNextNumber(int n) { number_ = n; }

    // "Capture d'écran" and "Interrompre la capture".
    void start();
    void interrupt() { state_ = State::Idle; }

    // One tick of the capture timer. `keySeen`: the Print Screen key is down
    // or was pressed since the previous tick. `takePicture`: the screen picture
    // (a null picture when none can be had).
    TickResult tick(const CaptureSettings& settings, bool keySeen,
                    const std::function<QImage()>& takePicture);

private:
    State state_ = State::Idle;
    int number_ = 1;
};

} // namespace raster
