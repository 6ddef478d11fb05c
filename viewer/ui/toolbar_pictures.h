#pragma once
// The pictures of the eight toolbar buttons, drawn in code. Buttons 1, 2, 5,
// 6 and 7 have two sets: one bearing French initials, shown while French is
// the language, one bearing English initials for every other language.

#include <QIcon>

namespace viewer {

enum class ToolbarCommand { Open, Close, Next, Previous, Save, Print, Parameters, Quit };

QIcon ToolbarPicture(ToolbarCommand command, bool french);

} // namespace viewer
