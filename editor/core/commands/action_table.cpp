#include "editor/core/commands/action_table.h"

#include <array>

namespace editor {

namespace {

using enum ActionId;
using enum Feature;
using ToolbarPlace::Commands;
using ToolbarPlace::Main;
using ToolbarPlace::Secondary;
constexpr ToolbarPlace kNoBar = ToolbarPlace::None;

constexpr std::array<std::string_view, kActionCount> kNames{{
#define EDITOR_ACTION(name) #name,
#include "editor/core/commands/action_ids.inc"
#undef EDITOR_ACTION
}};

constexpr std::string_view NameOf(ActionId id) {
    return kNames[static_cast<std::size_t>(id)];
}

// A command run once when triggered.
constexpr ActionSpec Cmd(ActionId id, int tag, Feature feature, int group = 0, ToolbarPlace bar = kNoBar,
                         std::string_view key = {}) {
    ActionSpec s{};
    s.id = id;
    s.name = NameOf(id);
    s.tag = tag;
    s.group = group;
    s.toolbar = bar;
    s.shortcut = key;
    s.feature = feature;
    return s;
}

// A command with a menu twin (or the twin itself).
constexpr ActionSpec Twinned(ActionSpec s, ActionId twin) {
    s.twin = twin;
    return s;
}

// A tool: the toolbar button and its menu twin both carry the code and the need.
constexpr ActionSpec Tool(ActionId id, int tag, Feature feature, int code, ToolNeed need, ActionId twin,
                          ToolbarPlace bar, int group = 0) {
    ActionSpec s = Cmd(id, tag, feature, group, bar);
    s.kind = ActionKind::Tool;
    s.toolCode = code;
    s.twin = twin;
    s.need = need;
    return s;
}

// A toggle showing `onTag` while on and `offTag` (0: the same caption) while off.
constexpr ActionSpec Toggle(ActionId id, int onTag, int offTag, bool startsOn, Feature feature,
                            ToolbarPlace bar = kNoBar, ActionId twin = Count) {
    ActionSpec s = Cmd(id, onTag, feature, 0, bar);
    s.kind = ActionKind::Toggle;
    s.offTag = offTag;
    s.startsOn = startsOn;
    s.twin = twin;
    return s;
}

constexpr ActionSpec InGroup(ActionSpec s, int group) {
    s.group = group;
    return s;
}

constexpr ToolNeed kAny = ToolNeed::None;
constexpr ToolNeed kOne = ToolNeed::OneTrace;
constexpr ToolNeed kTwo = ToolNeed::TwoTraces;

// Group numbers of Restrict: 1 the file-panel actions, 3 zone colouring, layer
// order, layer alignment and moving, 4 semés and transformations, 5
// proportional positioning, 11 to 15 and 21 to 23 the point alignments.
constexpr std::array<ActionSpec, kActionCount> kTable{{
    Cmd(unFH01_nw, 21, Files, 0, Main, "Ctrl+N"),
    Cmd(unFH02_ou, 22, Files, 0, Main, "Ctrl+O"),
    Cmd(unFH04_fe, 23, Files, 0, Main, "Ctrl+W"),
    Cmd(unFH06_te, 24, Files, 0, Main, "Ctrl+S"),
    Cmd(unFH07_te, 25, Files, 0, Main, "Ctrl+Shift+S"),
    Cmd(unFH20_qu, 29, Files, 0, Main),
    Cmd(unED01_an, 37, History, 0, Secondary, "Ctrl+Z"),
    Cmd(unED02_re, 38, History, 0, Secondary, "Ctrl+Q"),

    Tool(unCR01, 54, Tools, 10, kAny, unCR01m, Main),
    Tool(unCR01m, 54, Tools, 10, kAny, unCR01, kNoBar),
    Tool(unCR02, 55, Paths, 26, kOne, unCR02m, Main),
    Tool(unCR02m, 55, Paths, 26, kOne, unCR02, kNoBar),
    Tool(unCR03, 56, Paths, 23, kOne, unCR03m, Main),
    Tool(unCR03m, 56, Paths, 23, kOne, unCR03, kNoBar),
    Tool(unCR04, 57, Tools, 12, kOne, unCR04m, Main),
    Tool(unCR04m, 57, Tools, 12, kOne, unCR04, kNoBar),
    Tool(unCR05, 58, Tools, 13, kOne, unCR05m, Main),
    Tool(unCR05m, 58, Tools, 13, kOne, unCR05, kNoBar),

    Cmd(unFH13_pr, 31, Preferences),

    Cmd(unIE01_aj, 32, Files, 0, Commands),
    Cmd(unIE02_im, 28, Background, 0, Commands),
    Toggle(unIE09_mq, 66, 65, false, Background),
    Cmd(unIE09_mK, 30, Background),
    Cmd(unIE03_su, 470, Background),
    Cmd(unIE05_ex, 19, Export),
    Cmd(unIE06_im, 20, Export),
    Cmd(unIE10_zn, 108, Colour, 0, Commands),

    Cmd(unED03_co, 39, Paths, 0, Secondary, "Ctrl+X"),
    Cmd(unED04_cp, 40, Paths, 0, Secondary, "Ctrl+C"),
    Cmd(unED05_cl, 41, Paths, 0, Secondary, "Ctrl+V"),
    Cmd(unED08_su, 336, Paths, 0, Secondary, "Delete"),
    Tool(unED06_db, 42, Tools, 17, kAny, unED06M_db, Main, 3),
    Tool(unED06M_db, 42, Tools, 17, kAny, unED06_db, kNoBar, 3),
    Tool(unED07_de, 43, Background, 16, ToolNeed::BackgroundShown, unED07M_de, Main),
    Tool(unED07M_de, 43, Background, 16, ToolNeed::BackgroundShown, unED07_de, kNoBar),

    Cmd(unCQ01, 397, Layers),
    Cmd(unCQ02, 403, Layers),
    Cmd(unCQ03, 406, Layers),
    Cmd(unCQ04, 407, Layers),
    Cmd(unCQ05, 402, Layers),
    Cmd(unCQ06, 408, Layers, 3),
    Cmd(unCQ07, 410, Layers, 3),
    Cmd(unCQ08, 398, Layers),
    Cmd(unCQ09, 399, Layers),
    Cmd(unCQ10, 400, Layers),
    Cmd(unDABS, 416, Layers, 3),
    Cmd(unDACV, 417, Layers, 3),
    Cmd(unDABI, 418, Layers, 3),
    Cmd(unDABG, 419, Layers, 3),
    Cmd(unDACH, 420, Layers, 3),
    Cmd(unDABD, 421, Layers, 3),
    Cmd(unDEBS, 422, Layers, 3),
    Cmd(unDECV, 423, Layers, 3),
    Cmd(unDEBI, 424, Layers, 3),
    Cmd(unDEBG, 425, Layers, 3),
    Cmd(unDECH, 426, Layers, 3),
    Cmd(unDEBD, 427, Layers, 3),
    Cmd(unTR15, 411, Layers, 5, Commands),

    // Semé mode restricts to group 4; the semé page command stays in it so
    // that it can close the page again.
    Cmd(unMO01, 500, Semes, 4, Secondary),
    Cmd(unMO10, 504, Semes, 4),
    Cmd(unMO11, 503, Semes, 4),
    Cmd(unMO12, 501, Semes, 4),
    Cmd(unMO13, 505, Semes, 4),
    Cmd(unMO20, 496, Semes, 4),
    Cmd(unMO21, 498, Semes, 4),

    Tool(unDE01_se, 59, Tools, 14, kOne, unDE01M_se, Main),
    Tool(unDE01M_se, 59, Tools, 14, kOne, unDE01_se, kNoBar),
    Tool(unDE02_se, 60, Tools, 15, kOne, unDE02M_se, Main),
    Tool(unDE02M_se, 60, Tools, 15, kOne, unDE02_se, kNoBar),
    Tool(unDE05_re, 61, Paths, 18, kTwo, unDE05M_re, Main),
    Tool(unDE05M_re, 61, Paths, 18, kTwo, unDE05_re, kNoBar),
    Tool(unDE06_sc, 67, Paths, 20, kOne, unDE06M_sc, Main),
    Tool(unDE06M_sc, 67, Paths, 20, kOne, unDE06_sc, kNoBar),
    Tool(unDE07_de, 68, Paths, 29, ToolNeed::CuttableTrace, unDE07M_de, Main),
    Tool(unDE07M_de, 68, Paths, 29, ToolNeed::CuttableTrace, unDE07_de, kNoBar),
    Tool(unDE08_so, 69, Paths, 32, kTwo, unDE08M_so, Main),
    Tool(unDE08M_so, 69, Paths, 32, kTwo, unDE08_so, kNoBar),
    Tool(unDE10_in, 70, Paths, 35, kOne, unDE10M_in, Main),
    Tool(unDE10M_in, 70, Paths, 35, kOne, unDE10_in, kNoBar),
    Tool(unDE13_in, 72, Paths, 38, kOne, unDE13M_in, Main),
    Tool(unDE13M_in, 72, Paths, 38, kOne, unDE13_in, kNoBar),

    Cmd(unTR03_Ts, 50, Tools, 0, Main, "Ctrl+A"),
    Cmd(unTR04_Is, 51, Tools, 0, Main),
    Cmd(unTR05_re, 52, Tools, 0, Main),
    Cmd(unTR06_ce, 53, Paths, 4, Commands),

    Cmd(unDE09_so, 274, Paths, 0, Main),
    Cmd(unDE11_co, 308, Paths, 0, Main),
    Cmd(unDE10_aj, 365, Paths, 0, Main),
    Cmd(unDE11_aj, 309, Paths, 0, Main),
    Cmd(unDE12_aj, 366, Paths, 0, Main),

    // The group number selects the alignment operation.
    Twinned(Cmd(ynDAHO, 340, Paths, 11), unDAHOm),
    Twinned(Cmd(unDAHOm, 340, Paths, 11), ynDAHO),
    Twinned(Cmd(ynDAVE, 341, Paths, 12), unDAVEm),
    Twinned(Cmd(unDAVEm, 341, Paths, 12), ynDAVE),
    Twinned(Cmd(ynDLHO, 342, Paths, 13), unDLHOm),
    Twinned(Cmd(unDLHOm, 342, Paths, 13), ynDLHO),
    Twinned(Cmd(ynDLVE, 343, Paths, 14), unDLVEm),
    Twinned(Cmd(unDLVEm, 343, Paths, 14), ynDLVE),
    Twinned(Cmd(ynDLCE, 344, Paths, 15), unDLCEm),
    Twinned(Cmd(unDLCEm, 344, Paths, 15), ynDLCE),
    Twinned(Cmd(ynDSHO, 345, Paths, 21), unDSHOm),
    Twinned(Cmd(unDSHOm, 345, Paths, 21), ynDSHO),
    Twinned(Cmd(ynDSVE, 346, Paths, 22), unDSVEm),
    Twinned(Cmd(unDSVEm, 346, Paths, 22), ynDSVE),
    Twinned(Cmd(ynDEVE, 347, Paths, 23), unDEVEm),
    Twinned(Cmd(unDEVEm, 347, Paths, 23), ynDEVE),
    Cmd(unAF11, 431, Paths, 0, Commands),
    Cmd(unPOS01, 236, Paths),

    Cmd(unTF01_sh, 87, Paths, 0, Main),
    Cmd(unTF02_sv, 88, Paths, 0, Main),
    Cmd(unTF03_sh, 89, Paths, 0, Main),
    Cmd(unTF04_sv, 90, Paths, 0, Main),
    Cmd(unTF05_re, 91, Paths, 4, Main),
    Cmd(unTF06_re, 92, Paths, 4, Main),
    Cmd(unTF07_pd, 93, Paths, 4, Main),
    Cmd(unTF08_pg, 94, Paths, 4, Main),
    Cmd(unTF09_tr, 95, Paths, 4, Main),
    Cmd(unTF10_pa, 96, Paths, 4, Commands),
    Cmd(unTR20, 236, Paths, 4),

    Cmd(unTX01_ti, 48, Texts, 0, Commands),
    Toggle(unAF08_mf, 290, 289, false, Texts, Commands),
    Cmd(unTX01_po, 127, Texts),
    Cmd(unTX02_al, 62, Texts),
    Cmd(unTX03_al, 63, Texts),
    Cmd(unTX04_al, 64, Texts),
    Cmd(unTX10_aj, 128, Texts),
    Cmd(unTX11_su, 129, Texts),
    Cmd(unTX12_ue, 130, Texts),
    Cmd(unTX13_ud, 130, Texts),
    Cmd(unTX20_po, 265, Texts),
    Toggle(unAF08_tx, 517, 516, false, Texts, Secondary),

    Cmd(unAF30_li, 71, Library, 0, Commands),

    // The zone-colouring page; the pipette and the click-deleting mode stay
    // down until clicked again.
    InGroup(Toggle(unCOL03, 453, 0, false, Colour), 3),
    InGroup(Toggle(unCOL04, 454, 0, false, Colour), 3),
    Cmd(unCOL05, 449, Colour, 3),
    Cmd(unCOL26, 465, Colour, 3),
    Cmd(unCOL27, 37, Colour, 3),
    Cmd(unCOL28, 38, Colour, 3),
    Cmd(unCOL29, 447, Colour, 3),

    Cmd(unENRG01, 110, Export, 1),
    Cmd(unENRG02, 140, Files, 1),

    Toggle(unAF01_pr, 282, 280, true, View),
    Toggle(unAF02_an, 283, 281, true, View),
    Toggle(unAF03_gr, 288, 0, false, View, Main, unAF03M_gr),
    Toggle(unAF03M_gr, 287, 286, false, View, kNoBar, unAF03_gr),
    Toggle(unAF07_ra, 285, 284, false, View, Commands),
    Toggle(unAF09_pn, 107, 0, true, View),
    Cmd(unAF10_la, 109, Preferences),

    Cmd(unAD01_ru, 117, Help),
    Cmd(unAD05_ex, 119, Help),
    Cmd(unAD10_ap, 118, Help),

    Cmd(cbSUPP, 121, Files),
}};

constexpr bool InIdOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (kTable[i].id != static_cast<ActionId>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(InIdOrder(), "the rows must follow action_ids.inc");

} // namespace

std::span<const ActionSpec> ActionTable() {
    return kTable;
}

const ActionSpec& Spec(ActionId id) {
    return kTable[static_cast<std::size_t>(id)];
}

std::optional<ActionId> ActionByName(std::string_view name) {
    for (const ActionSpec& spec : kTable) {
        if (spec.name == name) {
            return spec.id;
        }
    }
    return std::nullopt;
}

int ToggleCaptionTag(const ActionSpec& spec, bool on) {
    if (spec.kind != ActionKind::Toggle || on || spec.offTag == 0) {
        return spec.tag;
    }
    return spec.offTag;
}

int InitialCaptionTag(const ActionSpec& spec) {
    return ToggleCaptionTag(spec, spec.startsOn);
}

} // namespace editor
