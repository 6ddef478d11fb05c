#pragma once
// The cursor shown over a drawing for each tool number, effective tools
// included (hover variants, the move while Space is held).

#include <Qt>

namespace editor {

Qt::CursorShape ToolCursor(int toolCode);

} // namespace editor
