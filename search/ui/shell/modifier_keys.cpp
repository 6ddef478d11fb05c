/*
 * Updates the Ctrl and Shift flags from the key press and release events of any watched widget. It
 * never consumes an event: the base filter's result is returned, so every key still reaches its
 * target.
 */
#include "search/ui/shell/modifier_keys.h"

#include <QKeyEvent>

namespace search::ui {

bool ModifierKeys::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool pressed = event->type() == QEvent::KeyPress;
        if (key->key() == Qt::Key_Control) {
            control_ = pressed;
        } else if (key->key() == Qt::Key_Shift) {
            shift_ = pressed;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace search::ui
