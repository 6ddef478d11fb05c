#pragma once
// The size fields of the save and print panels: the rendered size (TL x TH,
// read-only), the output size (SL x SH) and the percentage (PC), kept in
// proportion whichever one the user types, and the input rules of the
// panels' fields.

#include <string>
#include <vector>

namespace common {

struct SizeFields {
    std::string tl, th; // rendered width and height
    std::string sl, sh; // output width and height
    std::string pc;     // percentage
    bool operator==(const SizeFields&) const = default;
};

// The percentages of each panel's list.
const std::vector<int>& SavePercentages();
const std::vector<int>& PrintPercentages();

// The fields of a freshly rendered picture of width x height at `percent`.
SizeFields SizesForPicture(int width, int height, int percent);

// Choosing p in the list: SL := Trunc(p x TL / 100), SH := Trunc(p x TH / 100),
// PC := p. False (fields unchanged) when the rendered size is not a number.
bool SizesFromPercentChoice(SizeFields& fields, int percent);

// Typing the height: SL := Trunc(TL / TH x SH), then PC := Trunc(SH / TH x 100).
// An empty field or any failure (not a number, TH = 0) leaves the fields as
// they are and returns false.
bool SizesFromHeight(SizeFields& fields);

// Typing the width: SH := Trunc(SL / (TL / TH)), then PC := Trunc(SH / TH x 100).
bool SizesFromWidth(SizeFields& fields);

enum class PercentEdit {
    Applied,   // SL and SH follow PC
    Unchanged, // the field is empty
    InputError // "Erreur de saisie.": PC is reset to "100", SL to TL and SH to TH
};
// Typing the percentage: SL := Trunc(PC x TL / 100), SH := Trunc(PC x TH / 100).
PercentEdit SizesFromPercentText(SizeFields& fields);

// Key filters, on the key's character (8 backspace, 13 Enter). The result
// replaces the key; 0 drops it.
// Output sizes and margins: backspace, Enter and digits pass, any other key becomes '0'.
char SizeFieldKey(char key);
// Percentages and the screen/printer ratio: '.' passes as well, any other key becomes '1'.
char PercentFieldKey(char key);
// The image name: ASCII letters and digits, space, '-' and '.' pass; any other key is dropped.
char ImageNameKey(char key);

// What a field holds once left: an empty output size becomes "10", an empty
// percentage or ratio "1", an empty margin "0"; other texts stay.
enum class FieldKind { OutputSize, Percent, Margin };
std::string FieldTextOnLeaving(FieldKind kind, const std::string& text);

} // namespace common
