#pragma once
// The current colour shared by the chooser and the colouring page: its three
// components, and how the sliders, the typed R/V/B fields, the colour field
// and the "Blocage curseurs" lock change it.

#include <cstdint>
#include <string_view>

namespace editor {

inline constexpr int kColourFieldSize = 256;

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Colour values are 0x00BBGGRR.
Rgb RgbOf(std::int32_t value);
std::int32_t ValueOf(Rgb rgb);

enum class Component { Red = 1, Green = 2, Blue = 3 };

int& ComponentOf(Rgb& rgb, Component c);
int ComponentOf(const Rgb& rgb, Component c);

// Sets one component (clamped to 0-255); with the lock, all three take it.
Rgb SetComponent(Rgb rgb, Component c, int value, bool locked);

// Dragging a slider by `delta`: without the lock only its component moves
// (clamped); with the lock all three move by the same amount, limited so that
// none leaves 0 to 255.
Rgb DragSlider(Rgb rgb, Component c, int delta, bool locked);

// A typed field on Enter: clamped to 0-255, text that is not a number is 0.
int TypedComponentValue(std::string_view text);

// The colour field: column x is green, row y blue, at the current red.
// Positions outside 0-255 are ignored (the colour is returned unchanged).
Rgb PickInField(Rgb rgb, int x, int y);

// Top-left of the cross marking (green, blue): 4 pixels up and left.
struct FieldPoint {
    int x = 0;
    int y = 0;
    bool operator==(const FieldPoint&) const = default;
};
FieldPoint FieldCrossPosition(Rgb rgb);

} // namespace editor
