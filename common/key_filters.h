#pragma once

namespace common {

// Key filter of whole-number edit fields: digits, backspace (8) and Enter (13)
// pass; every other key, "." and "," included, becomes the null character.
char DigitKeyFilter(char key);

} // namespace common
