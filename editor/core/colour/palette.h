#pragma once
// The palettes of the colour chooser (48 slots) and of the zone-colouring
// page (21 slots, twins of the chooser's first 21): the palette texts
// ("!"-joined decimal colour values), loading them into slots, and the
// right-click rule that stores the current colour in a slot.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace editor {

inline constexpr int kChooserSlots = 48;
inline constexpr int kPageSlots = 21;

// The fixed default palette.
extern const char* const kDefaultPaletteText;

using ChooserSlots = std::array<std::int32_t, kChooserSlots>;
using PageSlots = std::array<std::int32_t, kPageSlots>;

// Reads the values up to each "!" (the last value is what remains); slots
// beyond the values read take the last value read. A value that is not a
// number reads as 0.
ChooserSlots ParsePaletteText(std::string_view text);

// The 48 values joined by "!".
std::string PaletteText(const ChooserSlots& slots);

struct PaletteSlots {
    ChooserSlots chooser{};
    PageSlots page{};

    // Both slot sets from a text (the chooser's palette buttons).
    void loadBoth(std::string_view text);
    // Only the page's 21 slots (the colouring page's palette buttons).
    void loadPage(std::string_view text);

    // Right button on a chooser slot (1-based): the slot takes `colour`;
    // slots 1 to 21 are copied to their twin on the page.
    void storeInChooser(int slot, std::int32_t colour);
    // Right button on a page slot (1-based 1 to 21), copied to the chooser.
    void storeInPage(int slot, std::int32_t colour);
};

} // namespace editor
