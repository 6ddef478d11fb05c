#pragma once
// Copy prevention of the register pages: after a navigation the text of the
// clipboard is replaced by "Copie non autorisée.", on a key release its text
// or picture by a fixed picture, and on the Print Screen timer the clipboard
// by that picture when the key has been pressed.
//
// The guard acts only while a window of this program is the active window:
// replacing the clipboard of someone working in another program would
// destroy what they copied there.

#include <QImage>
#include <QObject>
#include <QTimer>

class QWidget;

#include <functional>

namespace registers {

inline constexpr int kPrintScreenIntervalMs = 1000;

// The text put in the clipboard after a navigation.
QString CopyRefusedText();
// The fixed 24-bit picture put in the clipboard.
QImage CopyRefusedPicture();

class ClipboardGuard : public QObject {
    Q_OBJECT
public:
    explicit ClipboardGuard(QObject* parent = nullptr);

    // How the Print Screen key is read: the platform's key state by
    // default; tests give their own.
    void setPrintScreenKey(std::function<bool()> keyDown) { printScreenKey_ = std::move(keyDown); }

    // The three moments the guard acts on.
    void afterNavigation();
    void afterKeyRelease();
    void printScreenTick();

    // The Print Screen timer (stopped while the window is hidden).
    void startTimer();
    void stopTimer();
    bool timerRunning() const { return timer_.isActive(); }

    // Once armed, the timer runs while `window` is shown and stops while it
    // is hidden. armTimer() is the end of the start-up: it starts the timer
    // at once and from then on restarts it each time the window is shown.
    void followWindow(QWidget* window);
    void armTimer();

    // Key releases anywhere in this program's windows run the guard.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Whether one of this program's windows is the active window.
    static bool ProgramActive();

private:
    QTimer timer_;
    std::function<bool()> printScreenKey_;
    bool timerArmed_ = false;
};

} // namespace registers
