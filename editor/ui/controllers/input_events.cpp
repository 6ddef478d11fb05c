/*
 * Turns Qt key codes and modifier flags into the editor's own key values and Modifiers.
 * ModifiersOfKey first corrects a key event's flags for the modifier key itself, then goes through
 * ModifiersOf.
 */
#include "editor/ui/controllers/input_events.h"

namespace editor {

// Only the four arrows and Space have their own value; every other key, modifier keys included,
// maps to Other.
InputKey InputKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return InputKey::Left;
    case Qt::Key_Right:
        return InputKey::Right;
    case Qt::Key_Up:
        return InputKey::Up;
    case Qt::Key_Down:
        return InputKey::Down;
    case Qt::Key_Space:
        return InputKey::Space;
    default:
        return InputKey::Other;
    }
}

Modifiers ModifiersOf(Qt::KeyboardModifiers held, bool capsLockHeld) {
    // A held Caps Lock counts as Shift. Meta is not read.
    return Modifiers::fromKeys(held.testFlag(Qt::ShiftModifier) || capsLockHeld,
                               held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier));
}

Modifiers ModifiersOfKey(const QKeyEvent& event, bool pressed, bool capsLockHeld) {
    Qt::KeyboardModifiers held = event.modifiers();
    // For example, releasing Shift while the event still carries the Shift flag gives Shift off.
    const auto setFlag = [&held, pressed](Qt::KeyboardModifier flag) { held.setFlag(flag, pressed); };
    switch (event.key()) {
    case Qt::Key_Shift:
        setFlag(Qt::ShiftModifier);
        break;
    case Qt::Key_Control:
        setFlag(Qt::ControlModifier);
        break;
    case Qt::Key_Alt:
        setFlag(Qt::AltModifier);
        break;
    default:
        break;
    }
    return ModifiersOf(held, capsLockHeld);
}

} // namespace editor
