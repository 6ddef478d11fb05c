#pragma once
// Family numbers inside postings: 3-character groups written in base 129.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace search {

using FamilyNumber = std::uint32_t;

inline constexpr int kBase129 = 129;
inline constexpr int kPostingDigits = 3;

// The digit value of a Windows-1252 byte, or -1 when it is outside the alphabet.
int Base129DigitValue(unsigned char c);
// The byte of a digit value 0..128.
char Base129Digit(int value);

// Sum of digit * 129^(length - position); a byte outside the alphabet counts as 0.
std::uint64_t Decode129(std::string_view digits);

// The `width` digits of `value`, most significant first (value < 129^width).
std::string Encode129(std::uint64_t value, int width);

// The family numbers of a posting string, sorted and without duplicates; a
// trailing incomplete group and numbers not below `familyLimit` are dropped.
std::vector<FamilyNumber> DecodePostings(std::string_view postings, std::size_t familyLimit);

// The posting string of sorted family numbers.
std::string EncodePostings(const std::vector<FamilyNumber>& families);

} // namespace search
