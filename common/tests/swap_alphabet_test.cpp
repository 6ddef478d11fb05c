#include "common/swap_alphabet.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

using namespace common;

TEST(SwapAlphabet, AlphabetsHoldTheSame155DistinctCharactersWithoutLineBreaksOrTabs) {
    const auto p = SwapAlphabetSource(SwapDirection::Encode);
    const auto q = SwapAlphabetTarget(SwapDirection::Encode);
    ASSERT_EQ(p.size(), 155u);
    ASSERT_EQ(q.size(), 155u);
    const std::set<char> ps(p.begin(), p.end()), qs(q.begin(), q.end());
    EXPECT_EQ(ps.size(), 155u);
    EXPECT_EQ(ps, qs);
    EXPECT_NE(p, q);
    for (char c : {'\r', '\n', '\t'}) {
        EXPECT_EQ(ps.count(c), 0u);
    }
}

TEST(SwapAlphabet, OnlyPositionsOneAndZeroModuloFourChange) {
    const std::string p(SwapAlphabetSource(SwapDirection::Encode));
    const std::string q(SwapAlphabetTarget(SwapDirection::Encode));
    // Nine copies of the first alphabet character: 1-based positions 1, 4, 5, 8, 9 change.
    const std::string line(9, p[0]);
    const std::string encoded = SwapAlphabet(line, SwapDirection::Encode);
    ASSERT_EQ(encoded.size(), line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const size_t position = i + 1;
        const bool swapped = position % 4 == 1 || position % 4 == 0;
        EXPECT_EQ(encoded[i], swapped ? q[0] : p[0]) << "position " << position;
    }
}

TEST(SwapAlphabet, EdgeLines) {
    const std::string p(SwapAlphabetSource(SwapDirection::Encode));
    EXPECT_EQ(SwapAlphabet("", SwapDirection::Encode), "");
    // One character: only it changes.
    EXPECT_EQ(SwapAlphabet(std::string(1, p[7]), SwapDirection::Encode),
              std::string(1, SwapAlphabetTarget(SwapDirection::Encode)[7]));
    // Characters in neither alphabet pass unchanged at every position.
    const std::string controls = "\x01\x02\x7F\x80\xA4\xB5\x1F\x0B";
    EXPECT_EQ(SwapAlphabet(controls, SwapDirection::Encode), controls);
    EXPECT_EQ(SwapAlphabet(controls, SwapDirection::Decode), controls);
}

TEST(SwapAlphabet, DecodingUndoesEncodingForEveryByteAtEveryPosition) {
    std::string line;
    for (int round = 0; round < 4; ++round) {
        for (int b = 0; b < 256; ++b) {
            line += static_cast<char>(b);
        }
        line += 'x'; // shift the phase so each byte meets each position class
    }
    const std::string encoded = SwapAlphabet(line, SwapDirection::Encode);
    EXPECT_NE(encoded, line);
    EXPECT_EQ(SwapAlphabet(encoded, SwapDirection::Decode), line);
}

TEST(SwapAlphabet, FixedPairNeverChanges) {
    // Files already written depend on these exact bytes: this expectation must never be edited.
    EXPECT_EQ(SwapAlphabet("Tr 1 d'azur, au lion d'or", SwapDirection::Encode), "\xF3"
                                                                                "r \xFE"
                                                                                "qd'`\xC6"
                                                                                "ur\xDC"
                                                                                "qauq^ioCqd'@*");
}

TEST(SwapAlphabet, RandomLinesSwapAsThePlainLookupDoes) {
    // Each byte at 1-based position 1 or 0 modulo 4 looked up in the source
    // alphabet and replaced from the target one; lines longer than the pieces
    // a copy is made in, of every length modulo 4.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const size_t size :
         {size_t{1}, size_t{5}, size_t{4099}, size_t{32768}, size_t{32771}, size_t{100002}}) {
        std::string line(size, ' ');
        for (char& c : line) {
            c = static_cast<char>(byte(random));
        }
        for (const auto direction : {SwapDirection::Encode, SwapDirection::Decode}) {
            const std::string_view from = SwapAlphabetSource(direction), to = SwapAlphabetTarget(direction);
            std::string expected = line;
            for (size_t i = 0; i < expected.size(); ++i) {
                const size_t at = from.find(expected[i]);
                if ((i % 4 == 0 || i % 4 == 3) && at != std::string_view::npos) {
                    expected[i] = to[at];
                }
            }
            ASSERT_EQ(SwapAlphabet(line, direction), expected) << size;
            std::string inPlace = line;
            SwapAlphabetInPlace(inPlace, direction);
            ASSERT_EQ(inPlace, expected) << size;
        }
    }
}
