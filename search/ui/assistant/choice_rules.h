#pragma once
// The rules of the assistant's choice pages, apart from their widgets: the
// armorial check boxes and their authors, the words of a class, the country
// and region boxes over the grid, and the lines written under them.

#include "common/lang/lang_table.h"
#include "search/db/armorial_db.h"

#include <cstddef>
#include <string>
#include <vector>

namespace squaero {

// --- Armorials (state "A" ticked, "P" not) ---

// The rows of one author: [first, end), consecutive in author-then-title order.
struct AuthorGroup {
    std::size_t first = 0;
    std::size_t end = 0;
};
std::vector<AuthorGroup> AuthorGroups(const std::vector<search::ArmorialRow>& rows);

bool IsTicked(const search::ArmorialRow& row);
// The author button: every box of the group takes the opposite of its first one.
void ToggleAuthor(std::vector<search::ArmorialRow>& rows, const AuthorGroup& group);
// Ticking one box; in one-armorial mode ticking it unticks all the others.
void TickArmorial(std::vector<search::ArmorialRow>& rows, std::size_t row, bool ticked, bool oneArmorial);
void TickAllArmorials(std::vector<search::ArmorialRow>& rows, bool ticked);
// Entering one-armorial mode: only the first armorial stays ticked.
void KeepFirstArmorial(std::vector<search::ArmorialRow>& rows);
bool AnyArmorialTicked(const std::vector<search::ArmorialRow>& rows);
// The sum of the family counts of the ticked armorials, then entry 139
// (" familles"), or entry 140 (" famille") when the sum is 0.
std::string ArmorialSumLine(const std::vector<search::ArmorialRow>& rows, const common::LangStrings& strings);

// --- Words of a class ---

search::WordClass* FindClassNumber(std::vector<search::WordClass>& classes, int number);
// Ticking one word; in one-word mode ticking it unticks the others.
void TickClassWord(search::WordClass& wordClass, std::size_t entry, bool ticked, bool oneWord);
// Entering one-word mode: only the first word stays ticked.
void KeepFirstClassWord(search::WordClass& wordClass);
std::size_t TickedWordCount(const search::WordClass& wordClass);
// "oiseaux - mots sélectionnés : 2 sur 3 disponibles . . ." (entries 152, 153, 154).
std::string ClassCountsLine(const search::WordClass& wordClass, const common::LangStrings& strings);

// --- Countries and regions ---

enum class BoxState { Unticked, Partly, Ticked };
// Ticked when every cell of the country (region) is selected, Partly when
// some are, Unticked when none; a country or region without any cell shows
// ticked, as the search counts it selected.
BoxState CountryState(const search::CountryRegionGrid& grid, std::size_t country);
std::vector<BoxState> RegionStates(const search::CountryRegionGrid& grid);
// A click on a box: a fully ticked box unticks all its cells, any other
// ticks them all; in the one-country (one-region) mode every other
// country's (region's) cells are unticked.
void ClickCountry(search::CountryRegionGrid& grid, std::size_t country, bool oneCountry);
void ClickRegion(search::CountryRegionGrid& grid, std::size_t region, bool oneRegion);
// Entering a one mode keeps only the first country (region).
void KeepFirstCountry(search::CountryRegionGrid& grid);
void KeepFirstRegion(search::CountryRegionGrid& grid);

} // namespace squaero
