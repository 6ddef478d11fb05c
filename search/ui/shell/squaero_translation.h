#pragma once
// S_QUAERO translates its window by rules of its own:
//  - actions by the first letter of their name: "c" caption, "h" hint, "x"
//    or "y" untouched, any other letter both;
//  - controls named "wc…" take their entry as caption (labels, buttons,
//    check boxes, tab sheets, panels), controls named "wh…" as hint (edits,
//    buttons, check boxes, combo boxes);
//  - the assistant's criterion labels (dynamic property "criterion" true)
//    get " ... " after their entry.
// The entry is the number in the control's or action's "tag" property. An
// entry the strings lack ends the pass silently.

#include "common/lang/lang_table.h"

#include <QList>

#include <string>
#include <string_view>

class QAction;
class QWidget;

namespace search::ui {

enum class ControlKind { Label, Button, CheckBox, TabSheet, Panel, Edit, ComboBox, Other };
enum class TranslationTarget { None, Caption, Hint };

// What the pass changes on a control of this name and kind.
TranslationTarget ControlTarget(std::string_view objectName, ControlKind kind);

// A criterion label's caption: the entry followed by " ... ".
std::string CriterionCaption(const std::string& entry);

// The kind of a widget as the rules above name it.
ControlKind KindOf(const QWidget* control);

// The whole pass over the actions, then the controls under `window` in
// creation order.
void TranslateSquaero(const common::LangStrings& strings, const QList<QAction*>& actions, QWidget* window);

} // namespace search::ui
