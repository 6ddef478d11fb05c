#pragma once
// The colour panel: front and back colours, which of them the panel edits,
// the R, G, B values it shows, and the arithmetic of its bars, slider buttons,
// fields and 256 x 256 colour field.

#include "common/rgb.h"

#include <optional>
#include <string>
#include <string_view>

namespace raster {

enum class EditedColour { Front, Back };
enum class Channel { Red, Green, Blue };

inline constexpr int kSliderLeftMin = 50;
inline constexpr int kSliderLeftMax = 200;
inline constexpr int kBarStep = 15;

class ColourPanelModel {
public:
    common::Colour front() const { return front_; }
    common::Colour back() const { return back_; }
    EditedColour edited() const { return edited_; }
    // The swatch carrying the frame marks (moved by clicks on the swatches
    // and by the picker, not by Alt alone).
    EditedColour framed() const { return framed_; }
    int red() const { return red_; }
    int green() const { return green_; }
    int blue() const { return blue_; }
    int channel(Channel c) const;

    // A click on a swatch: it becomes the edited colour, the frame moves to it
    // and the fields show it.
    void chooseSwatch(EditedColour swatch);
    // Alt pressed: the back colour is edited; Alt released: the front colour.
    void setAltHeld(bool held);

    // A change of R, G or B (each clamped to 0..255): the colour is rebuilt
    // and given to the edited colour.
    void setChannel(Channel c, int value);
    void setChannels(int red, int green, int blue);

    // The colour picker: the front colour (back with Alt) takes the colour.
    void pick(common::Colour colour, bool alt);

    void swapColours();  // front and back exchange
    void resetColours(); // black front, white back

    // Bars: column j of a bar `width` wide shows the channel at
    // Round(j / width x 255) with the two others as they are.
    common::Colour barColour(Channel c, int column, int barWidth) const;
    // The 256 x 256 field: column x, row y show (R, x, y).
    common::Colour fieldColour(int x, int y) const;

private:
    void showColour(common::Colour colour);
    void giveToEdited();

    common::Colour front_ = common::MakeColour(0, 0, 0);
    common::Colour back_ = common::MakeColour(255, 255, 255);
    EditedColour edited_ = EditedColour::Front;
    EditedColour framed_ = EditedColour::Front;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
};

// The channel value of a slider button at `left` (50..200): Round((left - 50) / 150 x 255).
int SliderLeftToChannel(int left);
// The button position that shows a channel value.
int ChannelToSliderLeft(int value);
// A click on a bar at `clickLeft` moves the button 15 pixels toward it when
// the result stays within 50..200; nothing when it would leave that range.
std::optional<int> BarClickLeft(int buttonLeft, int clickLeft);

// A typed channel or tolerance value: clamped to 0..255, 0 when not a number.
int ClampByteText(std::string_view text);

} // namespace raster
