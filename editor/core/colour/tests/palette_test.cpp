/*
 * Tests parsing of palette texts into the 48 chooser slots and writing them back. It covers
 * right-click stores into one slot or into both twins, loading only the 21 page slots, and reading
 * the personal palette from preference lines or from an older palette file.
 */
#include "editor/core/colour/palette.h"

#include "editor/core/colour/current_colour.h"
#include "editor/core/colour/personal_palette.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace editor;

namespace {

TEST(Palette, DefaultTextDecodesToItsColours) {
    // Only the first 21 slots, which are the page's twins, are checked colour by colour.
    const ChooserSlots slots = ParsePaletteText(kDefaultPaletteText);
    struct Case {
        int slot;
        Rgb rgb;
    };
    const Case cases[] = {{1, {0, 0, 255}},      {2, {255, 255, 0}},    {3, {255, 0, 0}},
                          {4, {0, 174, 0}},      {5, {255, 0, 128}},    {6, {255, 128, 0}},
                          {7, {255, 204, 204}},  {8, {255, 255, 255}},  {9, {224, 224, 224}},
                          {10, {170, 170, 170}}, {11, {128, 128, 128}}, {12, {0, 0, 0}},
                          {13, {0, 255, 255}},   {14, {255, 255, 128}}, {15, {255, 128, 128}},
                          {16, {128, 255, 128}}, {17, {255, 206, 255}}, {18, {255, 184, 113}},
                          {19, {128, 64, 0}},    {20, {120, 31, 104}},  {21, {0, 79, 0}}};
    for (const Case& c : cases) {
        EXPECT_EQ(RgbOf(slots[c.slot - 1]), c.rgb) << "slot " << c.slot;
    }
    // Writing the parsed default back gives exactly the default text, so that text is in the same
    // form PaletteText writes.
    EXPECT_EQ(slots[47], 6183458);
    EXPECT_EQ(PaletteText(slots), kDefaultPaletteText);
}

TEST(Palette, FewerThan48ValuesRepeatTheLastOne) {
    // With three values, slots 3 to 48 all take the third value.
    const ChooserSlots slots = ParsePaletteText("255!65280!16711680");
    EXPECT_EQ(slots[0], 255);
    EXPECT_EQ(slots[1], 65280);
    for (int k = 2; k < kChooserSlots; ++k) {
        EXPECT_EQ(slots[k], 16711680) << k;
    }
    // A value that is not a number reads as 0; an empty text gives black slots.
    EXPECT_EQ(ParsePaletteText("12!x!7")[1], 0);
    EXPECT_EQ(ParsePaletteText("")[47], 0);
}

TEST(Palette, RightClickStoresInOneSlotOrBothTwins) {
    PaletteSlots slots;
    slots.loadBoth(kDefaultPaletteText);
    const PaletteSlots before = slots;

    // Slot 30 is beyond the 21 twins, so the page stays unchanged and only chooser index 29
    // changes.
    slots.storeInChooser(30, 4242);
    EXPECT_EQ(slots.chooser[29], 4242);
    EXPECT_EQ(slots.page, before.page);
    ChooserSlots expected = before.chooser;
    expected[29] = 4242;
    EXPECT_EQ(slots.chooser, expected);

    // One-based slot 5 is index 4 in both the chooser and the page.
    slots.storeInChooser(5, 777);
    EXPECT_EQ(slots.chooser[4], 777);
    EXPECT_EQ(slots.page[4], 777);

    // Page slot 21 is the last twin and is copied to chooser index 20.
    slots.storeInPage(21, 99);
    EXPECT_EQ(slots.chooser[20], 99);
    EXPECT_EQ(slots.page[20], 99);
}

TEST(Palette, PageButtonsLoadOnlyThe21PageSlots) {
    PaletteSlots slots;
    slots.loadBoth(kDefaultPaletteText);
    // "1!2" gives page[0] = 1, and every later page slot takes the last value, 2. The chooser
    // keeps the default first slot.
    slots.loadPage("1!2");
    EXPECT_EQ(slots.page[0], 1);
    EXPECT_EQ(slots.page[20], 2);
    EXPECT_EQ(slots.chooser[0], 16711680);
}

TEST(PersonalPalette, LineMFound) {
    EXPECT_EQ(PaletteFromPreferenceLines({"A1", "M1!2!3", "M4"}), "1!2!3");
    EXPECT_FALSE(PaletteFromPreferenceLines({"A1"}));
}

TEST(PersonalPalette, HeldAtStartFromAnOlderPaletteFile) {
    const auto dir = std::filesystem::temp_directory_path() / "editor_colour_palette_test";
    std::filesystem::remove_all(dir);
    // The folder does not exist yet, so file_size fails and the default is returned.
    EXPECT_EQ(PaletteHeldAtStart(dir), kDefaultPaletteText);
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / kLegacyPaletteFileName, std::ios::binary);
        // The file ends with "\r\n", which does not end up in the returned text.
        out << "M1!2!3\r\n";
    }
    EXPECT_EQ(PaletteHeldAtStart(dir), "1!2!3");
    // An oversized file is not read.
    {
        std::ofstream out(dir / kLegacyPaletteFileName, std::ios::binary);
        // One megabyte is over the 4096-byte cap, so the file is not read and the default is
        // returned.
        out << "M" << std::string(1 << 20, '1');
    }
    EXPECT_EQ(PaletteHeldAtStart(dir), kDefaultPaletteText);
    std::filesystem::remove_all(dir);
}

} // namespace
