#pragma once
// Lists that each narrow the next, as the classes and communities views
// chain them: the entries of list L are the values of field L over the rows
// that match the choice of every enabled list above it. A list without
// entries is disabled; its page number is then 1.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace registers {

struct ChoiceList {
    std::vector<std::string> entries;
    int chosen = 0; // 0-based; meaningful only when enabled

    bool enabled() const { return !entries.empty(); }
    // The 1-based number the page names carry: the choice's position, 1 when disabled.
    int number() const { return enabled() ? chosen + 1 : 1; }
    // The chosen text; empty when disabled.
    const std::string& current() const;
};

class CascadingChoices {
public:
    // field(row, level) gives a row's value at a level; `sorted[L]` tells
    // whether list L is sorted (each once) or keeps its values in row order
    // (each once).
    CascadingChoices(std::size_t rowCount, std::function<std::string_view(std::size_t, int)> field,
                     std::vector<bool> sorted);

    int levels() const { return static_cast<int>(lists_.size()); }
    const ChoiceList& list(int level) const { return lists_[level]; }

    // Chooses position `position` of list `level` and refills every list
    // below it, each on its first entry. False (nothing changes) for a
    // level or position outside the lists.
    bool choose(int level, int position);

private:
    void refillFrom(int level);
    bool matches(std::size_t row, int below) const;

    std::size_t rowCount_;
    std::function<std::string_view(std::size_t, int)> field_;
    std::vector<bool> sorted_;
    std::vector<ChoiceList> lists_;
};

} // namespace registers
