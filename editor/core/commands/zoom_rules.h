#pragma once
// The zoom controls of the status bar: the zoom field with its spin control
// (20 to 500, step 1) and the two buttons that jump to the next or previous
// multiple of 10 or of 100.

#include <string>
#include <string_view>

namespace editor {

inline constexpr int kZoomMin = 20;
inline constexpr int kZoomMax = 500;

enum class ZoomButton {
    Tens,     // updZ010: multiples of 10, 10 to 500; an empty field gives 20
    Hundreds, // updZ100: multiples of 100, 100 to 500; an empty field gives 100
};

// The spin control's value for a wanted value.
int ClampZoomSpin(int value);

// The value after a click on a zoom button, `up` or down, from the field's
// text: a value off the button's multiples goes to the next (previous)
// multiple, a value on one moves a whole step; the result stays within the
// button's range, so values above 500 become 500. A text that is not a whole
// number counts as empty.
int ZoomButtonValue(ZoomButton button, std::string_view text, bool up);

// The zoom field's text after editing: empty or "0" becomes "1".
std::string NormalizeZoomText(std::string_view text);

// The zoom percentage the field's text stands for: the normalised text's
// whole value, at most 500; a text that is no positive whole number gives 1.
int ZoomPercentFromText(std::string_view text);

// The drawing window's zoom factor for a zoom value in percent.
double ZoomFactor(int value);

} // namespace editor
