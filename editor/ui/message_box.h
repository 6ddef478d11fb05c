#pragma once
// The editor's message boxes: information and Yes/No questions, their texts
// from the interface strings, the program's name as their title.

#include <QString>

#include <string>

class QWidget;

namespace editor {

class EditorContext;

// Shows `text` (UTF-8) with an OK button.
void Inform(const EditorContext& context, const std::string& text);
// Asks `text` (UTF-8) with Yes and No; true for Yes.
bool AskYesNo(const EditorContext& context, const std::string& text);

} // namespace editor
