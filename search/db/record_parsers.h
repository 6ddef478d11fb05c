#pragma once
// Parsers of the record lines of the server files. Each takes the payload (the
// line without its 2-letter kind) and never reads out of bounds: a malformed
// line gives nothing or an empty field, never a crash.

#include "search/db/armorial_db.h"

#include <optional>
#include <string_view>

namespace search {

// AF, RN, RC: a decimal number; -1 when it is not one.
std::int32_t ParsePrefixNumber(std::string_view payload);

// AR: after "¤Z", the code then the fields "¤N", "¤T", "¤A", "¤C", "¤R",
// "¤D", then after the first "$" the volume names each ended by "$".
std::optional<Armorial> ParseArmorialRecord(std::string_view payload);

// NB: code, 2-digit value, number word from character 5.
std::optional<CountWord> ParseCountWord(std::string_view payload);

// TM, PM, LS, DM: code then text.
struct CodedText {
    std::string code;
    std::string text;
};
std::optional<CodedText> ParseCodedText(std::string_view payload, std::size_t codeLength = 2);

// RH, PX, CX, SX: code, text, "$", decimal count.
std::optional<CountedTerm> ParseCountedTerm(std::string_view payload);

// RM: "0" or "2" then a 2-character abbreviation, any other first character
// then a 1-character abbreviation; the rest is the expansion.
std::optional<AbbreviationPair> ParseAbbreviation(std::string_view payload);

// PC: class name, "¤", then items of code, word and "§".
WordClass ParseWordClass(std::string_view payload, int classNumber);

// PY: code then name.
std::optional<Place> ParseCountry(std::string_view payload);
// RG: code, name, "$", then country names each followed by "$".
std::optional<Region> ParseRegion(std::string_view payload);

} // namespace search
