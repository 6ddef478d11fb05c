#pragma once
// The maker's armorial source: a folder of UTF-8 tab-separated files
// (armoriaux, familles, termes, nombres, classes, lieux, abreviations).

#include "tools/sqr-build/family_table.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sqrbuild {

struct SourceArmorial {
    std::string code, title, author, complement, reference;
    std::vector<std::string> volumes;
};

// A term of the dictionary. Its forms (the "terme" cell split on "|", such as
// "rose|roses") share one code; the first is the one the lists show.
struct SourceTerm {
    std::vector<std::string> forms;
    bool firstLevel = false;
    bool listed = false;
};

struct SourceCountWord {
    int value = 0;
    std::string word;
};

struct SourceClass {
    std::string name;
    std::vector<std::string> words;
};

struct SourcePlace {
    bool region = false;
    std::string code, name;
    std::vector<std::string> countries; // regions only
};

struct SourceAbbreviation {
    std::string abbreviation, expansion;
};

struct ArmorialSource {
    std::vector<SourceArmorial> armorials;
    FamilyTable families;
    std::vector<SourceTerm> terms;
    std::vector<SourceCountWord> countWords;
    std::vector<SourceClass> classes;
    std::vector<SourcePlace> places;
    std::vector<SourceAbbreviation> abbreviations;
};

// Reads the source from its files' texts (file name → UTF-8 text); nothing,
// with a French message in `error`, when a file or a cell is not valid.
std::optional<ArmorialSource>
ParseArmorialSource(const std::vector<std::pair<std::string, std::string>>& files, std::string& error);
// The same from the files of a folder. A file larger than the format can
// need, and a familles.tsv of more rows than family numbers can tell apart,
// are refused before they are read whole.
std::optional<ArmorialSource> ReadArmorialSource(const std::filesystem::path& folder, std::string& error);

// The largest table other than familles.tsv a source may hold.
inline constexpr std::uintmax_t kMaxSmallTableBytes = 64u << 20;

} // namespace sqrbuild
