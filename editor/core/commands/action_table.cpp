/*
 * Holds the action rows as a constant array indexed by ActionId, and the menu bar as a
 * function-local static built on first use. ActionTable and Spec serve the rows; MenuTable serves
 * the menus with their entries in order.
 */
#include "editor/core/commands/action_table.h"

#include <array>

namespace editor {

namespace {

using enum ActionId;

// Provisional: the first file, edit and tool actions.
constexpr std::array<ActionSpec, kActionCount> kTable{{
    {unFH01_nw, "unFH01_nw", 21, 0, ActionKind::Command, ToolbarPlace::Main, "Ctrl+N"},
    {unFH02_ou, "unFH02_ou", 22, 0, ActionKind::Command, ToolbarPlace::Main, "Ctrl+O"},
    {unFH04_fe, "unFH04_fe", 23, 0, ActionKind::Command, ToolbarPlace::Main, ""},
    {unFH06_te, "unFH06_te", 24, 0, ActionKind::Command, ToolbarPlace::Main, "Ctrl+S"},
    {unFH07_te, "unFH07_te", 25, 0, ActionKind::Command, ToolbarPlace::Main, ""},
    {unFH20_qu, "unFH20_qu", 29, 0, ActionKind::Command, ToolbarPlace::Main, ""},
    {unED01_an, "unED01_an", 37, 0, ActionKind::Command, ToolbarPlace::Secondary, ""},
    {unED02_re, "unED02_re", 38, 0, ActionKind::Command, ToolbarPlace::Secondary, ""},
    {unCR01, "unCR01", 0, 0, ActionKind::Tool, ToolbarPlace::Main, "", 10, unCR01m},
    {unCR01m, "unCR01m", 0, 0, ActionKind::Tool, ToolbarPlace::None, "", 10, unCR01},
    {unAF01_pr, "unAF01_pr", 282, 0, ActionKind::Toggle, ToolbarPlace::None, "", 0, Count, 280},
    {unAF02_an, "unAF02_an", 283, 0, ActionKind::Toggle, ToolbarPlace::None, "", 0, Count, 281},
    {unAF09_pn, "unAF09_pn", 107, 0, ActionKind::Toggle, ToolbarPlace::Commands, "", 0, Count, 0},
}};

} // namespace

std::span<const ActionSpec> ActionTable() {
    return kTable;
}

// The enumerator's value is used directly as the row index. The row found is the right one only
// while rows stay in ActionId order, and id must be below Count.
const ActionSpec& Spec(ActionId id) {
    return kTable[static_cast<std::size_t>(id)];
}

const std::vector<MenuSpec>& MenuTable() {
    // Count inside an item list stands for a separator, as after the close and save entries of the
    // file menu. "x_FN" has tag 0 and no entries, and its name does not begin with "d", so it is
    // not translated.
    static const std::vector<MenuSpec> menus{
        {"dFichier", 1, {unFH01_nw, unFH02_ou, unFH04_fe, Count, unFH06_te, unFH07_te, Count, unFH20_qu}},
        {"dEdition", 2, {unED01_an, unED02_re}},
        {"dCreation", 5, {unCR01m}},
        {"dAffichage", 8, {unAF01_pr, unAF02_an, unAF09_pn}},
        {"x_FN", 0, {}},
    };
    return menus;
}

} // namespace editor
