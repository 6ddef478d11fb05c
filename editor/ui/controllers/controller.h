#pragma once
// The base of the feature controllers: each owns the handlers of its actions
// and reaches the window through the EditorContext. An action stays hidden
// until a controller handles it, so that nothing visible does nothing.

#include "editor/ui/editor_context.h"

#include <QObject>

#include <functional>

namespace editor {

class Controller : public QObject {
    Q_OBJECT
public:
    explicit Controller(EditorContext& context);

protected:
    EditorContext& context() const { return context_; }
    QAction* action(ActionId id) const { return context_.action(id); }

    // Runs `handler` when the action is triggered (a menu twin runs its
    // toolbar action's handler) and shows the action and its twin.
    void handle(ActionId id, std::function<void()> handler);
    // The same for a checkable action (tool or toggle): `handler` gets the new state.
    void handleToggle(ActionId id, std::function<void(bool checked)> handler);

    // Runs `work` under a guard: a failure inside stops it where it is and
    // leaves the window usable.
    static void guarded(const std::function<void()>& work);

private:
    // The action whose signals carry the handler: the toolbar one of a twin pair.
    QAction* primary(ActionId id) const;
    void show(ActionId id) const;

    EditorContext& context_;
};

} // namespace editor
