#pragma once
// TermCode: the 2-character code of a blazon term, held as one 16-bit value
// (first byte high) so coded descriptions compare code by code.

#include <cstdint>
#include <string>
#include <string_view>

namespace search {

using TermCode = std::uint16_t;
inline constexpr std::size_t kTermCodeCount = 65536;

inline TermCode MakeTermCode(char first, char second) {
    return static_cast<TermCode>((static_cast<unsigned char>(first) << 8) |
                                 static_cast<unsigned char>(second));
}
inline TermCode MakeTermCode(std::string_view twoChars) {
    return twoChars.size() < 2 ? 0 : MakeTermCode(twoChars[0], twoChars[1]);
}
inline std::string TermCodeText(TermCode code) {
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}
// The code at 0-based code index i of a coded description.
inline TermCode CodeAt(std::string_view coded, std::size_t i) {
    return MakeTermCode(coded[2 * i], coded[2 * i + 1]);
}

} // namespace search
