#pragma once
// "Valider la recherche": the active country and region codes, the checks
// before a search and the summary text.

#include "search/query/criteria.h"
#include "search/query/search_message.h"

#include <string>
#include <vector>

namespace search {

// Language entries of the messages the assistant and the search show.
enum MessageEntry {
    kMessageNoPlace = 138,         // no country or region ticked
    kMessageNoResult = 142,        // no family found
    kMessageSameWord = 144,        // a word both wanted and excluded
    kMessageNoArmorial = 145,      // no armorial ticked in a list's panel
    kMessagePlacesArmorials = 166, // places or armorials without a word criterion
};

// The sorted codes of the ticked regions, and of every country whose cells
// are all ticked (a country without regions always counts).
std::vector<std::string> ActiveCodes(const CountryRegionGrid& grid, const ArmorialDb& db);

// The active codes a search starts from: when no cell is ticked, every region
// is ticked again and `warned` is set (entry 138).
std::vector<std::string> RebuildActiveCodes(SearchCriteria& criteria, const ArmorialDb& db, bool& warned);

enum class Validation { Run, RefusedPlacesOrArmorialsAlone, NothingTicked };
Validation CheckCriteria(const SearchCriteria& criteria);

// The criteria joined as the summary memo shows them.
std::string BuildSummary(const SearchCriteria& criteria);

// Class pages: tick every word of a class ("Tous les éléments"), and
// "Ajouter" (appends " <* name >" to the memo when a word is ticked).
void SelectAllClassWords(std::vector<WordClass>& classes, int classNumber, bool selected);
void AddClassToMemo(std::string& memo, const std::vector<WordClass>& classes, int classNumber);
// The class of that name (small letters compared), or nullptr.
const WordClass* FindClass(const std::vector<WordClass>& classes, const std::string& name);

} // namespace search
