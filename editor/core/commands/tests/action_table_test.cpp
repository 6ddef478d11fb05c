/*
 * Checks the action and menu tables against each other and against the editor's language table.
 * Every caption tag must have a French text, and each row must sit at its id with a unique name.
 * Twins must pair a toolbar action with a menu action that shares its tool data, shortcuts must be
 * unique, and toggle captions must flip between two tags. The menu bar must keep its order and
 * show each action at most once. The tests only read static tables, so they may run in any order.
 */
#include "editor/core/commands/action_table.h"

#include "common/lang/lang_resources.h"
#include "common/lang/lang_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace editor {
namespace {

using enum ActionId;

// A name marks a menu twin when it ends in 'm' (unCR01m) or holds "M_" (unDE01M_se); the twin
// tests require exactly one side of each pair to match.
bool IsMenuTwinName(std::string_view name) {
    return name.ends_with('m') || name.find("M_") != std::string_view::npos;
}

TEST(ActionTable, EveryCaptionEntryHasAFrenchText) {
    const common::LangTable table = common::LoadLangTable(common::LangTableId::Editor);
    common::EditorLang lang;
    common::LangBuild(table, 0, lang);
    // Out-of-range entries give an empty string, so a bad tag fails the emptiness checks below
    // instead of indexing past the vector.
    auto french = [&](int entry) -> std::string {
        return entry >= 0 && entry < static_cast<int>(lang.strings.size()) ? lang.strings[entry] : "";
    };
    for (const ActionSpec& spec : ActionTable()) {
        EXPECT_FALSE(french(spec.tag).empty()) << spec.name << " entry " << spec.tag;
        // An offTag of 0 is skipped, so only actions with a second caption get that caption
        // checked.
        if (spec.offTag != 0) {
            EXPECT_FALSE(french(spec.offTag).empty()) << spec.name << " off entry " << spec.offTag;
        }
    }
    for (const MenuSpec& menu : MenuTable()) {
        // The window menu has tag 0 and no translated title, so it is not looked up.
        if (!menu.windowMenu) {
            EXPECT_FALSE(french(menu.tag).empty()) << menu.name;
        }
    }
    EXPECT_EQ(french(kRecentFilesMenuTag), "Derniers fichiers ouverts");
    EXPECT_EQ(french(Spec(unFH20_qu).tag), "Quitter");
}

TEST(ActionTable, RowsFollowTheIdsAndNamesAreUnique) {
    std::set<std::string_view> names;
    // For each id i, the row Spec returns must carry id i, ActionByName must lead back to it, and
    // a bare prefix such as "unFH01" must not match unFH01_nw.
    for (int i = 0; i < kActionCount; ++i) {
        const ActionSpec& spec = Spec(static_cast<ActionId>(i));
        EXPECT_EQ(spec.id, static_cast<ActionId>(i));
        EXPECT_TRUE(names.insert(spec.name).second) << spec.name;
        EXPECT_EQ(ActionByName(spec.name), spec.id) << spec.name;
    }
    EXPECT_EQ(Spec(unFH01_nw).name, "unFH01_nw");
    EXPECT_EQ(Spec(cbSUPP).name, "cbSUPP");
    EXPECT_FALSE(ActionByName("unFH01").has_value());
}

TEST(ActionTable, TwinsPointBackAndShareTheirTool) {
    for (const ActionSpec& spec : ActionTable()) {
        // Count marks an action without a twin; such an action must not be a tool, since every
        // tool is reached through a menu twin.
        if (spec.twin == Count) {
            EXPECT_NE(spec.kind, ActionKind::Tool) << spec.name << ": a tool needs its menu twin";
            continue;
        }
        const ActionSpec& twin = Spec(spec.twin);
        EXPECT_EQ(twin.twin, spec.id) << spec.name;
        EXPECT_NE(IsMenuTwinName(spec.name), IsMenuTwinName(twin.name)) << spec.name << " / " << twin.name;
        EXPECT_EQ(twin.kind, spec.kind) << spec.name;
        EXPECT_EQ(twin.group, spec.group) << spec.name;
        EXPECT_EQ(twin.toolCode, spec.toolCode) << spec.name;
        EXPECT_EQ(twin.need, spec.need) << spec.name;
        EXPECT_EQ(twin.feature, spec.feature) << spec.name;
        // The menu side of a pair must have no toolbar place and no shortcut; the key belongs to
        // the toolbar action.
        if (IsMenuTwinName(spec.name)) {
            EXPECT_EQ(spec.toolbar, ToolbarPlace::None) << spec.name;
            EXPECT_TRUE(spec.shortcut.empty()) << spec.name << ": the key sits on the toolbar action";
        }
        // Tool pairs must also share the caption tag and carry a positive tool code.
        if (spec.kind == ActionKind::Tool) {
            EXPECT_GT(spec.toolCode, 0) << spec.name;
            EXPECT_EQ(twin.tag, spec.tag) << spec.name;
        }
    }
}

TEST(ActionTable, ToolCodesOfTheToolbar) {
    // The expected codes of the fifteen toolbar tools; a toolbar tool missing here stops the test
    // through ASSERT_TRUE before codes.at could throw.
    const std::map<ActionId, int> codes{
        {unCR01, 10},    {unCR02, 26},    {unCR03, 23},    {unCR04, 12},    {unCR05, 13},
        {unDE01_se, 14}, {unDE02_se, 15}, {unDE05_re, 18}, {unDE06_sc, 20}, {unDE07_de, 29},
        {unDE08_so, 32}, {unDE10_in, 35}, {unDE13_in, 38}, {unED06_db, 17}, {unED07_de, 16},
    };
    for (const ActionSpec& spec : ActionTable()) {
        // Menu twins are skipped here; the twin test already ties their codes to the toolbar side.
        if (spec.kind != ActionKind::Tool || IsMenuTwinName(spec.name)) {
            continue;
        }
        ASSERT_TRUE(codes.contains(spec.id)) << spec.name;
        EXPECT_EQ(spec.toolCode, codes.at(spec.id)) << spec.name;
        EXPECT_EQ(spec.toolbar, ToolbarPlace::Main) << spec.name;
    }
    EXPECT_EQ(Spec(unDE05_re).need, ToolNeed::TwoTraces);
    EXPECT_EQ(Spec(unDE07_de).need, ToolNeed::CuttableTrace);
    EXPECT_EQ(Spec(unCR01).need, ToolNeed::None);
}

TEST(ActionTable, ShortcutsAreUniqueAndQuitHasNone) {
    std::map<std::string_view, std::string_view> owner;
    for (const ActionSpec& spec : ActionTable()) {
        if (!spec.shortcut.empty()) {
            // emplace keeps the first owner, so a clash reports both action names.
            auto [it, fresh] = owner.emplace(spec.shortcut, spec.name);
            EXPECT_TRUE(fresh) << spec.shortcut << " on " << it->second << " and " << spec.name;
        }
    }
    EXPECT_EQ(Spec(unED01_an).shortcut, "Ctrl+Z");
    // Together with the empty shortcut of unFH20_qu, this keeps Ctrl+Q off Quitter.
    EXPECT_EQ(Spec(unED02_re).shortcut, "Ctrl+Q");
    EXPECT_TRUE(Spec(unFH20_qu).shortcut.empty());
}

TEST(ActionTable, ToggleCaptions) {
    struct Case {
        ActionId id;
        int on;
        int off;
        int initial;
    };
    // Each case gives the tag when on, when off and at start; where on equals off, as for
    // unAF03_gr or unFH01_nw, the caption never changes.
    const Case cases[] = {
        {unAF01_pr, 282, 280, 282}, {unAF02_an, 283, 281, 283}, {unAF03M_gr, 287, 286, 286},
        {unAF07_ra, 285, 284, 284}, {unAF08_mf, 290, 289, 289}, {unAF08_tx, 517, 516, 516},
        {unIE09_mq, 66, 65, 65},    {unAF03_gr, 288, 288, 288}, {unAF09_pn, 107, 107, 107},
        {unFH01_nw, 21, 21, 21},
    };
    for (const Case& c : cases) {
        const ActionSpec& spec = Spec(c.id);
        EXPECT_EQ(ToggleCaptionTag(spec, true), c.on) << spec.name;
        EXPECT_EQ(ToggleCaptionTag(spec, false), c.off) << spec.name;
        EXPECT_EQ(InitialCaptionTag(spec), c.initial) << spec.name;
    }
}

TEST(MenuTable, BarOrderAndNames) {
    // Tags in bar order; 0 is the window menu at index 12, the only menu with no items.
    const std::vector<int> tags{1, 15, 2, 396, 499, 3, 5, 6, 7, 339, 430, 8, 0, 9};
    const auto& menus = MenuTable();
    ASSERT_EQ(menus.size(), tags.size());
    for (std::size_t i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i].tag, tags[i]) << menus[i].name;
        EXPECT_EQ(menus[i].windowMenu, tags[i] == 0) << menus[i].name;
        // Only the menus whose name begins with "d" are translated.
        EXPECT_EQ(menus[i].name.starts_with('d'), !menus[i].windowMenu) << menus[i].name;
    }
    EXPECT_TRUE(menus[12].items.empty());
    EXPECT_TRUE(kRecentFilesMenuName.starts_with('d'));
}

TEST(MenuTable, EveryEntryIsAnActionShownOnce) {
    std::set<ActionId> seen;
    int recentMenus = 0;
    for (const MenuSpec& menu : MenuTable()) {
        for (ActionId id : menu.items) {
            // Count is the separator value inside menu items.
            if (id == Count) {
                continue; // separator
            }
            ASSERT_LT(static_cast<int>(id), kActionCount) << menu.name;
            EXPECT_TRUE(seen.insert(id).second) << Spec(id).name << " twice";
        }
        // A recentFilesAt of −1 means no recent-files submenu. Exactly one menu, dFichier, may
        // hold one, at an index no greater than its item count (2 in the table).
        if (menu.recentFilesAt >= 0) {
            ++recentMenus;
            EXPECT_EQ(menu.name, "dFichier");
            EXPECT_LE(menu.recentFilesAt, static_cast<int>(menu.items.size()));
        }
    }
    EXPECT_EQ(recentMenus, 1);
    // Every menu twin is in a menu; its toolbar action is not.
    for (const ActionSpec& spec : ActionTable()) {
        // For each twin pair, the menu side must appear in some menu and the toolbar side in none.
        if (spec.twin != Count && IsMenuTwinName(spec.name)) {
            EXPECT_TRUE(seen.contains(spec.id)) << spec.name;
            EXPECT_FALSE(seen.contains(spec.twin)) << Spec(spec.twin).name;
        }
    }
    EXPECT_TRUE(seen.contains(unFH20_qu));
}

} // namespace
} // namespace editor
