#pragma once
// Windows-1252 codec. Every model, file and table string of the suite holds
// Windows-1252 bytes; text is converted to and from Unicode only where it meets
// the user (widgets, UTF-8 output of the tools, UTF-8 sources).

#include <optional>
#include <string>
#include <string_view>

namespace common {

// Unicode code point of one Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the
// same value, so all 256 bytes round-trip.
char32_t Cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or nothing when the code page has no
// such character.
std::optional<unsigned char> UnicodeToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view cp1252);

// Converts UTF-8 text to Windows-1252. Returns nothing when the text is not
// valid UTF-8 or holds a character outside the code page: such text is
// refused, never silently changed.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

} // namespace common
