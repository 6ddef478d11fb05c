/*
 * Installs on a widget an event filter that swallows Return and Enter key presses and runs a
 * stored callback instead; every other event passes on.
 */
#include "common/widgets/enter_key.h"

#include <QEvent>
#include <QKeyEvent>

namespace common {
namespace {

class EnterKeyFilter : public QObject {
public:
    // Parented to the field, so the filter and its callback are deleted along with it.
    EnterKeyFilter(QWidget* field, std::function<void()> action)
        : QObject(field), action_(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                action_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

} // namespace

void RunOnEnterKey(QWidget* field, std::function<void()> action) {
    field->installEventFilter(new EnterKeyFilter(field, std::move(action)));
}

} // namespace common
