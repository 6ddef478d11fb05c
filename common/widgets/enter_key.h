#pragma once
// Return and Enter that run a command from a field instead of reaching it
// (where a text memo would start a new line).

#include <QWidget>

#include <functional>

namespace common {

// From now on, Return and Enter pressed in `field` run `action` and go no
// further. The filter doing it belongs to the field.
void RunOnEnterKey(QWidget* field, std::function<void()> action);

} // namespace common
