/*
 * Tests the three rules Restrict applies in turn: `enabled` combined with the group rule,
 * single-layer commands turned off again under a layer option, and Quitter forced on. EnabledSet
 * turns a state into the set of enabled ids so whole outcomes can be compared at once.
 * InSingleLayerList looks an id up in SingleLayerActions.
 */
#include "editor/core/commands/restrict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace editor {
namespace {

using enum ActionId;

std::set<ActionId> EnabledSet(const RestrictState& state) {
    std::set<ActionId> on;
    for (const ActionSpec& spec : ActionTable()) {
        if (state.Enabled(spec.id)) {
            on.insert(spec.id);
        }
    }
    return on;
}

bool InSingleLayerList(ActionId id) {
    const auto list = SingleLayerActions();
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Restricting for the file panel with g = 1 must leave exactly the two unENRG actions and Quitter
// enabled, and keep the menus off.
TEST(Restrict, FilePanelLeavesOnlyItsActionsAndQuit) {
    const std::set<ActionId> expected{unENRG01, unENRG02, unFH20_qu};
    EXPECT_EQ(EnabledSet(Restrict(false, 1, {})), expected);
    EXPECT_FALSE(Restrict(false, 1, {}).menusEnabled);
}

// For g below 3 the rule enables one group only; since every action must match group == 0, Quitter
// has to be in group 0 as well.
TEST(Restrict, DisabledGroupZeroLeavesOnlyGroupZero) {
    const RestrictState state = Restrict(false, 0, {});
    for (const ActionSpec& spec : ActionTable()) {
        EXPECT_EQ(state.Enabled(spec.id), spec.group == 0) << spec.name;
    }
}

TEST(Restrict, EnabledGroupZeroEnablesEverything) {
    const RestrictState state = Restrict(true, 0, {});
    EXPECT_EQ(EnabledSet(state).size(), static_cast<std::size_t>(kActionCount));
    EXPECT_TRUE(state.menusEnabled);
    EXPECT_TRUE(state.parametricFieldsEnabled);
    EXPECT_TRUE(state.release.empty());
}

// For g ≥ 3 the groups g to 9 come on. So g = 3 reaches unCQ06 but g = 4 does not, and g = 11
// enables nothing through the rule because no group lies between 11 and 9.
TEST(Restrict, FromThreeUpAGroupAndTheHigherOnesBelowTen) {
    struct Case {
        int g;
        ActionId id;
        bool on;
    };
    const Case cases[] = {
        {3, unIE10_zn, false}, {3, unCQ06, true},    {3, unCOL29, true},    {3, unMO10, true},
        {3, unTR15, true},     {3, ynDAHO, false},   {3, unFH01_nw, false}, {4, unCQ06, false},
        {4, unMO01, true},     {4, unTF05_re, true}, {4, unTR15, true},     {5, unMO21, false},
        {5, unTR15, true},     {5, unDSVEm, false},  {11, ynDAHO, false},   {11, unFH01_nw, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Restrict(false, c.g, {}).Enabled(c.id), c.on) << "g " << c.g << " " << Spec(c.id).name;
    }
    EXPECT_TRUE(GroupRuleEnables(3, 9));
    EXPECT_FALSE(GroupRuleEnables(3, 10));
    EXPECT_FALSE(GroupRuleEnables(4, 3));
    EXPECT_FALSE(GroupRuleEnables(2, 3));
}

// Either option alone triggers the disabling. With enabled true and g = 0, every action stays on
// except exactly the single-layer list, and the four point-selection and move buttons are
// released.
TEST(Restrict, ALayerOptionDisablesTheSingleLayerCommands) {
    for (LayerOptions options : {LayerOptions{true, false}, LayerOptions{false, true}}) {
        const RestrictState state = Restrict(true, 0, options);
        for (const ActionSpec& spec : ActionTable()) {
            EXPECT_EQ(state.Enabled(spec.id), !InSingleLayerList(spec.id)) << spec.name;
        }
        EXPECT_FALSE(state.parametricFieldsEnabled);
        const std::set<ActionId> released(state.release.begin(), state.release.end());
        EXPECT_EQ(released, (std::set<ActionId>{unDE01_se, unDE01M_se, unED06_db, unED06M_db}));
    }
    // Moving the drawing and the commands over many layers stay available.
    const RestrictState state = Restrict(true, 0, {true, false});
    for (ActionId id : {unED06_db, unCQ01, unCQ02, unDABS, unTR15, unTF05_re, unFH06_te}) {
        EXPECT_TRUE(state.Enabled(id)) << Spec(id).name;
    }
    for (ActionId id : {unCR01, unDE02M_se, unED05_cl, unCQ05, unTF09_tr, unTR03_Ts, unAF11, unTX01_ti}) {
        EXPECT_FALSE(state.Enabled(id)) << Spec(id).name;
    }
}

// Layer options only act when `enabled` is true, so a restricted state keeps group-3 actions such
// as unCQ06 on and releases nothing.
TEST(Restrict, LayerOptionsDoNothingWhileRestricted) {
    const RestrictState state = Restrict(false, 3, {true, true});
    EXPECT_TRUE(state.Enabled(unCQ06));
    EXPECT_TRUE(state.release.empty());
}

// Restrict sets Quitter after every other rule, so it survives any g (including values matching no
// group) and either layer option.
TEST(Restrict, QuitAlwaysStaysEnabled) {
    for (bool enabled : {false, true}) {
        for (int g : {0, 1, 2, 3, 4, 5, 11, 21, 99}) {
            for (LayerOptions options : {LayerOptions{}, LayerOptions{true, false}}) {
                EXPECT_TRUE(Restrict(enabled, g, options).Enabled(unFH20_qu)) << enabled << " " << g;
            }
        }
    }
}

// The list may not repeat an entry and must cover every tool except moving the drawing and its
// menu twin.
TEST(Restrict, SingleLayerListHoldsEachCommandOnce) {
    const auto list = SingleLayerActions();
    const std::set<ActionId> unique(list.begin(), list.end());
    EXPECT_EQ(unique.size(), list.size());
    EXPECT_FALSE(unique.contains(unED06_db));
    EXPECT_FALSE(unique.contains(unFH20_qu));
    // Every tool except moving the drawing edits one layer.
    for (const ActionSpec& spec : ActionTable()) {
        if (spec.kind == ActionKind::Tool && spec.id != unED06_db && spec.id != unED06M_db) {
            EXPECT_TRUE(unique.contains(spec.id)) << spec.name;
        }
    }
}

} // namespace
} // namespace editor
