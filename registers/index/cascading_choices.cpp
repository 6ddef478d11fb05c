/*
 * Narrows a chain of choice lists over rows read through a field callback: list L holds the
 * distinct non-empty values at level L among the rows that match every enabled list above it.
 * Choosing an entry refills only the lower lists, top to bottom, and each one goes back to its
 * first entry.
 */
#include "registers/index/cascading_choices.h"

#include "registers/index/collation.h"

#include <algorithm>
#include <unordered_set>

namespace registers {

const std::string& ChoiceList::current() const {
    // Static, so a disabled list still returns a reference that outlives the call.
    static const std::string none;
    return enabled() ? entries[chosen] : none;
}

// lists_ is sized from sorted_, which works only while sorted_ is declared before lists_.
CascadingChoices::CascadingChoices(std::size_t rowCount,
                                   std::function<std::string_view(std::size_t, int)> field,
                                   std::vector<bool> sorted)
    : rowCount_(rowCount), field_(std::move(field)), sorted_(std::move(sorted)), lists_(sorted_.size()) {
    refillFrom(0);
}

bool CascadingChoices::matches(std::size_t row, int below) const {
    for (int level = 0; level < below; ++level) {
        const ChoiceList& list = lists_[level];
        if (list.enabled() && field_(row, level) != list.current()) {
            return false;
        }
    }
    return true;
}

// Runs top to bottom because each level matches rows against the lists above it, which were just
// refilled: rows (A,x),(A,y),(B,z) give A,B and then x,y.
void CascadingChoices::refillFrom(int level) {
    for (int l = level; l < levels(); ++l) {
        std::vector<std::string> values;
        // The set keeps views into the callback's values, so those values must outlive this loop.
        std::unordered_set<std::string_view> seen;
        for (std::size_t row = 0; row < rowCount_; ++row) {
            if (!matches(row, l)) {
                continue;
            }
            const std::string_view value = field_(row, l);
            if (!value.empty() && seen.insert(value).second) {
                values.emplace_back(value);
            }
        }
        lists_[l].entries = sorted_[l] ? SortedUnique(std::move(values)) : std::move(values);
        lists_[l].chosen = 0;
    }
}

bool CascadingChoices::choose(int level, int position) {
    if (level < 0 || level >= levels() || position < 0 ||
        static_cast<std::size_t>(position) >= lists_[level].entries.size()) {
        return false;
    }
    lists_[level].chosen = position;
    refillFrom(level + 1);
    return true;
}

} // namespace registers
