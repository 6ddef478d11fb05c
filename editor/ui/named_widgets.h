#pragma once
// How the editor's windows and panels name their controls: the object name
// the translation pass reads (its prefix says what it translates) and the
// entry of the language table it takes, as the dynamic property "tag".

#include <QAction>
#include <QSizePolicy>
#include <QString>
#include <QToolButton>
#include <QVariant>

namespace editor {

// Names `widget` and gives it its entry (none when `tag` is 0).
template <typename W> W* Named(W* widget, const char* name, int tag = 0) {
    widget->setObjectName(QString::fromLatin1(name));
    if (tag != 0) {
        widget->setProperty("tag", tag);
    }
    return widget;
}

// A control whose name keeps no translation prefix but whose hint is its
// tag's entry: the translation pass sets it by code.
template <typename W> W* Hinted(W* widget, const char* name, int tag) {
    Named(widget, name, tag)->setProperty("hintFromTag", true);
    return widget;
}

// A text button running `action` that takes the width of its row.
inline QToolButton* ActionButton(QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace editor
