/*
 * Overwrites the system clipboard at three moments so that register content copied from this
 * program does not stay there. After a page navigation, clipboard text becomes the refusal
 * sentence. After a key release, clipboard text or a picture becomes the refusal picture. On each
 * tick of a one-second timer, the clipboard becomes that picture while the Print Screen key reads
 * as down. Each of the three handlers first checks ProgramActive, so nothing happens while another
 * program has focus; the timer is started and stopped by the followed window's show and hide
 * events, but a show restarts it only after armTimer has run.
 */
#include "registers/ui/clipboard_guard.h"

#include "common/widgets/print_screen_key.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFont>
#include <QMimeData>
#include <QPainter>
#include <QWidget>

namespace registers {
namespace {

// Starts the guard's timer when its window is shown (once armed) and stops it
// when the window is hidden. A filter of its own on the window, owned by the
// guard (a deleted filter leaves the window's list): the guard itself already
// watches the whole program for key releases.
class WindowVisibilityFilter : public QObject {
public:
    WindowVisibilityFilter(QObject* guard, std::function<void(bool shown)> changed)
        : QObject(guard), changed_(std::move(changed)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            changed_(event->type() == QEvent::Show);
        }
        // The base result is returned, so the window still receives its Show and Hide events: the
        // filter only observes them.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool shown)> changed_;
};

} // namespace

QString CopyRefusedText() {
    return QStringLiteral("Copie non autorisée.");
}

QImage CopyRefusedPicture() {
    // A 240 x 40 white picture with the refusal text centred in black, made anew on each call;
    // Format_RGB888 is what gives the 24-bit picture.
    QImage picture(240, 40, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, CopyRefusedText());
    return picture;
}

ClipboardGuard::ClipboardGuard(QObject* parent)
    : QObject(parent), printScreenKey_(common::PrintScreenKeyDown) {
    // The timer is only configured here; it runs after startTimer, after armTimer, or after a Show
    // of a followed window once the guard is armed.
    timer_.setInterval(kPrintScreenIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &ClipboardGuard::printScreenTick);
}

// Both tests must pass: the application state must be active and QApplication must name an active
// window.
bool ClipboardGuard::ProgramActive() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive &&
           QApplication::activeWindow() != nullptr;
}

void ClipboardGuard::afterNavigation() {
    if (!ProgramActive()) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    // Only text is replaced here; a clipboard holding only a picture is left as it is after a
    // navigation.
    if (data != nullptr && data->hasText()) {
        clipboard->setText(CopyRefusedText());
    }
}

void ClipboardGuard::afterKeyRelease() {
    if (!ProgramActive()) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    // Text or a picture is replaced by the picture, so text copied with a key combination does not
    // survive as text.
    if (data != nullptr && (data->hasText() || data->hasImage())) {
        clipboard->setImage(CopyRefusedPicture());
    }
}

void ClipboardGuard::printScreenTick() {
    // The emptiness test on printScreenKey_ means an empty function given to setPrintScreenKey
    // turns the tick into a no-op.
    if (ProgramActive() && printScreenKey_ && printScreenKey_()) {
        QGuiApplication::clipboard()->setImage(CopyRefusedPicture());
    }
}

void ClipboardGuard::startTimer() {
    timer_.start();
}

void ClipboardGuard::stopTimer() {
    timer_.stop();
}

void ClipboardGuard::followWindow(QWidget* window) {
    // Each call installs one more filter on that window; a Hide always stops the timer, while a
    // Show restarts it only when timerArmed_ is set, so windows shown before armTimer leave the
    // timer stopped.
    window->installEventFilter(new WindowVisibilityFilter(this, [this](bool shown) {
        if (!shown) {
            stopTimer();
        } else if (timerArmed_) {
            startTimer();
        }
    }));
}

void ClipboardGuard::armTimer() {
    // The flag is set before the start so that later Show events restart the timer; nothing in the
    // guard clears it again.
    timerArmed_ = true;
    startTimer();
}

bool ClipboardGuard::eventFilter(QObject* watched, QEvent* event) {
    // The guard is installed on the whole application and so sees events sent to every object;
    // only key releases whose receiver is a widget run afterKeyRelease.
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        afterKeyRelease();
    }
    // The event is never consumed; it goes on to its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace registers
