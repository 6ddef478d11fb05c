/*
 * Reads and writes '!'-separated palette texts and keeps the chooser's slots and the page's slots
 * matched. Slot numbers given to the store methods start at 1. Any slot that also exists on the
 * other side is written to both.
 */
#include "editor/core/colour/palette.h"

#include <charconv>

namespace editor {

const char* const kDefaultPaletteText =
    "16711680!65535!255!44544!8388863!33023!13421823!16777215!14737632!11184810!8421504!0!16776960!8454143!"
    "8421631!8454016!16764671!7452927!16512!6823800!20224!16777115!16777068!16776960!12697856!8552960!"
    "5460736!"
    "9961471!7012351!2686975!52942!37779!20303!13027071!8553215!2237183!204!130!79!9961367!7012202!2293538!"
    "4892159!28895!19351!497912!5243039!6183458";

namespace {

// A field that is empty, not a number, or has trailing text reads as 0.
std::int32_t readValue(std::string_view field) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size()) {
        return 0;
    }
    return value;
}

} // namespace

// Fields past kChooserSlots are ignored. Missing slots repeat the last value read, so "5!7" fills
// 5, 7, 7, 7 and so on.
ChooserSlots ParsePaletteText(std::string_view text) {
    ChooserSlots slots{};
    int k = 0;
    while (k < kChooserSlots) {
        const size_t bang = text.find('!');
        slots[k++] = readValue(text.substr(0, bang));
        if (bang == std::string_view::npos) {
            break;
        }
        text.remove_prefix(bang + 1);
    }
    for (int j = k; j < kChooserSlots; ++j) {
        // k is at least 1 here, since the loop always reads one field, even from empty text.
        slots[j] = slots[k - 1];
    }
    return slots;
}

std::string PaletteText(const ChooserSlots& slots) {
    std::string text;
    for (int k = 0; k < kChooserSlots; ++k) {
        if (k > 0) {
            text += '!';
        }
        text += std::to_string(slots[k]);
    }
    return text;
}

// The page takes the first kPageSlots of the chooser's values.
void PaletteSlots::loadBoth(std::string_view text) {
    chooser = ParsePaletteText(text);
    for (int k = 0; k < kPageSlots; ++k) {
        page[k] = chooser[k];
    }
}

void PaletteSlots::loadPage(std::string_view text) {
    const ChooserSlots values = ParsePaletteText(text);
    for (int k = 0; k < kPageSlots; ++k) {
        page[k] = values[k];
    }
}

void PaletteSlots::storeInChooser(int slot, std::int32_t colour) {
    if (slot < 1 || slot > kChooserSlots) {
        return;
    }
    chooser[slot - 1] = colour;
    // Slots the page also has are mirrored there.
    if (slot <= kPageSlots) {
        page[slot - 1] = colour;
    }
}

void PaletteSlots::storeInPage(int slot, std::int32_t colour) {
    if (slot < 1 || slot > kPageSlots) {
        return;
    }
    page[slot - 1] = colour;
    chooser[slot - 1] = colour;
}

} // namespace editor
