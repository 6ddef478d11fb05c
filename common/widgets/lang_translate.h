#pragma once
// The translation passes over windows, frames, action lists and menus.
//
// A control whose caption is translated has an objectName starting with
// "tsxc", one whose hint (tool tip) is translated starts with "tsxh"; both carry
// the number of their table entry in the dynamic property "tag" (0 when the
// property is absent). Actions carry "tag" as well; the first letter of their
// objectName says what is replaced (see LangTranslateActions).

#include "common/lang/lang_table.h"

#include <QList>
#include <QString>
#include <string_view>
#include <vector>

class QAction;
class QMenuBar;
class QObject;
class QWidget;

namespace common {

// A table text (Windows-1252) as a widget text.
QString LangQString(std::string_view cp1252);

// The "tag" property of a control or action; 0 when it has none.
int LangTag(const QObject* object);

// Translates every widget under `owner`, in the order findChildren() gives:
// "tsxc" names get the entry as caption (labels, buttons, check and radio
// boxes, tool buttons, group boxes, tab pages; line 0 of a memo), "tsxh" names
// get it as tool tip, whatever their class. An empty entry leaves the control
// as it is. A failing lookup ends the pass silently: the controls not yet
// visited keep their texts.
void LangTranslateForm(const LangStrings& strings, QWidget* owner);

// Translates the actions of one list by the first letter of their name: "x" or
// "y" nothing, "c" the caption, "h" the hint, anything else both. Texts are
// replaced even by an empty entry. A failing lookup raises LangLookupError
// after the actions before it were translated.
void LangTranslateActions(const LangStrings& strings, const QList<QAction*>& actions);

// Every top-level item of the menu bar whose name begins with "d" takes its
// entry as caption; other items (the window menu) keep theirs. The name and tag
// are read from the item's action, or from its menu when the action has none.
void LangTranslateMenuBar(const LangStrings& strings, QMenuBar* menuBar);

// A main window's full pass: each action list in order, then the menu bar
// (when given), then the window's controls. Lookup failures in the action
// lists and the menu bar are raised to the caller's guard.
void LangApply(const LangStrings& strings, const std::vector<QList<QAction*>>& actionLists, QMenuBar* menuBar,
               QWidget* window);

} // namespace common
