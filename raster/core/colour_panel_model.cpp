/*
 * Holds the colour panel's state: the front and back colours, which of them edits go to, which
 * swatch is framed, and the three channel values shown. Every channel setter clamps to 0..255 and
 * then writes the shown values into the edited colour, so the two agree after each call. Choosing,
 * swapping and resetting go the other way and load the shown values from a swatch. The free
 * functions map slider positions, bar clicks and typed text to channel values.
 */
#include "raster/core/colour_panel_model.h"

#include "common/number_text.h"
#include "common/rounding.h"

#include <algorithm>

namespace raster {
namespace {

int clampByte(int v) {
    return std::clamp(v, 0, 255);
}

} // namespace

// The return after the switch is reached only by a value outside the three channels.
int ColourPanelModel::channel(Channel c) const {
    switch (c) {
    case Channel::Red:
        return red_;
    case Channel::Green:
        return green_;
    case Channel::Blue:
        return blue_;
    }
    return 0;
}

void ColourPanelModel::showColour(common::Colour colour) {
    red_ = common::RedOf(colour);
    green_ = common::GreenOf(colour);
    blue_ = common::BlueOf(colour);
}

// Writes into the swatch named by edited_, which Alt can change while framed_ stays.
void ColourPanelModel::giveToEdited() {
    const common::Colour colour = common::MakeColour(red_, green_, blue_);
    (edited_ == EditedColour::Front ? front_ : back_) = colour;
}

// Loads the swatch's values without writing back, so the swatch itself is left as it was.
void ColourPanelModel::chooseSwatch(EditedColour swatch) {
    edited_ = swatch;
    framed_ = swatch;
    showColour(swatch == EditedColour::Front ? front_ : back_);
}

// Changes only where the next edit goes; the shown values and the frame stay as they were.
void ColourPanelModel::setAltHeld(bool held) {
    edited_ = held ? EditedColour::Back : EditedColour::Front;
}

void ColourPanelModel::setChannel(Channel c, int value) {
    switch (c) {
    case Channel::Red:
        red_ = clampByte(value);
        break;
    case Channel::Green:
        green_ = clampByte(value);
        break;
    case Channel::Blue:
        blue_ = clampByte(value);
        break;
    }
    giveToEdited();
}

void ColourPanelModel::setChannels(int red, int green, int blue) {
    red_ = clampByte(red);
    green_ = clampByte(green);
    blue_ = clampByte(blue);
    giveToEdited();
}

// The picked colour becomes both the shown values and the colour of the swatch Alt selects.
void ColourPanelModel::pick(common::Colour colour, bool alt) {
    edited_ = alt ? EditedColour::Back : EditedColour::Front;
    showColour(colour);
    giveToEdited();
}

// Reloads the shown values from the edited swatch, so the panel follows the colour now held in it.
void ColourPanelModel::swapColours() {
    std::swap(front_, back_);
    showColour(edited_ == EditedColour::Front ? front_ : back_);
}

void ColourPanelModel::resetColours() {
    front_ = common::MakeColour(0, 0, 0);
    back_ = common::MakeColour(255, 255, 255);
    showColour(edited_ == EditedColour::Front ? front_ : back_);
}

// Scales the column to 0..255 over the bar's width: column 75 of 150 gives 127.5, rounded half to
// even to 128. Columns past the width clamp to 255, a width of 0 or less gives 0, and the other
// two channels keep their shown values.
common::Colour ColourPanelModel::barColour(Channel c, int column, int barWidth) const {
    const int value = barWidth > 0 ? clampByte(common::RoundHalfEven(double(column) / barWidth * 255)) : 0;
    switch (c) {
    case Channel::Red:
        return common::MakeColour(value, green_, blue_);
    case Channel::Green:
        return common::MakeColour(red_, value, blue_);
    case Channel::Blue:
        return common::MakeColour(red_, green_, value);
    }
    return 0;
}

// Red stays at its shown value; x sets green and y sets blue, each clamped to 0..255.
common::Colour ColourPanelModel::fieldColour(int x, int y) const {
    return common::MakeColour(red_, clampByte(x), clampByte(y));
}

// Maps a travel of 150 positions from kSliderLeftMin onto 0..255: 75 positions give 127.5, rounded
// to 128.
int SliderLeftToChannel(int left) {
    return clampByte(common::RoundHalfEven((left - kSliderLeftMin) / 150.0 * 255));
}

// The inverse: 128 gives 75.29, rounded to 75, so 75 positions survive the round trip.
int ChannelToSliderLeft(int value) {
    return kSliderLeftMin + common::RoundHalfEven(clampByte(value) / 255.0 * 150);
}

// A click on the button gives no move; a click on either side moves one kBarStep toward it, unless
// that step would leave kSliderLeftMin..kSliderLeftMax, which gives no move.
std::optional<int> BarClickLeft(int buttonLeft, int clickLeft) {
    if (clickLeft == buttonLeft) {
        return std::nullopt;
    }
    const int moved = buttonLeft + (clickLeft > buttonLeft ? kBarStep : -kBarStep);
    if (moved < kSliderLeftMin || moved > kSliderLeftMax) {
        return std::nullopt;
    }
    return moved;
}

// Text that does not parse gives 0; a number out of range clamps, so "300" gives 255 and "-5"
// gives 0.
int ClampByteText(std::string_view text) {
    const auto value = common::ParseInt32(text);
    return value ? clampByte(*value) : 0;
}

} // namespace raster
