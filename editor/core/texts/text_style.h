#pragma once
// The style controls of the text panel: which fields of a path's text style
// (Pol) each one sets, the range of its numeric field and the undo
// operation it records, and the change itself on the current layer's paths.
//
// A control's handler reads the panel into a Pol (the panel's style), then
// calls ApplyStyleChange with the control; it registers the returned
// operation when a path changed.

#include "drawing/model.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace editor::texts {

enum class StyleControl {
    Font,            // unTX01_po: name, size, style code, colour
    Size,            // edTail
    FontColour,      // tsxh_CoP
    Weight,          // edGra
    Pattern,         // tsxc_ckMoi, cbMotif
    Transparent,     // tsxc_ckTsp
    BorderThickness, // edBord
    BorderColour,    // tsxh_CoB
    Inclination,     // edIncl
    FixedAngle,      // tsxc_ckFix, edFixe
    Approach,        // edEspa
    LeftMargin,      // tsxc_ckMag, edMarg
    Spaces,          // tsxc_ckEsp, edEsps
    Width,           // edWPo
    Alignment,       // unTX02_al .. unTX04_al
    Position,        // tsxc_rgPos, unTX20_po
};

// The numeric field of a control: its range and the step of its up-down
// buttons, and the text an empty field is given first.
struct FieldRange {
    int min = 0;
    int max = 0;
    int step = 1;
    std::string_view emptyText = "0";
    bool zeroIsEmpty = false; // "0" is replaced as an empty field is
};

// The range of a control with a numeric field; nullopt for the others.
std::optional<FieldRange> RangeOf(StyleControl control);

// The text an empty field (or, for the size, a field holding "0") is given
// before its value is read; nullopt when the field keeps its text.
std::optional<std::string> EmptyFieldText(StyleControl control, std::string_view text);
// The field's text after the empty-field rule; its value kept within the
// range (a text that is not a number reads as the empty text).
std::string CorrectedFieldText(StyleControl control, std::string_view text);
int FieldValue(StyleControl control, std::string_view text);
// The value one step up or down from the field's text, within the range.
int SteppedValue(StyleControl control, std::string_view text, bool up);

// The style field a numeric control shows and sets, and the on/off field of
// the box beside it (fixed angle, left margin, spaces); 0 / false for a
// control without one.
int FieldOf(const drawing::Pol& style, StyleControl control);
void SetField(drawing::Pol& style, StyleControl control, int value);
bool SwitchOf(const drawing::Pol& style, StyleControl control);
void SetSwitch(drawing::Pol& style, StyleControl control, bool on);

// The undo operation a change records; alignment by its value (-1, 0, 1).
int OperationOf(StyleControl control, const drawing::Pol& panel);

// Operation of "mises en forme identiques tous tracés" when accepted.
inline constexpr int kSameStyleOperation = 17;
// Operation of a text put on a path.
inline constexpr int kTextOperation = 47;

// The style code of the font's flags: 10 bold, +100 italic, +1000 underline,
// +10000 strike-out.
struct FontFlags {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontFlags&) const = default;
};
int StyleCode(FontFlags flags);
FontFlags FlagsOf(int styleCode);

// Copies the fields `control` sets from `from` into `to`.
void CopyControlFields(StyleControl control, const drawing::Pol& from, drawing::Pol& to);

// The path of `paths` whose text the panel edits: the current path when it
// is one of them, else the first selected path; -1 when none.
int TextPathOf(const drawing::Tracet& paths, int currentPath, const std::set<int>& selectedPaths);

// A control changed: the selected path (if any) takes the control's fields
// from the panel's style; with `sameForAll` every path takes the whole
// panel style. Returns the operation to register, 0 when no path changed.
int ApplyStyleChange(drawing::Tracet& paths, int selectedPath, const drawing::Pol& panel,
                     StyleControl control, bool sameForAll);

// Every path takes the panel's style ("mises en forme identiques tous
// tracés" accepted). Returns kSameStyleOperation, or 0 when there is no path.
int ApplySameStyleToAll(drawing::Tracet& paths, const drawing::Pol& panel);

// Puts `text` on the selected path; false when there is none or it already
// carries that text.
bool PutText(drawing::Tracet& paths, int selectedPath, const std::string& text);

} // namespace editor::texts
