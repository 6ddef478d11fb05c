#pragma once
// The pictures of the toolbar buttons, drawn by the program.

#include "search/ui/shell/toolbar_commands.h"

#include <QIcon>

namespace search::ui {

QIcon ToolbarIcon(Command command);

} // namespace search::ui
