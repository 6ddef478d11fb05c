/*
 * Holds one family list in one of two modes. In the complete list, pages are made by walking
 * family numbers forward or backward, keeping only families whose armorial is ticked in the list's
 * own copy of the armorial rows. In results mode, the results of a search are paged by index. The
 * page in families_ is what the window shows: navigation, page size changes and the armorial panel
 * all refill it, and details, reference and copy text read its rows.
 */
#include "search/engine/family_list_model.h"

#include <algorithm>

namespace search {

std::vector<FamilyDetail> FamilyDetails(const ArmorialDb& db, const std::vector<FamilyNumber>& families) {
    std::vector<FamilyDetail> out;
    out.reserve(families.size());
    for (const FamilyNumber f : families) {
        auto [first, second] = SplitBlazonText(db.FetchBlazonText(f));
        out.push_back({f, std::string(db.names[f]), std::move(first), std::move(second)});
    }
    return out;
}

std::string FamilyCopyText(const ArmorialDb& db, FamilyNumber family) {
    const auto labels = db.familyVolumeLabels(family);
    const auto [first, second] = SplitBlazonText(db.FetchBlazonText(family));
    // With no volume labels the label is empty, leaving two spaces between the name and the first
    // text.
    return std::string(db.names[family]) + " " + (labels ? labels->longLabel : std::string()) + " " + first +
           " " + second;
}

// The armorial rows are copied into a member, so ticking armorials in this list leaves the
// database's rows unchanged.
FamilyListModel::FamilyListModel(const ArmorialDb& db) : db_(db), armorials_(db.armorialRows) {}

bool FamilyListModel::setPageSize(int size) {
    if (std::find(kPageSizes.begin(), kPageSizes.end(), size) == kPageSizes.end()) {
        return false;
    }
    pageSize_ = size;
    return true;
}

bool FamilyListModel::setDetailCount(int count) {
    if (std::find(kDetailCounts.begin(), kDetailCounts.end(), count) == kDetailCounts.end()) {
        return false;
    }
    detailCount_ = count;
    return true;
}

void FamilyListModel::refill() {
    if (mode_ == Mode::Complete) {
        // Refilling from the first family of the current page keeps the list near where it was; an
        // empty page restarts from family 0.
        showComplete(families_.empty() ? 0 : families_.front());
    } else {
        page_ = 0;
        fillResultsPage();
    }
}

bool FamilyListModel::closeArmorialPanel() {
    // Only rows whose state is exactly "A" count as ticked.
    const bool none = std::none_of(armorials_.begin(), armorials_.end(),
                                   [](const ArmorialRow& r) { return r.state == "A"; });
    if (none) {
        for (auto& r : armorials_) {
            r.state.assign(1, 'A');
        }
    }
    if (mode_ == Mode::Complete) {
        showComplete(0);
    } else {
        page_ = 0;
        fillResultsPage();
    }
    return none;
}

std::vector<char> FamilyListModel::selectedCodes() const {
    // Indexed by armorial code; armorialByCode gives each code's row, and a negative or
    // out-of-range row leaves the code unselected.
    std::vector<char> selected(db_.armorialByCode.size(), 0);
    for (std::size_t code = 0; code < selected.size(); ++code) {
        const int a = db_.armorialByCode[code];
        selected[code] = a >= 0 && static_cast<size_t>(a) < armorials_.size() &&
                         armorials_[static_cast<size_t>(a)].state == "A";
    }
    return selected;
}

void FamilyListModel::fillForward(FamilyNumber start) {
    families_.clear();
    const size_t n = db_.familyCount();
    const std::vector<char> selected = selectedCodes();
    for (size_t f = start; f < n && families_.size() < static_cast<size_t>(pageSize_); ++f) {
        if (selected[db_.familyArmorialCode[f]]) {
            families_.push_back(static_cast<FamilyNumber>(f));
        }
    }
    // When nothing is ticked from start onward, the page is filled backward from start, clamped to
    // the last family, so the list shows the last ticked families instead of an empty page.
    if (families_.empty() && n > 0) {
        fillBackward(static_cast<FamilyNumber>(std::min<size_t>(start, n - 1)));
    }
}

void FamilyListModel::fillBackward(FamilyNumber start) {
    families_.clear();
    if (db_.familyCount() == 0) {
        return;
    }
    const std::vector<char> selected = selectedCodes();
    // A signed counter lets the loop stop below family 0.
    for (std::int64_t f = std::min<std::int64_t>(start, static_cast<std::int64_t>(db_.familyCount()) - 1);
         f >= 0 && families_.size() < static_cast<size_t>(pageSize_); --f) {
        if (selected[db_.familyArmorialCode[static_cast<size_t>(f)]]) {
            families_.push_back(static_cast<FamilyNumber>(f));
        }
    }
    // Families were gathered downward, so reversing restores ascending order.
    std::reverse(families_.begin(), families_.end());
}

void FamilyListModel::showComplete(FamilyNumber start) {
    mode_ = Mode::Complete;
    fillForward(start);
}

bool FamilyListModel::showResults(const FamilySet& results) {
    if (results.empty()) {
        showComplete(0);
        return false;
    }
    results_ = results;
    mode_ = Mode::Results;
    page_ = 0;
    fillResultsPage();
    return true;
}

void FamilyListModel::fillResultsPage() {
    families_.clear();
    // Page 2 at 100 a page shows results 200 to 299, fewer on the last page.
    const size_t first = static_cast<size_t>(page_) * static_cast<size_t>(pageSize_);
    for (size_t i = first; i < results_.size() && i < first + static_cast<size_t>(pageSize_); ++i) {
        families_.push_back(results_[i]);
    }
}

void FamilyListModel::nextPage() {
    if (!canNext()) {
        return;
    }
    if (mode_ == Mode::Results) {
        ++page_;
        fillResultsPage();
    } else {
        // Complete mode continues from the family after the last one shown; canNext has already
        // checked that the page is not empty.
        fillForward(families_.back() + 1);
    }
}

void FamilyListModel::previousPage() {
    if (!canPrevious()) {
        return;
    }
    if (mode_ == Mode::Results) {
        --page_;
        fillResultsPage();
        return;
    }
    const FamilyNumber first = families_.empty() ? 0 : families_.front();
    if (first == 0) {
        return;
    }
    // When no ticked family lies before the page, the backward fill is empty and the same page is
    // filled again from its first family.
    fillBackward(first - 1);
    if (families_.empty()) {
        fillForward(first);
    }
}

bool FamilyListModel::canNext() const {
    if (mode_ == Mode::Results) {
        // With 250 results at 100 a page, page 2 gives 300 < 250, which is false, so there is no
        // further page.
        return static_cast<size_t>(page_ + 1) * static_cast<size_t>(pageSize_) < results_.size();
    }
    return !families_.empty() && families_.back() + 1 < db_.familyCount();
}

bool FamilyListModel::canPrevious() const {
    if (mode_ == Mode::Results) {
        return page_ > 0;
    }
    return !families_.empty() && families_.front() != 0;
}

void FamilyListModel::enterName(const std::string& typed) {
    if (mode_ == Mode::Results) {
        fillResultsPage();
        return;
    }
    const int at = PrefixLookup(typed, db_.familyNameIndex, db_.names.size(),
                                [&](std::size_t i) { return db_.names[i]; });
    // A negative result from the lookup leaves the page unchanged.
    if (at >= 0) {
        showComplete(static_cast<FamilyNumber>(at));
    }
}

std::vector<std::string> FamilyListModel::pageNames() const {
    std::vector<std::string> names;
    names.reserve(families_.size());
    for (const FamilyNumber f : families_) {
        names.emplace_back(db_.names[f]);
    }
    return names;
}

SearchMessage FamilyListModel::countMessage() const {
    if (mode_ == Mode::Results) {
        return SearchMessage{{MessagePart{MessagePart::kValuePart, std::to_string(results_.size())},
                              MessagePart{results_.size() == 1 ? kEntryFamily : kEntryFamilies, {}}}};
    }
    const std::int64_t total = SelectedFamilyCount(armorials_);
    // Complete mode uses the singular entry only for a sum of 0, while results mode uses it only
    // for exactly one result.
    return SearchMessage{{MessagePart{MessagePart::kValuePart, std::to_string(total)},
                          MessagePart{total == 0 ? kEntryFamily : kEntryFamilies, {}}}};
}

std::vector<FamilyNumber> FamilyListModel::detailFamilies(std::size_t row) const {
    std::vector<FamilyNumber> out;
    // Starting at the clicked row, this takes at most detailCount_ families and stops at the
    // page's end.
    for (size_t i = row; i < families_.size() && out.size() < static_cast<size_t>(detailCount_); ++i) {
        out.push_back(families_[i]);
    }
    return out;
}

std::string FamilyListModel::shortReference(std::size_t row) const {
    if (row >= families_.size()) {
        return {};
    }
    const auto labels = db_.familyVolumeLabels(families_[row]);
    return labels ? labels->shortReference : std::string();
}

std::string FamilyListModel::copyText(std::size_t row) const {
    return row < families_.size() ? FamilyCopyText(db_, families_[row]) : std::string();
}

} // namespace search
