#pragma once
// ArmorialDb: the tables and indexes of the armorial collection, loaded once
// from the data server and read by the criteria parser and the search.

#include "search/db/base129.h"
#include "search/db/blazon_texts.h"
#include "search/db/country_region_grid.h"
#include "search/db/prefix_index.h"
#include "search/db/string_column.h"
#include "search/db/term_code.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace search {

// One work of the collection (AR record).
struct Armorial {
    std::string code; // 2 characters
    std::string familyCount;
    std::string title;
    std::string author;
    std::string complement;
    std::string reference;
    std::vector<std::string> volumeNames; // empty when the work has no volumes
};

// The six strings shown for an armorial; state "A" selected, "P" deselected.
struct ArmorialRow {
    std::string author;
    std::string count;
    std::string label;
    std::string title;
    std::string reference;
    std::string state = "A";
};

struct VolumeLabels {
    std::string longLabel;
    std::string shortReference;
};

// Where the labels of a volume key come from: an armorial and its volume
// (0 for a work without volumes, else 1-based). The labels are built when
// asked, so a record of many volumes never copies its title many times.
struct VolumeRef {
    std::int16_t armorial = 0;
    std::int8_t volume = 0;
};

// NB: a count written in digits (value) or in letters (word).
struct CountWord {
    TermCode code = 0;
    std::string value; // decimal, without leading zero
    std::string word;
};

// RH, PX, CX or SX: a coded word, its number of families and its postings.
struct CountedTerm {
    TermCode code = 0;
    std::string text;
    std::int64_t count = 0;
    std::string postings;               // as read; released once decoded
    std::vector<FamilyNumber> families; // the postings decoded once at load (RH and PX)
};

// A list offered in the search assistant, with a parallel list of codes and
// the capital, accent-folded copy used by type-ahead.
struct WordList {
    std::vector<std::string> words;
    std::vector<std::string> codes;
    std::vector<std::int64_t> counts;
    std::vector<std::string> typeAhead;
    int find(std::string_view word) const;
};

// One item of a class of words.
struct ClassEntry {
    int classNumber = 0;
    int itemNumber = 0;
    TermCode code = 0;
    bool selected = false;
    std::string word;
};

struct WordClass {
    int number = 0;
    std::string name; // stored with a leading "0", as the class records are read
    std::vector<ClassEntry> entries;
    std::string displayName() const { return name.empty() ? name : name.substr(1); }
};

struct Place {
    std::string code;
    std::string name;
};

struct Region {
    std::string code;
    std::string name;
    std::vector<std::string> countryNames;
};

class ArmorialDb {
public:
    // Families, aligned on their FamilyNumber.
    std::vector<TermCode> familyArmorialCode; // SQR102 characters 1-2
    std::vector<char> familyVolume;           // SQR102 character 3
    StringColumn names;                       // nSQR103
    StringColumn codedBlazons;                // SQR106
    StringColumn codedCrests;                 // SQR108
    StringColumn codedSupporters;             // SQR109
    StringColumn places;                      // SQR110

    PrefixIndex familyNameIndex;  // AF
    PrefixIndex nameWordIndex;    // RN
    PrefixIndex commentWordIndex; // RC

    std::vector<Armorial> armorials; // sorted by author, then title
    std::vector<ArmorialRow> armorialRows;
    std::vector<std::int16_t> armorialByCode = std::vector<std::int16_t>(kTermCodeCount, -1);
    std::map<std::string, VolumeRef> volumeKeys;
    std::vector<std::string> references; // sorted

    std::vector<CountWord> countWords;
    std::unordered_map<std::string, TermCode> secondLevelTerms; // TM
    std::unordered_map<std::string, TermCode> firstLevelTerms;  // PM
    std::vector<AbbreviationPair> abbreviations;

    std::vector<CountedTerm> singleTerms; // RH, postings from SQR105
    std::vector<CountedTerm> expressions; // PX, postings from PA
    std::vector<std::int32_t> singleTermByCode = std::vector<std::int32_t>(kTermCodeCount, -1);
    std::vector<std::int32_t> expressionByCode = std::vector<std::int32_t>(kTermCodeCount, -1);
    WordList blazonWords; // LS

    WordList crestWords;                                            // CX
    WordList supporterWords;                                        // SX
    WordList mottoWords;                                            // DM
    std::unordered_map<std::string, std::string> crestPostings;     // CA
    std::unordered_map<std::string, std::string> supporterPostings; // SA
    std::unordered_map<std::string, std::string> mottoPostings;     // DC

    WordList nameWords;    // nSQR111
    WordList commentWords; // nSQR114; typeAhead holds the capitalised copy used for matching
    std::unordered_map<std::string, std::string> namePostings;    // SQR112
    std::unordered_map<std::string, std::string> commentPostings; // SQR115

    std::vector<WordClass> classes;
    std::vector<Place> countries;
    std::vector<Region> regions;
    CountryRegionGrid grid;

    std::vector<TermCode> tinctureCodes;
    std::vector<bool> isTincture = std::vector<bool>(kTermCodeCount, false);

    BlazonTextStore blazonTexts;

    // Every family's armorial is in the table (set at load): the search then
    // has no family to set aside at its end.
    bool everyFamilyRegistered = false;

    std::size_t familyCount() const { return familyArmorialCode.size(); }
    // The armorial of a family, or -1 when its code is not in the table.
    int familyArmorial(FamilyNumber f) const;
    // Armorial code + 2-digit volume number ("00" for a work without volumes).
    std::string familyVolumeKey(FamilyNumber f) const;
    // The labels of the family's volume key, or nothing when it is not registered.
    std::optional<VolumeLabels> familyVolumeLabels(FamilyNumber f) const;
    std::optional<VolumeLabels> volumeLabels(const VolumeRef& ref) const;

    // Postings of a blazon code: PA when it is an expression, else SQR105.
    const CountedTerm* blazonTerm(TermCode code) const;
    bool isExpression(TermCode code) const;
    // PX count or RH count; 0 for an unknown code.
    std::int64_t blazonCount(TermCode code) const;
    // PM, then TM.
    std::optional<TermCode> lookupTerm(const std::string& word) const;
    // The NB record whose value or word equals the text.
    const CountWord* lookupCountWord(const std::string& word) const;

    // The blazon text-store record of a family, decoded and expanded.
    std::string FetchBlazonText(FamilyNumber f) const { return blazonTexts.fetch(f); }
};

// Sum of the "¤N" counts of the armorials whose row is selected ("A").
std::int64_t SelectedFamilyCount(const std::vector<ArmorialRow>& rows);
// " familles" (entry 139), or " famille" (entry 140) when the count is 0.
std::string FamilyCountText(std::int64_t count);

} // namespace search
