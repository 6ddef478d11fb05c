/*
 * Orders Windows-1252 texts for the panel's lists in two stages: each byte is folded to a
 * lower-case base letter for a first comparison, and the raw unsigned bytes decide between texts
 * that fold alike. InsertSorted and Sorted both go through SortsBefore, so a list built by one
 * keeps the order the other expects.
 */
#include "editor/core/texts/sorted_texts.h"

#include <algorithm>
#include <array>

namespace editor::texts {
namespace {

// Windows-1252 letters 0xC0 to 0xFF folded to their lower-case base letter
// (ligatures and signs without one keep a place after "z").
constexpr std::string_view kFoldC0 = "aaaaaaaceeeeiiii"     // C0..CF
                                     "dnooooo\xd7ouuuuyts"  // D0..DF
                                     "aaaaaaaceeeeiiii"     // E0..EF
                                     "dnooooo\xf7ouuuuyty"; // F0..FF

// A to Z are lowered, bytes from 0xC0 up are looked up in the 64-entry table, a few bytes below
// are mapped by hand, and any other byte is kept.
unsigned char folded(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c - 'A' + 'a');
    }
    if (c >= 0xC0) {
        return static_cast<unsigned char>(kFoldC0[c - 0xC0]);
    }
    switch (c) {
    case 0x8A:
    case 0x9A:
        return 's'; // Š š
    case 0x8E:
    case 0x9E:
        return 'z'; // Ž ž
    case 0x9F:
        return 'y'; // Ÿ
    default:
        return c;
    }
}

} // namespace

bool SortsBefore(std::string_view a, std::string_view b) {
    const auto foldedLess = [](char x, char y) {
        return folded(static_cast<unsigned char>(x)) < folded(static_cast<unsigned char>(y));
    };
    // One folded comparison each way; when neither wins, the texts fold alike, as "Montjoie" and
    // "montjoie" do, and the bytes break the tie: 'M' (0x4D) comes before 'm' (0x6D).
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), foldedLess)) {
        return true;
    }
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), foldedLess)) {
        return false;
    }
    const auto byteLess = [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byteLess);
}

int InsertSorted(std::vector<std::string>& list, std::string text) {
    // upper_bound puts the text after every text that compares equal. Only identical bytes compare
    // equal, so a duplicate lands after its twin. The list must already be in SortsBefore order.
    const auto at =
        std::upper_bound(list.begin(), list.end(), text,
                         [](const std::string& x, const std::string& y) { return SortsBefore(x, y); });
    const int index = static_cast<int>(at - list.begin());
    list.insert(at, std::move(text));
    return index;
}

std::vector<std::string> Sorted(std::vector<std::string> list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const std::string& x, const std::string& y) { return SortsBefore(x, y); });
    return list;
}

} // namespace editor::texts
