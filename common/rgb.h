#pragma once
// Colours are 32-bit values whose low byte is red, then green, then blue
// (16711680 is blue); the high byte is ignored. RgbBytes is a pixel of a
// 24-bit bitmap: blue, green, red.

#include <cstdint>

namespace common {

using Colour = std::uint32_t;

struct RgbBytes {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    bool operator==(const RgbBytes&) const = default;
};

inline std::uint8_t RedOf(Colour c) { return c & 0xFF; }
inline std::uint8_t GreenOf(Colour c) { return (c >> 8) & 0xFF; }
inline std::uint8_t BlueOf(Colour c) { return (c >> 16) & 0xFF; }
inline Colour MakeColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Colour(red) | (Colour(green) << 8) | (Colour(blue) << 16);
}

inline RgbBytes MakeRgbBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return RgbBytes{blue, green, red};
}
inline RgbBytes ColorToRgbBytes(Colour c) { return MakeRgbBytes(RedOf(c), GreenOf(c), BlueOf(c)); }
inline bool SameRgb(Colour a, Colour b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

} // namespace common
