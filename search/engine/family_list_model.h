#pragma once
// One of the two family lists (left "G", right "D"): the complete list of
// families page by page, or the results of the last search; its details,
// copy text and reference strip. The window shows what this model holds.

#include "search/db/armorial_db.h"
#include "search/engine/family_sets.h"
#include "search/query/search_message.h"

#include <array>
#include <string>
#include <vector>

namespace search {

inline constexpr std::array<int, 5> kPageSizes = {100, 200, 500, 1000, 5000};
inline constexpr std::array<int, 5> kDetailCounts = {10, 20, 30, 50, 100};

// The texts written into the detail pane for one family.
struct FamilyDetail {
    FamilyNumber family = 0;
    std::string name;   // red, 11 points, bold, underlined
    std::string first;  // green, 10 points: the blazon
    std::string second; // black, 10 points: crest, supporters, motto, comment
};

// The texts of the families, in their order (the detail pane reads them off
// the window thread: the blazon texts may have to be fetched).
std::vector<FamilyDetail> FamilyDetails(const ArmorialDb& db, const std::vector<FamilyNumber>& families);
// "Copier les informations…": the name, the long label of the family's
// volume key, the first and the second text, separated by single spaces.
std::string FamilyCopyText(const ArmorialDb& db, FamilyNumber family);

inline constexpr int kEntryFamilies = 139; // " familles"
inline constexpr int kEntryFamily = 140;   // " famille"

class FamilyListModel {
public:
    enum class Mode { Complete, Results };

    explicit FamilyListModel(const ArmorialDb& db);

    // Page size and detail count; other values are refused (false).
    bool setPageSize(int size);
    bool setDetailCount(int count);
    // After a change of page size: complete mode fills a page from the first
    // family of the current one, results mode shows their first page.
    void refill();
    int pageSize() const { return pageSize_; }
    int detailCount() const { return detailCount_; }

    // This list's own copy of the armorial states (its "Sélectionner les
    // armoriaux" panel).
    std::vector<ArmorialRow>& armorials() { return armorials_; }
    // "Revenir": when no armorial is ticked, ticks all and returns true
    // (entry 145 is then shown); the list is refilled from its first page.
    bool closeArmorialPanel();

    // "Afficher la liste complète des familles": the page from family `start` on.
    void showComplete(FamilyNumber start = 0);
    // "Afficher les noms résultats de la recherche": page 0 of the results;
    // the complete list instead when there are none (returns false).
    bool showResults(const FamilySet& results);
    void nextPage();     // "Noms suivants"
    void previousPage(); // "Noms précédents"
    bool canNext() const;
    bool canPrevious() const;
    // Enter in the name field: complete mode moves to the first family whose
    // name begins with the text; results mode shows the current page again.
    void enterName(const std::string& typed);

    Mode mode() const { return mode_; }
    int resultsPage() const { return page_; }
    const std::vector<FamilyNumber>& pageFamilies() const { return families_; }
    std::vector<std::string> pageNames() const;
    // The count line under the list: in results mode the number of results
    // and entry 139, or entry 140 for exactly one; in complete mode the sum of
    // the "¤N" counts of the armorials selected in this list's copy and entry
    // 139, or entry 140 when the sum is 0.
    SearchMessage countMessage() const;

    // The families shown when row `row` of the page is clicked: up to the
    // detail count, fewer at the end of the page.
    std::vector<FamilyNumber> detailFamilies(std::size_t row) const;
    std::vector<FamilyDetail> details(std::size_t row) const {
        return FamilyDetails(db_, detailFamilies(row));
    }
    // The reference strip: the short reference of the family's volume.
    std::string shortReference(std::size_t row) const;
    // "Copier les informations…": name, long label, first and second text.
    std::string copyText(std::size_t row) const;

private:
    // Per family armorial code: whether its armorial is selected in this
    // list's copy (a code outside the armorial table is not). Built once per
    // fill, so that a walk over a million families reads two small arrays.
    std::vector<char> selectedCodes() const;
    void fillForward(FamilyNumber start);
    void fillBackward(FamilyNumber start); // from start downwards, page filled from its end
    void fillResultsPage();

    const ArmorialDb& db_;
    std::vector<ArmorialRow> armorials_;
    int pageSize_ = 100;
    int detailCount_ = 50;
    Mode mode_ = Mode::Complete;
    int page_ = 0;
    FamilySet results_;
    std::vector<FamilyNumber> families_;
};

} // namespace search
