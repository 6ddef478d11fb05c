/*
 * Checks the Windows-1252 conversions. Every byte 0 to 255 survives a trip to UTF-8 and back.
 * Chosen bytes map to and from their code points. UTF-8 that the code page cannot hold, or that is
 * malformed, gives no result.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

using namespace common;

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    // All 256 bytes are included, 0x81 among them, which the table below maps to U+0081.
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::string utf8 = Cp1252ToUtf8(all);
    const auto back = Utf8ToCp1252(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Cp1252, KnownCharacters) {
    struct Case {
        unsigned char byte;
        char32_t codePoint;
    };
    const Case cases[] = {
        {0x41, U'A'},     {0x80, 0x20AC /* euro */}, {0xA3, 0xA3 /* pound */}, {0xA4, 0xA4},
        {0xA7, 0xA7},     {0xB5, 0xB5 /* micro */},  {0x9C, 0x0153 /* oe */},  {0xE9, 0xE9},
        {0x81, 0x81},     {0x9F, 0x0178},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUnicode(c.byte), c.codePoint) << int(c.byte);
        ASSERT_TRUE(UnicodeToCp1252(c.codePoint).has_value());
        EXPECT_EQ(*UnicodeToCp1252(c.codePoint), c.byte);
    }
}

TEST(Cp1252, RefusesWhatTheCodePageCannotHold) {
    const char* refused[] = {
        "\xE2\x82\xBD",      // rouble sign
        "ab\xC4\x80",        // A with macron
        "\xF0\x9F\x98\x80",  // emoji
        "\xC3",              // truncated sequence
        "\xC0\xAF",          // overlong slash
        "\xED\xA0\x80",      // surrogate
        "\xFF",              // not UTF-8 at all
    };
    for (const char* text : refused) {
        EXPECT_FALSE(Utf8ToCp1252(text).has_value()) << text;
    }
    // Accented letters and "œ" come out as single Windows-1252 bytes. The literal is split after
    // each escape so that a following letter such as 'c' is not read as another hex digit.
    EXPECT_EQ(Utf8ToCp1252("Écu à la fasce d'or, œil"), std::string("\xC9" "cu \xE0 la fasce d'or, \x9C" "il"));
}
