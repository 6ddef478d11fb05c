#pragma once
// The classes view: class, sub-class, field and three sort keys chained over
// the rows of aL1, the sub-class count and the class page.
//
// Which rows feed the field and sort-key lists once another class (or
// sub-class …) is chosen: every list holds the values of the rows matching
// every choice made above it (disabled lists above set no condition), so that
// the page name always names a row that exists. Classes and sub-classes are
// sorted, each once; the four further lists keep the order of their rows,
// each value once.

#include "registers/index/cascading_choices.h"
#include "registers/index/register_index.h"

#include <string>

namespace registers {

enum ClassLevel { kClass, kSubClass, kField, kSortKey1, kSortKey2, kSortKey3 };

class ClassesView {
public:
    // Starts on the first class and the first entry of every further list.
    explicit ClassesView(const RegisterIndex& index);

    const ChoiceList& list(ClassLevel level) const { return choices_.list(level); }
    // Chooses an entry and refills the lists below it; false (nothing
    // changes) outside the list.
    bool choose(ClassLevel level, int position) { return choices_.choose(level, position); }
    // "3 sous-classe(s)".
    std::string subClassCountText() const;
    // cl3/ + the six numbers + ".html".
    std::string pageUrl() const;

private:
    CascadingChoices choices_;
};

} // namespace registers
