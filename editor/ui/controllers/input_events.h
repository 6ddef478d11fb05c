#pragma once
// The mouse and keyboard as the drawing window's tools see them: the key
// of an event and the modifier states (5 while Shift or Caps Lock, Ctrl, Alt
// is held, else 1).

#include "editor/core/input/modifiers.h"
#include "editor/core/input/point_tools.h"

#include <QKeyEvent>

namespace editor {

InputKey InputKeyOf(int qtKey);

// The modifier states of a mouse or wheel event with these keyboard
// modifiers; Caps Lock counts while its key is held.
Modifiers ModifiersOf(Qt::KeyboardModifiers held, bool capsLockHeld);

// The same for a key event: the key that went down or up counts as held or
// released whatever the event's modifiers say (platforms differ on whether a
// modifier key's own press carries its flag).
Modifiers ModifiersOfKey(const QKeyEvent& event, bool pressed, bool capsLockHeld);

} // namespace editor
