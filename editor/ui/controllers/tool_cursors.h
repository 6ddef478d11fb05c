#pragma once
// The cursor shown over a drawing for each tool number, effective tools
// included (hover variants, the move while Space is held).

#include <Qt>

class QWidget;

namespace editor {

Qt::CursorShape ToolCursor(int toolCode);
// Shows the tool's cursor over `picture` (left alone when it shows already).
void ShowToolCursor(QWidget& picture, int toolCode);

} // namespace editor
