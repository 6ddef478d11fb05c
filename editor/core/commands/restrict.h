#pragma once
// Which actions are enabled: the main window puts its actions into a
// restricted state while a side page (file panel, printing, preferences,
// about, semé editing, zone colouring) is open, and back when it closes.

#include "editor/core/commands/action_table.h"

#include <array>
#include <span>
#include <vector>

namespace editor {

// The two layer options of the layers panel: operate on all layers, or on the
// current layer's associated layers.
struct LayerOptions {
    bool allLayers = false;
    bool associatedLayers = false;
    bool Any() const { return allLayers || associatedLayers; }
};

struct RestrictState {
    std::array<bool, kActionCount> enabled{};
    // The recent-files submenu and the window menu follow the `enabled` argument.
    bool menusEnabled = false;
    // The parametric transformation fields (controls of the transformations page).
    bool parametricFieldsEnabled = false;
    // Tool buttons the window must release (and whose tool it ends).
    std::vector<ActionId> release;

    bool Enabled(ActionId id) const { return enabled[static_cast<std::size_t>(id)]; }
};

// Whether the group rule enables an action of `group` under Restrict(…, g):
// g < 3 enables exactly group g, g >= 3 enables the groups g to 9.
bool GroupRuleEnables(int g, int group);

// The commands that edit one layer: disabled again while a layer option is on.
std::span<const ActionId> SingleLayerActions();

// Restrict(enabled, g): every action takes `enabled`, the group rule enables
// its groups on top, the single-layer commands are disabled again when
// `enabled` holds and a layer option is on (and the point-selection and move
// buttons released), and "Quitter" always stays enabled.
RestrictState Restrict(bool enabled, int g, LayerOptions options);

} // namespace editor
