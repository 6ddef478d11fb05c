#pragma once
// The editor's command set as data: every action with its object name, its
// language entry, its group (the number Restrict works on), the menu and
// toolbar it appears in, its key and, for tools, its tool code. The window
// builds its QActions from this table; nothing here knows of widgets.

#include <cstdint>
#include <optional>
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

// The part of the editor whose controller handles the action. The window shows
// only the actions of the features it has a controller for, so that nothing
// visible does nothing.
enum class Feature {
    Files,       // drawing files, the file panel, quitting
    Tools,       // drawing-window tools, selection and moving
    History,     // undo and redo
    Paths,       // path operations, point placement, transformations
    Layers,      // layer commands, alignment, proportional positioning
    Colour,      // zone colouring and palettes
    Export,      // image export and printing
    Semes,       // the semé library
    Texts,       // texts along paths and the text panel
    Background,  // background images
    Library,     // the drawing library page
    Preferences, // preferences and language
    Help,        // help pages and about
    View,        // toolbars, grid, side panel and pages shown or hidden
};

// What a tool needs on the current layer before its button may stay down.
enum class ToolNeed {
    None,
    OneTrace,        // at least one trace
    TwoTraces,       // at least two traces
    CuttableTrace,   // at least one trace that can be cut
    BackgroundShown, // a background image, shown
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
    Feature feature = Feature::Files;
    // Toggles: whether the shown state is on at start-up (the toolbars and
    // the side panel are shown, the grid and the other pages hidden).
    bool startsOn = false;
    ToolNeed need = ToolNeed::None; // tools only
};

// Every action, in ActionId order (ActionTable()[i].id == ActionId(i)).
std::span<const ActionSpec> ActionTable();
const ActionSpec& Spec(ActionId id);
// The action of an object name (for reading names from outside, such as a
// saved layout); code that knows its action uses the enumerator.
std::optional<ActionId> ActionByName(std::string_view name);

// Language entry of a toggle's caption in the given state: `tag` when on,
// `offTag` when off (a toggle whose caption never changes has offTag 0). Any
// other action always shows `tag`. The window keeps the action's `tag`
// property on this entry so that translating again shows the right text.
int ToggleCaptionTag(const ActionSpec& spec, bool on);
// The caption entry shown at start-up (ToggleCaptionTag in the startsOn state).
int InitialCaptionTag(const ActionSpec& spec);

// A menu of the menu bar, in bar order, with its entries; ActionId::Count in
// `items` stands for a separator. `name` is the menu's object name, `tag` its
// language entry (0 for the window menu, which is not translated). Menus whose
// name begins with "d" are translated; the window menu's does not.
struct MenuSpec {
    std::string_view name;
    int tag = 0;
    std::vector<ActionId> items;
    // Index in `items` before which the recent-files submenu goes; -1 when none.
    int recentFilesAt = -1;
    // The window menu: its entries (cascade, tile ...) are the window's own.
    bool windowMenu = false;
};

// The recent-files submenu "Derniers fichiers ouverts".
inline constexpr std::string_view kRecentFilesMenuName = "dDerniersFichiers";
inline constexpr int kRecentFilesMenuTag = 4;

const std::vector<MenuSpec>& MenuTable();

} // namespace editor
