#pragma once
// The editor's command set as data: every action with its object name, its
// language entry, its group (the number Restrict works on), the menu and
// toolbar it appears in, its key and, for tools, its tool code. The window
// builds its QActions from this table; nothing here knows of widgets.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace editor {

// One enumerator per action, spelt exactly as the action's object name, so
// that code reads ActionId::unFH01_nw where the window holds "unFH01_nw".
enum class ActionId : int {
// The enumerators are listed in action_ids.inc, one EDITOR_ACTION(name) per line.
#define EDITOR_ACTION(name) name,
#include "editor/core/commands/action_ids.inc"
#undef EDITOR_ACTION
    Count
};

inline constexpr int kActionCount = static_cast<int>(ActionId::Count);

enum class ActionKind {
    Command, // runs once when triggered
    Tool,    // a toggle button choosing a tool code in the drawing window
    Toggle,  // a checkable command whose caption follows its state
};

// Where the action's button sits (a menu entry is given by MenuSpec).
enum class ToolbarPlace {
    None,
    Main,      // toolBP
    Secondary, // toolBB
    Commands,  // toolBC
};

struct ActionSpec {
    ActionId id;
    std::string_view name; // objectName
    int tag = 0;           // language entry of the caption and hint
    int group = 0;         // the help-context group Restrict works on
    ActionKind kind = ActionKind::Command;
    ToolbarPlace toolbar = ToolbarPlace::None;
    std::string_view shortcut; // QKeySequence text, empty when none
    int toolCode = 0;          // tools: the cursor number set in the drawing window
    // A menu twin (name ending in M or m) and its toolbar action point at each
    // other; Count when the action has no twin.
    ActionId twin = ActionId::Count;
    // Tag of the caption shown when a Toggle is off (the on caption is `tag`); 0 when none.
    int offTag = 0;
};

// Every action, in ActionId order (ActionTable()[i].id == ActionId(i)).
std::span<const ActionSpec> ActionTable();
const ActionSpec& Spec(ActionId id);

// A menu of the menu bar, in bar order, with its entries; ActionId::Count in
// `items` stands for a separator. `name` is the menu's object name, `tag` its
// language entry (0 for the window menu, which is not translated).
struct MenuSpec {
    std::string_view name;
    int tag = 0;
    std::vector<ActionId> items;
};
const std::vector<MenuSpec>& MenuTable();

} // namespace editor
