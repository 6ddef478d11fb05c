/*
 * Builds the labels and line edits of the side panels. Each one gets an object name, and labels
 * also get an integer "tag" property. MakeEdit sets no tag and caps the field's width at 80
 * pixels.
 */
#include "viewer/ui/panel_widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace viewer {

void SetNameAndTag(QWidget* control, const char* name, int tag) {
    control->setObjectName(QString::fromLatin1(name));
    control->setProperty("tag", tag);
}

QLabel* MakeLabel(QWidget* parent, const char* name, int tag, const QString& text) {
    auto* label = new QLabel(text, parent);
    SetNameAndTag(label, name, tag);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, bool readOnly) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(readOnly);
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace viewer
