/*
 * Chains six lists over the class rows and reads level L from column L of each row; the first two
 * lists are sorted, the rest keep row order.
 */
#include "registers/index/classes_view.h"

#include "registers/index/register_urls.h"

namespace registers {

ClassesView::ClassesView(const RegisterIndex& index)
    : choices_(index.classes.size(),
               [&index](std::size_t row, int level) { return std::string_view(index.classes[row][level]); },
               {true, true, false, false, false, false}) {}

std::string ClassesView::subClassCountText() const {
    return std::to_string(list(kSubClass).entries.size()) + " sous-classe(s)";
}

// A disabled list adds 1 to the page name.
std::string ClassesView::pageUrl() const {
    return ClassPageUrl(list(kClass).number(), list(kSubClass).number(), list(kField).number(),
                        list(kSortKey1).number(), list(kSortKey2).number(), list(kSortKey3).number());
}

} // namespace registers
