#pragma once
// Parsed criteria (Tanaly) and the state of the search assistant.

#include "search/db/armorial_db.h"

#include <string>
#include <vector>

namespace search {

inline constexpr std::size_t kMaxPlainWords = 1000;
inline constexpr std::size_t kMaxOrGroups = 10;
inline constexpr std::size_t kMaxAlternatives = 1000;

// One query word (TabMots entry): the word, its code and, for blazon, crest
// and supporter words, the count word in front of it and that count's code.
struct QueryWord {
    std::string word;
    std::string code;
    std::string countWord;
    std::string countCode; // "" when the word has no count
};

// One alternative of an OR group (TOUM).
struct OrAlternative {
    std::string word;
    std::string code;
};
using OUmots = std::vector<OrAlternative>;

// A parsed criterion.
struct Tanaly {
    std::vector<QueryWord> words;              // known plain words
    std::vector<OUmots> orGroups;              // groups with at least one known alternative
    std::vector<std::string> associatedGroups; // concatenated codes (blazon words only)
    std::vector<int> classNumbers;             // class criteria
    int expectedCodes = 0;                     // query words plus their count codes
    bool overflow = false;                     // a wildcard made more than 1000 alternatives
};

// The eleven criterion kinds, by the box that switches each on.
struct SearchCriteria {
    bool armorialsOn = false;      // ck01
    bool blazonOn = true;          // ck02
    bool groupsOn = false;         // ck03
    bool crestOn = false;          // ck04
    bool mottoOn = false;          // ck05
    bool supportersOn = false;     // ck06
    bool placesOn = false;         // ck07
    bool namesOn = false;          // ck08
    bool commentsOn = false;       // ck09
    bool excludedWordsOn = false;  // ck15
    bool excludedGroupsOn = false; // ck16

    std::string blazonText, groupsText, crestText, mottoText, supportersText, namesText, commentsText,
        excludedWordsText, excludedGroupsText;
    bool strict = false;          // "effectuer une recherche stricte"
    bool ignoreTinctures = false; // "ne pas tenir compte des émaux"

    std::vector<ArmorialRow> armorials; // the search's own copy of the states
    CountryRegionGrid grid;             // the search's own copy of the grid
    std::vector<WordClass> includeClasses;
    std::vector<WordClass> excludeClasses;

    // "Initialiser l'Assistant": every armorial and place ticked, every memo
    // empty, only the blazon-word box ticked.
    static SearchCriteria Initial(const ArmorialDb& db);
    // The simple search: the text as blazon words, nothing else.
    static SearchCriteria Simple(const ArmorialDb& db, const std::string& text);

    // Strict search unticks and disables the excluded-words box.
    void setStrict(bool on);
};

} // namespace search
