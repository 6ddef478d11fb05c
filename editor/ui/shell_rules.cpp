/*
 * Turns the action table's groups into enabled states and reads the zoom field's text for the
 * field and its tens and hundreds buttons.
 */
#include "editor/ui/shell_rules.h"

#include <algorithm>

namespace editor {

std::vector<bool> RestrictedStates(bool enabled, int g) {
    std::vector<bool> states(kActionCount, enabled);
    for (const ActionSpec& spec : ActionTable()) {
        // With g = 5, groups 5 to 9 are forced on. Actions only ever turn on here, so with enabled
        // true every state is true.
        const bool inGroup = g < 3 ? spec.group == g : (g <= spec.group && spec.group < 10);
        if (inGroup) {
            states[static_cast<std::size_t>(spec.id)] = true;
        }
    }
    // Set after the loop, so no group test can leave it off.
    states[static_cast<std::size_t>(ActionId::unFH20_qu)] = true;
    return states;
}

int ZoomFromText(const QString& text) {
    bool ok = false;
    // Surrounding spaces are ignored: "abc" or "-3" gives 1, "800" gives 500.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value <= 0) {
        return 1;
    }
    return std::min(value, kZoomMax);
}

int ZoomStep(const QString& text, int step, bool up) {
    bool ok = false;
    const int value = std::min(text.trimmed().toInt(&ok), kZoomMax);
    if (!ok) {
        return step == 10 ? 20 : 100;
    }
    // For step 10, 105 goes up to 110 and down to 100, while 100 goes up to 110 and down to 90. An
    // unreadable text has already given 20 or 100.
    int next = up ? (value / step + 1) * step : ((value + step - 1) / step - 1) * step;
    return std::clamp(next, step, kZoomMax);
}

} // namespace editor
