/*
 * Builds a byte-to-text fold table once and uses it to give each Windows-1252 text a comparison
 * key; comparisons and the sorted lists order texts by that key, then by raw bytes.
 */
#include "registers/index/collation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace registers {
namespace {

// The folded form of every Windows-1252 byte (one or two characters).
struct FoldTable {
    std::array<std::string, 256> folded;

    // Every byte starts as itself and ASCII capitals become lower case; then groups of bytes are
    // overwritten with one- or two-letter strings, so a key can be longer than its text.
    FoldTable() {
        for (int c = 0; c < 256; ++c) {
            folded[c] = std::string(1, static_cast<char>(c));
        }
        for (int c = 'A'; c <= 'Z'; ++c) {
            folded[c] = std::string(1, static_cast<char>(c - 'A' + 'a'));
        }
        const auto set = [&](std::string_view bytes, const char* to) {
            for (unsigned char b : bytes) {
                folded[b] = to;
            }
        };
        set("\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5\xAA", "a");
        set("\xC6\xE6", "ae");
        set("\xC7\xE7", "c");
        set("\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", "e");
        set("\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", "i");
        set("\xD1\xF1", "n");
        set("\xD2\xD3\xD4\xD5\xD6\xD8\xF2\xF3\xF4\xF5\xF6\xF8\xBA", "o");
        set("\x8C\x9C", "oe");
        set("\x8A\x9A", "s");
        set("\xDF", "ss");
        set("\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC", "u");
        set("\xDD\xFD\xFF\x9F", "y");
        set("\x8E\x9E", "z");
    }
};

const FoldTable& foldTable() {
    // Built on first use; the static keeps the table for every later call.
    static const FoldTable table;
    return table;
}

} // namespace

std::string CollationKey(std::string_view text) {
    const FoldTable& table = foldTable();
    std::string key;
    key.reserve(text.size());
    for (unsigned char c : text) {
        key += table.folded[c];
    }
    return key;
}

bool CollationLess(std::string_view a, std::string_view b) {
    const std::string ka = CollationKey(a), kb = CollationKey(b);
    // Equal keys fall back to the bytes: "Abc" and "abc" share the key "abc", and "Abc" comes
    // first because 'A' is 65 and 'a' is 97.
    return ka != kb ? ka < kb : a < b;
}

std::vector<std::string> SortedUnique(std::vector<std::string> texts) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(texts.size());
    for (std::string& t : texts) {
        if (!t.empty()) {
            keyed.emplace_back(CollationKey(t), std::move(t));
        }
    }
    std::sort(keyed.begin(), keyed.end());
    // Pairs compare by key and then by text, so unique drops only identical texts; "Abc" and "abc"
    // both stay, next to each other.
    keyed.erase(std::unique(keyed.begin(), keyed.end()), keyed.end());
    std::vector<std::string> out;
    out.reserve(keyed.size());
    for (auto& [key, text] : keyed) {
        out.push_back(std::move(text));
    }
    return out;
}

} // namespace registers
