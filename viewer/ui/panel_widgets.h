#pragma once
// Small builders for the panels' controls: the object name the translation
// pass reads, the table entry in the "tag" property, and the French text
// the window was designed with.

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace viewer {

// A control named `name` carrying table entry `tag`.
void SetNameAndTag(QWidget* control, const char* name, int tag);

QLabel* MakeLabel(QWidget* parent, const char* name, int tag, const QString& text);
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text = {}, bool readOnly = false);

} // namespace viewer
