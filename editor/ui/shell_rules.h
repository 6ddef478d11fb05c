#pragma once
// The rules the shell applies to its actions and its zoom field, each behind
// one small function: the window calls these and nothing else.

#include "editor/core/commands/action_table.h"

#include <QString>

#include <vector>

namespace editor {

// The enabled state of every action (indexed by ActionId) in the restricted
// state (enabled, g): all take `enabled`; then an action is enabled when
// g < 3 and its group is g, or g >= 3 and g <= its group < 10; "Quitter"
// stays enabled.
std::vector<bool> RestrictedStates(bool enabled, int g);

// The zoom field's range.
inline constexpr int kZoomMin = 20;
inline constexpr int kZoomMax = 500;

// The zoom percentage a field text stands for: an empty or "0" text is 1,
// anything above 500 is 500.
int ZoomFromText(const QString& text);

// The tens (step 10, floor 10) or hundreds (step 100, floor 100) spin button
// from the field's text: the next or previous multiple of the step, one step
// when already on one; an empty text gives 20 (tens) or 100 (hundreds).
int ZoomStep(const QString& text, int step, bool up);

} // namespace editor
