/*
 * Holds the text panel's style rules by tying each StyleControl to its range, its Pol members and
 * its operation code. These tables drive the corrections of typed fields, the up-down steps and
 * the copying of the panel's style to paths. Numeric controls go through member pointers, so one
 * code path reads and writes any of their fields. ApplyStyleChange reports an operation code only
 * when some style really changed.
 */
#include "editor/core/texts/text_style.h"

#include <algorithm>
#include <charconv>

namespace editor::texts {
namespace {

using drawing::Pol;

// Member pointer to a numeric control's value, or nullptr for the other controls; each caller
// checks for null before use.
std::int32_t Pol::*fieldMember(StyleControl control) {
    switch (control) {
    case StyleControl::Size:
        return &Pol::fontSize;
    case StyleControl::Weight:
        return &Pol::weight;
    case StyleControl::BorderThickness:
        return &Pol::borderThickness;
    case StyleControl::Inclination:
        return &Pol::inclination;
    case StyleControl::FixedAngle:
        return &Pol::fixedAngle;
    case StyleControl::Approach:
        return &Pol::approach;
    case StyleControl::LeftMargin:
        return &Pol::leftMargin;
    case StyleControl::Spaces:
        return &Pol::spaceValue;
    case StyleControl::Width:
        return &Pol::width;
    default:
        return nullptr;
    }
}

std::int32_t Pol::*switchMember(StyleControl control) {
    switch (control) {
    case StyleControl::FixedAngle:
        return &Pol::fixedAngleOn;
    case StyleControl::LeftMargin:
        return &Pol::leftMarginOn;
    case StyleControl::Spaces:
        return &Pol::spaceOn;
    default:
        return nullptr;
    }
}

bool valid(const drawing::Tracet& paths, int index) {
    return index >= 0 && index < static_cast<int>(paths.size());
}

// Spaces around the number and one leading '+' are allowed. from_chars must use every remaining
// character, so " +45 " gives 45, while "12a", "-", a blank text or a value beyond int gives no
// value.
std::optional<int> parsed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Each range gives min, max, the up-down step, the text of an empty field and whether zero counts
// as empty. Controls not listed have no range, and their text is left as typed.
std::optional<FieldRange> RangeOf(StyleControl control) {
    switch (control) {
    case StyleControl::Size:
        return FieldRange{2, 5000, 1, "1", true};
    case StyleControl::Weight:
        return FieldRange{100, 900, 100, "400"};
    case StyleControl::BorderThickness:
        return FieldRange{0, 30};
    case StyleControl::Inclination:
    case StyleControl::FixedAngle:
        return FieldRange{-90, 90};
    case StyleControl::Approach:
        return FieldRange{-100, 200};
    case StyleControl::LeftMargin:
        return FieldRange{1, 500, 5, "10"};
    // Spaces have no upper bound of their own; this one keeps the letters on screen.
    case StyleControl::Spaces:
        return FieldRange{-30, 1000};
    case StyleControl::Width:
        return FieldRange{0, 200, 2};
    default:
        return std::nullopt;
    }
}

// Only a blank field, or zero where zero means empty, is replaced. Anything else, even a value out
// of range or a half-typed "-", is left alone.
std::optional<std::string> EmptyFieldText(StyleControl control, std::string_view text) {
    const std::optional<FieldRange> range = RangeOf(control);
    if (!range) {
        return std::nullopt;
    }
    const std::optional<int> value = parsed(text);
    const bool empty = text.find_first_not_of(' ') == std::string_view::npos;
    if (empty || (range->zeroIsEmpty && value == 0)) {
        return std::string(range->emptyText);
    }
    return std::nullopt;
}

// The order matters. No number, or an empty zero, gives the empty text first. Next, a value equal
// to the empty text's own value stands even outside the range, and only then is the value clamped.
// Size "1" stays "1" though the minimum is 2, while LeftMargin "0" is not its empty value 10 and
// clamps to "1".
std::string CorrectedFieldText(StyleControl control, std::string_view text) {
    const std::optional<FieldRange> range = RangeOf(control);
    if (!range) {
        return std::string(text);
    }
    const std::optional<int> value = parsed(text);
    if (!value || (range->zeroIsEmpty && *value == 0)) {
        return std::string(range->emptyText);
    }
    // The empty field's value stands even below the up-down's range (a size of 1).
    if (parsed(range->emptyText) == value) {
        return std::string(range->emptyText);
    }
    return std::to_string(std::clamp(*value, range->min, range->max));
}

int FieldValue(StyleControl control, std::string_view text) {
    // Parsing the corrected text gives the number the field stands for, or 0 when even that fails
    // to parse, as for a control without a range.
    return parsed(CorrectedFieldText(control, text)).value_or(0);
}

// Stepping starts from the corrected value and clamps the result. Size "1" up gives 2, and Size
// "2" down gives 1, clamped back to 2, so stepping never reaches the empty value.
int SteppedValue(StyleControl control, std::string_view text, bool up) {
    const std::optional<FieldRange> range = RangeOf(control);
    if (!range) {
        return 0;
    }
    const int value = FieldValue(control, text) + (up ? range->step : -range->step);
    return std::clamp(value, range->min, range->max);
}

int FieldOf(const Pol& style, StyleControl control) {
    const auto member = fieldMember(control);
    return member != nullptr ? style.*member : 0;
}

void SetField(Pol& style, StyleControl control, int value) {
    if (const auto member = fieldMember(control)) {
        style.*member = value;
    }
}

bool SwitchOf(const Pol& style, StyleControl control) {
    const auto member = switchMember(control);
    // Only a stored 1 counts as on.
    return member != nullptr && style.*member == 1;
}

void SetSwitch(Pol& style, StyleControl control, bool on) {
    if (const auto member = switchMember(control)) {
        style.*member = on ? 1 : 0;
    }
}

int OperationOf(StyleControl control, const Pol& panel) {
    switch (control) {
    case StyleControl::Font:
        return 16;
    case StyleControl::Size:
        return 18;
    case StyleControl::FontColour:
        return 19;
    case StyleControl::Weight:
        return 20;
    case StyleControl::Pattern:
    case StyleControl::Transparent:
        return 21;
    case StyleControl::BorderThickness:
        return 22;
    case StyleControl::BorderColour:
        return 23;
    case StyleControl::Inclination:
        return 24;
    case StyleControl::FixedAngle:
        return 25;
    case StyleControl::Approach:
        return 26;
    case StyleControl::LeftMargin:
        return 27;
    case StyleControl::Spaces:
        return 28;
    case StyleControl::Width:
        return 29;
    case StyleControl::Alignment:
        // A negative alignment gives 30, zero gives 31 and a positive one gives 32.
        return panel.alignment < 0 ? 30 : panel.alignment == 0 ? 31 : 32;
    case StyleControl::Position:
        return 54;
    }
    return 0;
}

// Each flag sets one decimal digit, from the tens to the ten-thousands, so the units digit is
// always 0: bold with underline gives 10 + 1000 = 1010.
int StyleCode(FontFlags flags) {
    return (flags.bold ? 10 : 0) + (flags.italic ? 100 : 0) + (flags.underline ? 1000 : 0) +
           (flags.strikeOut ? 10000 : 0);
}

FontFlags FlagsOf(int styleCode) {
    // A negative code reads as no flags. Any nonzero digit counts as set, so 20 reads as bold, and
    // digits above the ten-thousands are ignored.
    const int code = std::max(styleCode, 0);
    return {code / 10 % 10 != 0, code / 100 % 10 != 0, code / 1000 % 10 != 0, code / 10000 % 10 != 0};
}

// The Font control carries name, size, style code and colour together, and the boxed controls
// carry both box and value; every other control carries its one member.
void CopyControlFields(StyleControl control, const Pol& from, Pol& to) {
    switch (control) {
    case StyleControl::Font:
        to.fontName = from.fontName;
        to.fontSize = from.fontSize;
        to.styleCode = from.styleCode;
        to.fontColour = from.fontColour;
        return;
    case StyleControl::Size:
        to.fontSize = from.fontSize;
        return;
    case StyleControl::FontColour:
        to.fontColour = from.fontColour;
        return;
    case StyleControl::Weight:
        to.weight = from.weight;
        return;
    case StyleControl::Pattern:
        to.patternIndex = from.patternIndex;
        return;
    case StyleControl::Transparent:
        to.transparent = from.transparent;
        return;
    case StyleControl::BorderThickness:
        to.borderThickness = from.borderThickness;
        return;
    case StyleControl::BorderColour:
        to.borderColour = from.borderColour;
        return;
    case StyleControl::Inclination:
        to.inclination = from.inclination;
        return;
    case StyleControl::FixedAngle:
        to.fixedAngleOn = from.fixedAngleOn;
        to.fixedAngle = from.fixedAngle;
        return;
    case StyleControl::Approach:
        to.approach = from.approach;
        return;
    case StyleControl::LeftMargin:
        to.leftMarginOn = from.leftMarginOn;
        to.leftMargin = from.leftMargin;
        return;
    case StyleControl::Spaces:
        to.spaceOn = from.spaceOn;
        to.spaceValue = from.spaceValue;
        return;
    case StyleControl::Width:
        to.width = from.width;
        return;
    case StyleControl::Alignment:
        to.alignment = from.alignment;
        return;
    case StyleControl::Position:
        to.position = from.position;
        return;
    }
}

int TextPathOf(const drawing::Tracet& paths, int currentPath, const std::set<int>& selectedPaths) {
    if (valid(paths, currentPath)) {
        return currentPath;
    }
    // std::set iterates in ascending order, so the lowest valid selected index wins.
    for (const int p : selectedPaths) {
        if (valid(paths, p)) {
            return p;
        }
    }
    return -1;
}

int ApplyStyleChange(drawing::Tracet& paths, int selectedPath, const Pol& panel, StyleControl control,
                     bool sameForAll) {
    // The result is the operation code when any style changed and 0 otherwise, so a change that
    // leaves every style equal records nothing.
    bool changed = false;
    if (valid(paths, selectedPath)) {
        Pol& style = paths[static_cast<std::size_t>(selectedPath)].style;
        const Pol before = style;
        CopyControlFields(control, panel, style);
        changed = style != before;
    }
    // With sameForAll, every path gets the whole panel style, even when the selected path is
    // invalid.
    if (sameForAll) {
        for (drawing::Segm& path : paths) {
            // Once changed is true the comparison is skipped, but the assignment still runs for
            // every path.
            changed = changed || path.style != panel;
            path.style = panel;
        }
    }
    return changed ? OperationOf(control, panel) : 0;
}

// Unlike ApplyStyleChange, this reports the operation without checking for a change; only an empty
// list gives 0.
int ApplySameStyleToAll(drawing::Tracet& paths, const Pol& panel) {
    if (paths.empty()) {
        return 0;
    }
    for (drawing::Segm& path : paths) {
        path.style = panel;
    }
    return kSameStyleOperation;
}

bool PutText(drawing::Tracet& paths, int selectedPath, const std::string& text) {
    // Nothing is written when the index is invalid or the text is already there, and false then
    // tells the caller that nothing changed.
    if (!valid(paths, selectedPath) || paths[static_cast<std::size_t>(selectedPath)].text == text) {
        return false;
    }
    paths[static_cast<std::size_t>(selectedPath)].text = text;
    return true;
}

} // namespace editor::texts
