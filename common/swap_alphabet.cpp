#include "common/swap_alphabet.h"

#include "common/large_pages.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace common {
namespace {

// The two alphabets of the text substitution: the same 155 Windows-1252
// characters (space to tilde, and the accented letters 0xC0..0xFF without
// 0xD0, 0xD7, 0xF0 and 0xF7) in two orders.
//
// THESE TABLES NEVER CHANGE. Every drawing, list and settings file written by
// the suite, and every data file of the server, is read back only with this
// exact pair: changing one byte here makes all of them unreadable.
constexpr std::array<unsigned char, kSwapAlphabetSize> kAlphabetP = {
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0xC0,
    0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD1,
    0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xE0, 0xE1, 0xE2,
    0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF1, 0xF2, 0xF3,
    0xF4, 0xF5, 0xF6, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,
};

constexpr std::array<unsigned char, kSwapAlphabetSize> kAlphabetQ = {
    0x71, 0x3B, 0x26, 0x52, 0xE4, 0xFF, 0x51, 0x7A, 0x2C, 0x66, 0xEF, 0x25, 0xDC, 0x67, 0x22, 0xC2,
    0xC7, 0xFE, 0xCC, 0x3D, 0x29, 0xD4, 0xEA, 0x49, 0xFD, 0x44, 0xE7, 0xD6, 0xF2, 0x27, 0x63, 0x5F,
    0xDB, 0xD2, 0x6C, 0x58, 0xCB, 0xC8, 0x45, 0x7E, 0x5D, 0x46, 0xCE, 0xC4, 0x57, 0xC0, 0xFA, 0x69,
    0x28, 0x5C, 0xD1, 0x33, 0xF3, 0xF8, 0x47, 0x2F, 0x78, 0x6A, 0xEC, 0xF6, 0x4A, 0x7C, 0xCD, 0x76,
    0xF1, 0x60, 0xC5, 0x2B, 0xFB, 0xDD, 0x36, 0x77, 0x3C, 0x4F, 0x5A, 0x7B, 0x5E, 0xDE, 0x43, 0x40,
    0x4E, 0x72, 0x2A, 0xF4, 0x3A, 0xF9, 0x74, 0x59, 0x53, 0x55, 0xC6, 0x42, 0x3F, 0xE3, 0x31, 0x4C,
    0x24, 0xE8, 0x73, 0x62, 0x61, 0x79, 0xE9, 0xC9, 0xC3, 0x6E, 0x56, 0x54, 0x34, 0x2E, 0xF5, 0xD3,
    0x21, 0x2D, 0x20, 0x3E, 0xD5, 0xEE, 0xE6, 0xCA, 0x32, 0xD8, 0xE2, 0xDA, 0x70, 0x50, 0x4B, 0x30,
    0x4D, 0x37, 0x38, 0x6F, 0x75, 0x64, 0xEB, 0xE0, 0xCF, 0xE5, 0xFC, 0x6B, 0xC1, 0xE1, 0x5B, 0xD9,
    0x7D, 0x41, 0x35, 0x23, 0xED, 0xDF, 0x48, 0x39, 0x68, 0x6D, 0x65,
};

using ByteMap = std::array<unsigned char, 256>;

// Byte-to-byte map from one alphabet to the other; bytes in neither map to
// themselves.
constexpr ByteMap makeMap(const std::array<unsigned char, kSwapAlphabetSize>& from,
                          const std::array<unsigned char, kSwapAlphabetSize>& to) {
    ByteMap map{};
    for (int b = 0; b < 256; ++b) {
        map[b] = static_cast<unsigned char>(b);
    }
    // Walk backwards so the first occurrence wins, as the lookup is defined.
    for (int k = kSwapAlphabetSize - 1; k >= 0; --k) {
        map[from[k]] = to[k];
    }
    return map;
}

constexpr ByteMap kEncodeMap = makeMap(kAlphabetP, kAlphabetQ);
constexpr ByteMap kDecodeMap = makeMap(kAlphabetQ, kAlphabetP);

// The map of two neighbouring bytes at once, indexed by the two bytes read as
// one 16-bit word.
using PairMap = std::array<std::uint16_t, 1 << 16>;

PairMap makePairMap(const ByteMap& map) {
    PairMap pairs{};
    for (std::uint32_t v = 0; v < pairs.size(); ++v) {
        const auto word = static_cast<std::uint16_t>(v);
        std::array<unsigned char, 2> bytes;
        std::memcpy(bytes.data(), &word, bytes.size());
        bytes = {map[bytes[0]], map[bytes[1]]};
        std::memcpy(&pairs[v], bytes.data(), bytes.size());
    }
    return pairs;
}

struct Maps {
    const ByteMap& bytes;
    const PairMap& pairs;
};

// Each pair map is made the first time its direction is used.
Maps mapsFor(SwapDirection direction) {
    if (direction == SwapDirection::Encode) {
        static const PairMap encode = makePairMap(kEncodeMap);
        return {kEncodeMap, encode};
    }
    static const PairMap decode = makePairMap(kDecodeMap);
    return {kDecodeMap, decode};
}

// Swaps the bytes of a piece whose first byte is at 1-based position 1 modulo
// 4: 0-based indices i with i mod 4 = 0 or 3. After the first, they come in
// neighbouring pairs (3, 4), (7, 8) ... swapped together.
void swapBytes(unsigned char* bytes, size_t size, Maps maps) {
    if (size == 0) {
        return;
    }
    const auto swapPair = [&maps](unsigned char* at) {
        std::uint16_t pair;
        std::memcpy(&pair, at, sizeof pair);
        pair = maps.pairs[pair];
        std::memcpy(at, &pair, sizeof pair);
    };
    bytes[0] = maps.bytes[bytes[0]];
    size_t i = 3;
    for (; i + 6 <= size; i += 8) {
        swapPair(bytes + i);
        swapPair(bytes + i + 4);
    }
    for (; i + 2 <= size; i += 4) {
        swapPair(bytes + i);
    }
    if (i < size) {
        bytes[i] = maps.bytes[bytes[i]];
    }
}

} // namespace

void SwapAlphabetInPlace(std::string& line, SwapDirection direction) {
    swapBytes(reinterpret_cast<unsigned char*>(line.data()), line.size(), mapsFor(direction));
}

std::string SwapAlphabet(std::string_view line, SwapDirection direction) {
    const Maps maps = mapsFor(direction);
    std::string out;
    out.reserve(line.size());
    AdviseLargePages(out.data(), line.size());
    // Copied and swapped a piece at a time, each piece swapped while the copy
    // is still in cache; pieces of a multiple of 4 bytes keep the positions.
    constexpr size_t kPiece = size_t{1} << 15;
    for (size_t at = 0; at < line.size(); at += kPiece) {
        const std::string_view piece = line.substr(at, kPiece);
        out.append(piece);
        swapBytes(reinterpret_cast<unsigned char*>(out.data()) + at, piece.size(), maps);
    }
    return out;
}

std::string_view SwapAlphabetSource(SwapDirection direction) {
    const auto& a = direction == SwapDirection::Encode ? kAlphabetP : kAlphabetQ;
    return {reinterpret_cast<const char*>(a.data()), a.size()};
}

std::string_view SwapAlphabetTarget(SwapDirection direction) {
    return SwapAlphabetSource(direction == SwapDirection::Encode ? SwapDirection::Decode
                                                                 : SwapDirection::Encode);
}

} // namespace common
