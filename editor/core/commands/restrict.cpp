#include "editor/core/commands/restrict.h"

namespace editor {

namespace {

using enum ActionId;

constexpr ActionId kSingleLayer[] = {
    // The tools, except moving the drawing (which moves every concerned layer).
    unCR01,
    unCR01m,
    unCR02,
    unCR02m,
    unCR03,
    unCR03m,
    unCR04,
    unCR04m,
    unCR05,
    unCR05m,
    unED07_de,
    unED07M_de,
    // Point and trace selection, joining, splitting, cutting, welding, initialising.
    unDE01_se,
    unDE01M_se,
    unDE02_se,
    unDE02M_se,
    unDE05_re,
    unDE05M_re,
    unDE06_sc,
    unDE06M_sc,
    unDE07_de,
    unDE07M_de,
    unDE08_so,
    unDE08M_so,
    unDE10_in,
    unDE10M_in,
    unDE13_in,
    unDE13M_in,
    // Automatic welding, coordinate points, the three position adjustments.
    unDE09_so,
    unDE11_co,
    unDE10_aj,
    unDE11_aj,
    unDE12_aj,
    // Cut, copy, paste, delete points; add a drawing; zone colouring.
    unED03_co,
    unED04_cp,
    unED05_cl,
    unED08_su,
    unIE01_aj,
    unIE10_zn,
    // Layer commands on the current layer.
    unCQ05,
    unCQ06,
    unCQ07,
    unCQ08,
    unCQ09,
    unCQ10,
    // Point alignment and spacing.
    ynDAHO,
    unDAHOm,
    ynDAVE,
    unDAVEm,
    ynDLHO,
    unDLHOm,
    ynDLVE,
    unDLVEm,
    ynDLCE,
    unDLCEm,
    ynDSHO,
    unDSHOm,
    ynDSVE,
    unDSVEm,
    ynDEVE,
    unDEVEm,
    // Reverse trace, the four symmetries, free transformation.
    unTX01_ti,
    unTF01_sh,
    unTF02_sv,
    unTF03_sh,
    unTF04_sv,
    unTF09_tr,
    // Select all, invert the selection, reselect; point placement.
    unTR03_Ts,
    unTR04_Is,
    unTR05_re,
    unAF11,
    // The parametric transformation and its "Appliquer".
    unTF10_pa,
    unTR20,
};

constexpr ActionId kReleased[] = {unDE01_se, unDE01M_se, unED06_db, unED06M_db};

} // namespace

bool GroupRuleEnables(int g, int group) {
    if (g < 3) {
        return group == g;
    }
    return g <= group && group < 10;
}

std::span<const ActionId> SingleLayerActions() {
    return kSingleLayer;
}

RestrictState Restrict(bool enabled, int g, LayerOptions options) {
    RestrictState state;
    state.menusEnabled = enabled;
    state.parametricFieldsEnabled = enabled;
    for (const ActionSpec& spec : ActionTable()) {
        state.enabled[static_cast<std::size_t>(spec.id)] = enabled || GroupRuleEnables(g, spec.group);
    }
    if (enabled && options.Any()) {
        for (ActionId id : kSingleLayer) {
            state.enabled[static_cast<std::size_t>(id)] = false;
        }
        state.parametricFieldsEnabled = false;
        state.release.assign(std::begin(kReleased), std::end(kReleased));
    }
    state.enabled[static_cast<std::size_t>(unFH20_qu)] = true;
    return state;
}

} // namespace editor
