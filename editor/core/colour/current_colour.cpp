/*
 * Converts between packed colour values and components, and applies each edit to the current
 * colour. The edits are a set value, a slider drag, a typed field and a pick in the field. Each
 * one keeps the components in 0 to 255.
 */
#include "editor/core/colour/current_colour.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace editor {

namespace {

int clampByte(long long v) {
    return static_cast<int>(std::clamp<long long>(v, 0, 255));
}

} // namespace

// Red is the low byte: 0x00102030 gives red 48, green 32, blue 16.
Rgb RgbOf(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
            static_cast<int>((v >> 16) & 0xFF)};
}

std::int32_t ValueOf(Rgb rgb) {
    return rgb.red + 256 * rgb.green + 65536 * rgb.blue;
}

int& ComponentOf(Rgb& rgb, Component c) {
    switch (c) {
    case Component::Red:
        return rgb.red;
    case Component::Green:
        return rgb.green;
    case Component::Blue:
        break;
    }
    return rgb.blue;
}

int ComponentOf(const Rgb& rgb, Component c) {
    // Reuses the mutable overload; the reference it returns is only read.
    return ComponentOf(const_cast<Rgb&>(rgb), c);
}

Rgb SetComponent(Rgb rgb, Component c, int value, bool locked) {
    const int v = clampByte(value);
    if (locked) {
        return {v, v, v};
    }
    ComponentOf(rgb, c) = v;
    return rgb;
}

Rgb DragSlider(Rgb rgb, Component c, int delta, bool locked) {
    if (!locked) {
        ComponentOf(rgb, c) = clampByte(static_cast<long long>(ComponentOf(rgb, c)) + delta);
        return rgb;
    }
    const int low = std::min({rgb.red, rgb.green, rgb.blue});
    const int high = std::max({rgb.red, rgb.green, rgb.blue});
    // With the lock the delta is limited by the lowest and highest components. For (10, 100, 250)
    // and delta +20 the limit is 5, giving (15, 105, 255).
    const int d = std::clamp(delta, -low, 255 - high);
    return {rgb.red + d, rgb.green + d, rgb.blue + d};
}

int TypedComponentValue(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    long long value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // A leading '+' is skipped, since from_chars does not accept it.
    if (first != last && *first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Too-large numbers give 255 and too-small negative ones give 0, matching the clamp.
        return (first != last && *first == '-') ? 0 : 255;
    }
    // Trailing text after the number makes the whole field 0, so "12a" gives 0.
    if (error != std::errc{} || end != last) {
        return 0;
    }
    return clampByte(value);
}

Rgb PickInField(Rgb rgb, int x, int y) {
    if (x < 0 || y < 0 || x >= kColourFieldSize || y >= kColourFieldSize) {
        return rgb;
    }
    rgb.green = x;
    rgb.blue = y;
    return rgb;
}

FieldPoint FieldCrossPosition(Rgb rgb) {
    // A pick at green 10, blue 20 puts the cross's top-left at (6, 16).
    return {rgb.green - 4, rgb.blue - 4};
}

} // namespace editor
