/*
 * Holds the selection rules of the assistant's choice pages as free functions over the search's
 * own data, with no widgets involved. Armorial rows keep a one-letter state, class words keep a
 * selected flag, and countries and regions keep their selection in the grid. A page calls a tick
 * or click function for each user action, then reads back states and text lines to redraw itself.
 * That makes this data the only record of what is ticked. The KeepFirst functions are the step
 * taken on entering a one-item mode; later ticks pass the mode flag so that ticking one item
 * clears the rest.
 */
#include "search/ui/assistant/choice_rules.h"

#include "search/ui/assistant/search_strings.h"

#include <algorithm>

namespace squaero {
namespace {

// Entry numbers in the language table, read through EntryText for the two text lines built below.
constexpr int kEntryFamilies = 139;
constexpr int kEntryFamily = 140;
constexpr int kEntryWordsTicked = 152;
constexpr int kEntryOutOf = 153;
constexpr int kEntryAvailable = 154;

// Replaces the whole state string with a single letter, so any earlier state is lost; IsTicked
// counts only exactly "A" as ticked.
void setTicked(search::ArmorialRow& row, bool ticked) {
    row.state.assign(1, ticked ? 'A' : 'P');
}

} // namespace

// Groups only neighbouring rows with equal authors: authors X, X, Y, X give [0,2), [2,3) and
// [3,4), so the rows must already be sorted by author for one group per author. An empty input
// gives no groups.
std::vector<AuthorGroup> AuthorGroups(const std::vector<search::ArmorialRow>& rows) {
    std::vector<AuthorGroup> groups;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Compares with the first row of the open group; a differing author opens a new group that
        // starts and ends at i.
        if (groups.empty() || rows[i].author != rows[groups.back().first].author) {
            groups.push_back({i, i});
        }
        // Extends the open group by one row, so each group covers at least one row.
        groups.back().end = i + 1;
    }
    return groups;
}

bool IsTicked(const search::ArmorialRow& row) {
    return row.state == "A";
}

void ToggleAuthor(std::vector<search::ArmorialRow>& rows, const AuthorGroup& group) {
    // An empty group or one running past the rows does nothing.
    if (group.first >= group.end || group.end > rows.size()) {
        return;
    }
    // The first row alone decides the new state: for a group [2,5) whose row 2 is ticked, rows 2
    // to 4 all become unticked, whatever their states were.
    const bool ticked = !IsTicked(rows[group.first]);
    for (std::size_t i = group.first; i < group.end; ++i) {
        setTicked(rows[i], ticked);
    }
}

void TickArmorial(std::vector<search::ArmorialRow>& rows, std::size_t row, bool ticked, bool oneArmorial) {
    if (row >= rows.size()) {
        return;
    }
    // Only ticking clears the others in one-armorial mode; unticking a row leaves the rest as they
    // are. The clearing has to come before the set, or it would undo it.
    if (oneArmorial && ticked) {
        TickAllArmorials(rows, false);
    }
    setTicked(rows[row], ticked);
}

void TickAllArmorials(std::vector<search::ArmorialRow>& rows, bool ticked) {
    for (auto& row : rows) {
        setTicked(row, ticked);
    }
}

// With no rows, nothing ends up ticked.
void KeepFirstArmorial(std::vector<search::ArmorialRow>& rows) {
    TickAllArmorials(rows, false);
    if (!rows.empty()) {
        setTicked(rows.front(), true);
    }
}

bool AnyArmorialTicked(const std::vector<search::ArmorialRow>& rows) {
    return std::any_of(rows.begin(), rows.end(), IsTicked);
}

std::string ArmorialSumLine(const std::vector<search::ArmorialRow>& rows,
                            const common::LangStrings& strings) {
    // Takes the sum from search::SelectedFamilyCount. A sum of 3 gives "3" followed by entry 139,
    // and 0 gives "0" followed by entry 140.
    const std::int64_t sum = search::SelectedFamilyCount(rows);
    return std::to_string(sum) + EntryText(strings, sum == 0 ? kEntryFamily : kEntryFamilies);
}

// Returns the first class with that number, or nullptr. The pointer is into the vector and is only
// good while the vector is not resized.
search::WordClass* FindClassNumber(std::vector<search::WordClass>& classes, int number) {
    const auto it = std::find_if(classes.begin(), classes.end(),
                                 [&](const search::WordClass& c) { return c.number == number; });
    return it == classes.end() ? nullptr : &*it;
}

void TickClassWord(search::WordClass& wordClass, std::size_t entry, bool ticked, bool oneWord) {
    // An entry past the end is ignored, including any entry of an empty class.
    if (entry >= wordClass.entries.size()) {
        return;
    }
    // As with armorials, only ticking in one-word mode clears the others; the chosen entry is set
    // after the clearing.
    if (oneWord && ticked) {
        for (auto& e : wordClass.entries) {
            e.selected = false;
        }
    }
    wordClass.entries[entry].selected = ticked;
}

void KeepFirstClassWord(search::WordClass& wordClass) {
    for (auto& e : wordClass.entries) {
        e.selected = false;
    }
    if (!wordClass.entries.empty()) {
        wordClass.entries.front().selected = true;
    }
}

std::size_t TickedWordCount(const search::WordClass& wordClass) {
    return static_cast<std::size_t>(std::count_if(wordClass.entries.begin(), wordClass.entries.end(),
                                                  [](const search::ClassEntry& e) { return e.selected; }));
}

// Joins the name, the ticked count and the total with entries 152, 153 and 154 between them. A
// class with 2 of 3 words ticked gives name, entry 152, "2", entry 153, "3", entry 154.
std::string ClassCountsLine(const search::WordClass& wordClass, const common::LangStrings& strings) {
    return wordClass.displayName() + EntryText(strings, kEntryWordsTicked) +
           std::to_string(TickedWordCount(wordClass)) + EntryText(strings, kEntryOutOf) +
           std::to_string(wordClass.entries.size()) + EntryText(strings, kEntryAvailable);
}

namespace {

// Tests equality first, so a place with no cells (0 of 0) counts as Ticked, not Unticked. For
// example, 2 of 5 gives Partly and 0 of 5 gives Unticked.
BoxState stateOf(std::size_t selected, std::size_t cells) {
    if (selected == cells) {
        return BoxState::Ticked;
    }
    return selected == 0 ? BoxState::Unticked : BoxState::Partly;
}

} // namespace

// A country's cells are its region links in the grid, and its state is how many of them are
// selected.
BoxState CountryState(const search::CountryRegionGrid& grid, std::size_t country) {
    const auto links = grid.regionsOf(country);
    const auto selected = static_cast<std::size_t>(
        std::count_if(links.begin(), links.end(), [](const auto& l) { return l.selected; }));
    return stateOf(selected, links.size());
}

// A region's cells are spread over every country, so this walks all countries once. It tallies per
// region the links present and the links selected.
std::vector<BoxState> RegionStates(const search::CountryRegionGrid& grid) {
    std::vector<std::size_t> cells(grid.regionCount(), 0);
    std::vector<std::size_t> selected(grid.regionCount(), 0);
    for (std::size_t c = 0; c < grid.countryCount(); ++c) {
        for (const auto& link : grid.regionsOf(c)) {
            // Links naming a region outside regionCount() are skipped rather than written past the
            // tallies.
            if (link.region < cells.size()) {
                ++cells[link.region];
                selected[link.region] += link.selected ? 1 : 0;
            }
        }
    }
    // Any region that no country links to keeps 0 of 0 and shows Ticked.
    std::vector<BoxState> states(grid.regionCount());
    for (std::size_t r = 0; r < states.size(); ++r) {
        states[r] = stateOf(selected[r], cells[r]);
    }
    return states;
}

void ClickCountry(search::CountryRegionGrid& grid, std::size_t country, bool oneCountry) {
    // Reads the state before setAll(false). Read afterwards, a fully ticked country would look
    // unticked in one-country mode and would be ticked again instead of cleared.
    const bool tick = CountryState(grid, country) != BoxState::Ticked;
    if (oneCountry) {
        grid.setAll(false);
    }
    grid.setCountry(country, tick);
}

void ClickRegion(search::CountryRegionGrid& grid, std::size_t region, bool oneRegion) {
    // Takes all region states before clearing, for the same reason as in ClickCountry. An
    // out-of-range region then leaves the grid unchanged.
    const auto states = RegionStates(grid);
    if (region >= states.size()) {
        return;
    }
    const bool tick = states[region] != BoxState::Ticked;
    if (oneRegion) {
        grid.setAll(false);
    }
    grid.setRegion(region, tick);
}

// Clears every cell and then ticks country 0's cells.
void KeepFirstCountry(search::CountryRegionGrid& grid) {
    grid.setAll(false);
    grid.setCountry(0, true);
}

void KeepFirstRegion(search::CountryRegionGrid& grid) {
    grid.setAll(false);
    grid.setRegion(0, true);
}

} // namespace squaero
