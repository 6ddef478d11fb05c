/*
 * Base for feature controllers: actions are wired to handlers that run under guarded, which stops
 * a handler at its first std::exception. A handled action and its twin become visible. A handler
 * is connected to the toolbar member of a twin pair when the given action has no toolbar place.
 */
#include "editor/ui/controllers/controller.h"

#include <QAction>

#include <exception>

namespace editor {

Controller::Controller(EditorContext& context) : QObject(&context), context_(context) {}

QAction* Controller::primary(ActionId id) const {
    const ActionSpec& spec = Spec(id);
    // Example: a menu action with no toolbar place whose twin sits on a toolbar gets its handler
    // connected to that twin.
    if (spec.twin != ActionId::Count && spec.toolbar == ToolbarPlace::None &&
        Spec(spec.twin).toolbar != ToolbarPlace::None) {
        return action(spec.twin);
    }
    return action(id);
}

void Controller::show(ActionId id) const {
    action(id)->setVisible(true);
    if (const ActionId twin = Spec(id).twin; twin != ActionId::Count) {
        action(twin)->setVisible(true);
    }
}

void Controller::handle(ActionId id, std::function<void()> handler) {
    connect(primary(id), &QAction::triggered, this, [handler = std::move(handler)] { guarded(handler); });
    show(id);
}

void Controller::handleToggle(ActionId id, std::function<void(bool)> handler) {
    connect(primary(id), &QAction::toggled, this,
            [handler = std::move(handler)](bool checked) { guarded([&] { handler(checked); }); });
    show(id);
}

void Controller::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception&) {
        // The command stops where it failed; the window stays as it is.
    }
}

} // namespace editor
