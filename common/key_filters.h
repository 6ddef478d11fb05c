#pragma once
// Character rules of the edit fields: each maps a typed character (Windows-1252;
// 8 is backspace, 13 Enter) to the character entered in its place, 0 dropping
// the key. The widgets apply them through common::FieldKeyFilter.

namespace common {

// Number fields: digits, backspace and Enter pass, and "." when `decimalPoint`;
// any other key becomes `other`.
char NumberFieldKey(char key, bool decimalPoint, char other);

// Key filter of whole-number edit fields: digits, backspace (8) and Enter (13)
// pass; every other key, "." and "," included, becomes the null character.
char DigitKeyFilter(char key);

// Key filter of signed decimal fields (positions, moves, angles): digits,
// backspace, Enter, "." and "-" pass, "," becomes "."; every other key is
// dropped. The number is read by ParseDecimal (number_text.h).
char SignedDecimalKeyFilter(char key);

} // namespace common
