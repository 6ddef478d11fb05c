#pragma once
// The fixed tables compiled into S_QUAERO: separators, stop words, tinctures,
// letter case and accent folding. All texts are Windows-1252 bytes.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// Space ! " ' ( ) , . / : ; ? [ ] { }
bool IsSeparator(unsigned char c);
// The same set without "?" (mottos, names and comments, where "?" is a wildcard).
bool IsWildcardSeparator(unsigned char c);

// The 25 stop words ("d", "l", "s", "au", …), in small letters.
bool IsStopWord(std::string_view word);
// The stop words, sorted.
const std::vector<std::string>& StopWords();

// The 15 tincture names looked up in the second-level terms, and the
// first-level expression "au naturel".
const std::vector<std::string>& TinctureNames();
const std::string& AuNaturel();

// Capitals and small letters of Windows-1252, accented letters included.
std::string ToCapitals(std::string_view text);
std::string ToSmall(std::string_view text);
// The same written into `out` (its buffer reused), for loops over many words.
void ToCapitalsInto(std::string_view text, std::string& out);
void ToSmallInto(std::string_view text, std::string& out);
// Capitals of a to z only, every other byte unchanged.
std::string ToCapitalsAscii(std::string_view text);

// Replaces each of the 53 accented letters by its plain capital.
std::string FoldAccents(std::string_view text);
// Capitals, then folded: the form type-ahead compares.
std::string FoldedCapitals(std::string_view text);
// The same into `out`, reusing its storage.
void FoldedCapitalsInto(std::string_view text, std::string& out);

} // namespace search
