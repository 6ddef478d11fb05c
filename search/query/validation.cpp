/*
 * Turns the assistant's criteria into what a search needs: the active place codes from the country
 * and region grid, a verdict on whether any word criterion is ticked, and the one-line summary. It
 * also ticks, adds and finds word classes for the class pages, matching them by number or by name.
 */
#include "search/query/validation.h"

#include "common/cp1252.h"
#include "search/db/fixed_tables.h"

#include <algorithm>

namespace search {
namespace {

// Converts an accented UTF-8 literal to Windows-1252; a literal that cannot be converted gives an
// empty string.
std::string cp(const char* utf8) {
    return common::Utf8ToCp1252(utf8).value_or(std::string());
}

} // namespace

std::vector<std::string> ActiveCodes(const CountryRegionGrid& grid, const ArmorialDb& db) {
    std::vector<std::string> codes;
    // Countries beyond either the grid's count or the database's count are skipped.
    for (size_t c = 0; c < grid.countryCount() && c < db.countries.size(); ++c) {
        bool all = true;
        for (const auto& link : grid.regionsOf(c)) {
            // A region index outside the database neither adds a code nor makes its country
            // incomplete.
            if (link.region >= db.regions.size()) {
                continue;
            }
            if (link.selected) {
                codes.push_back(db.regions[link.region].code);
            } else {
                all = false;
            }
        }
        // A country with no regions keeps all true, so its code always counts.
        if (all) {
            codes.push_back(db.countries[c].code);
        }
    }
    // A region shared by two countries is pushed once per country. Sorting and unique leave it
    // once, e.g. FL ticked under both France and Belgium.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

std::vector<std::string> RebuildActiveCodes(SearchCriteria& criteria, const ArmorialDb& db, bool& warned) {
    warned = false;
    // An all-clear grid would give no codes, so every cell is ticked again and the caller is told
    // to show the warning.
    if (!criteria.grid.anySelected()) {
        warned = true;
        criteria.grid.setAll(true);
    }
    return ActiveCodes(criteria.grid, db);
}

Validation CheckCriteria(const SearchCriteria& c) {
    // Each bool adds 0 or 1. Armorials and places are not word kinds, so on their own they can
    // never make a run.
    const int wordKinds = c.blazonOn + c.groupsOn + c.crestOn + c.mottoOn + c.supportersOn + c.namesOn +
                          c.commentsOn + c.excludedWordsOn + c.excludedGroupsOn;
    if (wordKinds == 0) {
        return c.armorialsOn || c.placesOn ? Validation::RefusedPlacesOrArmorialsAlone
                                           : Validation::NothingTicked;
    }
    return Validation::Run;
}

std::string BuildSummary(const SearchCriteria& c) {
    std::vector<std::string> parts;
    const auto add = [&](bool on, const std::string& text, const std::string& open,
                         const std::string& close) {
        if (on && !text.empty()) {
            parts.push_back(open + text + close);
        }
    };
    add(c.blazonOn, c.blazonText, "", "");
    add(c.groupsOn, c.groupsText, "", "");
    add(c.crestOn, c.crestText, "( ", " )");
    add(c.supportersOn, c.supportersText, "{ ", " }");
    add(c.mottoOn, c.mottoText, "[ ", " ]");
    if (c.placesOn) {
        parts.push_back(cp("[pays-région]"));
    }
    add(c.namesOn, c.namesText, "(N) ", " /(N)");
    add(c.commentsOn, c.commentsText, "(C) ", " /(C)");
    add(c.excludedWordsOn, c.excludedWordsText, "\\ ", " /");
    add(c.excludedGroupsOn, c.excludedGroupsText, "\\", "/");
    std::string summary;
    for (size_t i = 0; i < parts.size(); ++i) {
        summary += (i ? " " : "") + parts[i];
    }
    size_t at;
    // Joining can double spaces, e.g. a crest text that starts with a space after "( ". Each pair
    // is collapsed until none is left.
    while ((at = summary.find("  ")) != std::string::npos) {
        summary.erase(at, 1);
    }
    if (!summary.empty() && summary.front() == ' ') {
        summary.erase(0, 1);
    }
    return summary;
}

void SelectAllClassWords(std::vector<WordClass>& classes, int classNumber, bool selected) {
    for (auto& c : classes) {
        if (c.number == classNumber) {
            for (auto& e : c.entries) {
                e.selected = selected;
            }
        }
    }
}

void AddClassToMemo(std::string& memo, const std::vector<WordClass>& classes, int classNumber) {
    for (const auto& c : classes) {
        if (c.number == classNumber &&
            std::any_of(c.entries.begin(), c.entries.end(), [](const ClassEntry& e) { return e.selected; })) {
            memo += " <* " + c.displayName() + " >";
        }
    }
}

const WordClass* FindClass(const std::vector<WordClass>& classes, const std::string& name) {
    // Both sides are folded with ToSmall, and the first class that matches wins.
    const std::string wanted = ToSmall(name);
    for (const auto& c : classes) {
        if (ToSmall(c.displayName()) == wanted) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace search
