#pragma once
// The search over ArmorialDb: parsed criteria evaluated against the postings
// and the coded descriptions, rarest word first.

#include "search/engine/family_sets.h"
#include "search/query/criteria.h"
#include "search/query/search_message.h"

#include <functional>
#include <string>

namespace search {

// Position reached and length of the list a phase walks (the progress window).
using SearchProgress = std::function<void(std::size_t position, std::size_t total)>;

struct SearchOutcome {
    enum class Status {
        Found,        // results holds the families
        Refused,      // a word both wanted and excluded (entry 144); nothing searched
        NothingFound, // countBeforeCheck families were found in no armorial of the table
    };
    Status status = Status::NothingFound;
    FamilySet results;
    std::size_t countBeforeCheck = 0;
    bool overflow = false; // a wildcard was cut at 1000 alternatives
};

// Runs the steps of the search with the criteria as they stand; `activeCodes`
// are the sorted country and region codes of the places criterion.
SearchOutcome RunSearch(const ArmorialDb& db, const SearchCriteria& criteria,
                        const std::vector<std::string>& activeCodes, const SearchProgress& progress = {});

// "Valider la recherche" from the assistant's state: active codes (with the
// entry 138 warning), the checks, the summary, then the search.
struct AssistantOutcome {
    bool placesWarning = false; // entry 138 shown, every region ticked again
    bool refusedAlone = false;  // entry 166: places or armorials without a word criterion
    bool nothingTicked = false;
    std::string summary;
    SearchOutcome search;
};
AssistantOutcome ValidateAndSearch(const ArmorialDb& db, SearchCriteria& criteria,
                                   const SearchProgress& progress = {});

// The messages the outcome shows, in order: the entry 138 warning, the refusal
// (166 or 144), then for an empty result the count of families in no armorial
// of the table (when there were some) and entry 142, and the wildcard overflow.
std::vector<SearchMessage> AssistantMessages(const AssistantOutcome& outcome);

} // namespace search
