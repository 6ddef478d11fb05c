#pragma once
// The key rule of the assistant's type-ahead fields: the characters a word of
// the lists can hold, and nothing else.

namespace squaero {

// Backspace, tab, space, ' * - . [ ], the letters A–Z and a–z and the accented
// small letters à â ä ç è é ê ë î ï ô ö ù û ü (Windows-1252) pass; every other
// key is dropped (0).
char TypeAheadKey(char key);

} // namespace squaero
