/*
 * Turns the zoom field's text into spin, button, percent and factor values. ParseWhole reads a
 * whole number trimmed of spaces. The button rule finds the multiple below the value by floor
 * division, then steps and clamps to the button's range.
 */
#include "editor/core/commands/zoom_rules.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace editor {

namespace {

std::optional<int> ParseWhole(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars accepts a leading minus but not a plus, so trailing text such as "12%" or an
    // empty text gives nothing and callers fall back to their defaults.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Floor division, so that negative values step to the multiple below.
int FloorMultiple(int value, int unit) {
    int q = value / unit;
    if (value % unit != 0 && value < 0) {
        --q;
    }
    return q * unit;
}

} // namespace

int ClampZoomSpin(int value) {
    return std::clamp(value, kZoomMin, kZoomMax);
}

int ZoomButtonValue(ZoomButton button, std::string_view text, bool up) {
    const int unit = button == ZoomButton::Tens ? 10 : 100;
    const std::optional<int> parsed = ParseWhole(text);
    if (!parsed) {
        return button == ZoomButton::Tens ? 20 : 100;
    }
    // Clamping first keeps value ± unit from overflowing int.
    const int value = std::clamp(*parsed, -100000, 100000);
    const int below = FloorMultiple(value, unit);
    int next = 0;
    // With Tens, 95 is off a multiple and its floor is 90, so up gives 100 and down gives 90. 90
    // is on a multiple, so down gives 80.
    if (below == value) {
        next = up ? value + unit : value - unit;
    } else {
        next = up ? below + unit : below;
    }
    // The lower bound is the unit itself, so Tens never returns less than 10 and Hundreds never
    // less than 100.
    return std::clamp(next, unit, kZoomMax);
}

std::string NormalizeZoomText(std::string_view text) {
    if (text.empty() || text == "0") {
        return "1";
    }
    return std::string(text);
}

int ZoomPercentFromText(std::string_view text) {
    const std::optional<int> parsed = ParseWhole(NormalizeZoomText(text));
    // A zero or negative parsed value gives 1, the same as the "1" that normalisation writes for
    // an empty field.
    if (!parsed || *parsed <= 0) {
        return 1;
    }
    return std::min(*parsed, kZoomMax);
}

double ZoomFactor(int value) {
    return value / 100.0;
}

} // namespace editor
