#pragma once
// The character substitution applied, line by line, to the suite's drawing,
// list and index files and to the server's blazon texts.

#include <string>
#include <string_view>

namespace common {

enum class SwapDirection { Encode, Decode };

inline constexpr int kSwapAlphabetSize = 155;

// Exchanges the characters at 1-based positions 1, 4, 5, 8, 9, ... (p mod 4 is
// 0 or 1) between the two fixed alphabets; other positions and characters
// found in neither alphabet are left alone. Encoding then decoding gives the
// line back. Apply it to one line at a time, without its line break.
std::string SwapAlphabet(std::string_view line, SwapDirection direction);
// The same, in place: for a large line that need not be copied.
void SwapAlphabetInPlace(std::string& line, SwapDirection direction);

// The alphabet a character is looked up in, and the one it is replaced from.
std::string_view SwapAlphabetSource(SwapDirection direction);
std::string_view SwapAlphabetTarget(SwapDirection direction);

} // namespace common
