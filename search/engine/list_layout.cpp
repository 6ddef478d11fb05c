/*
 * Derives the layout that the list page switches to and the pixel widths each layout gives.
 * ReducedLayout steps between the layouts by comparing with AloneLayout of each side, and
 * LayoutWidths shares a total width between the two lists.
 */
#include "search/engine/list_layout.h"

#include <algorithm>

namespace search {

ListLayout AloneLayout(ListSide side) {
    return side == ListSide::Left ? ListLayout::LeftAlone : ListLayout::RightAlone;
}

ListLayout ReducedLayout(ListLayout current, ListSide side) {
    const ListSide other = side == ListSide::Left ? ListSide::Right : ListSide::Left;
    // Traced for the left side: LeftAlone gives RightAlone, RightAlone gives Both, Both gives
    // LeftAlone.
    if (current == AloneLayout(side)) {
        return AloneLayout(other);
    }
    if (current == AloneLayout(other)) {
        return ListLayout::Both;
    }
    return AloneLayout(side);
}

ListWidths LayoutWidths(ListLayout layout, int width) {
    width = std::max(width, 0);
    // E.g. width 800 alone on the left: rest = 798, so left 798 and right 2; a width under 2 gives
    // the alone side 0.
    const int rest = std::max(width - kReducedListWidth, 0);
    switch (layout) {
    case ListLayout::LeftAlone:
        return {rest, width - rest, kAloneNameListWidth, kSideBySideNameListWidth};
    case ListLayout::RightAlone:
        return {width - rest, rest, kSideBySideNameListWidth, kAloneNameListWidth};
    case ListLayout::Both:
        break;
    }
    // E.g. width 800: (800 − 62) / 2 = 369 left, 431 right; below 62, left is 0 and right takes
    // the whole width.
    const int left = std::max(width - kSideBySideMargin, 0) / 2;
    return {left, width - left, kSideBySideNameListWidth, kSideBySideNameListWidth};
}

} // namespace search
