#include "search/engine/list_layout.h"

#include <gtest/gtest.h>

namespace {

using search::ListLayout;
using search::ListSide;

TEST(ListLayout, ReduceSwitchesByTheSideAndTheLayoutShown) {
    struct Case {
        ListLayout current;
        ListSide side;
        ListLayout expected;
    };
    const Case cases[] = {
        // This side alone: the other side alone.
        {ListLayout::LeftAlone, ListSide::Left, ListLayout::RightAlone},
        {ListLayout::RightAlone, ListSide::Right, ListLayout::LeftAlone},
        // The other side alone, this one reduced: both lists.
        {ListLayout::RightAlone, ListSide::Left, ListLayout::Both},
        {ListLayout::LeftAlone, ListSide::Right, ListLayout::Both},
        // Both lists: this side alone.
        {ListLayout::Both, ListSide::Left, ListLayout::LeftAlone},
        {ListLayout::Both, ListSide::Right, ListLayout::RightAlone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(search::ReducedLayout(c.current, c.side), c.expected)
            << static_cast<int>(c.current) << " side " << static_cast<int>(c.side);
    }
}

TEST(ListLayout, WidthsOfTheThreeLayouts) {
    const auto left = search::LayoutWidths(ListLayout::LeftAlone, 1000);
    EXPECT_EQ(left.left, 998);
    EXPECT_EQ(left.right, 2);
    EXPECT_EQ(left.leftNames, 300);
    const auto right = search::LayoutWidths(ListLayout::RightAlone, 1000);
    EXPECT_EQ(right.left, 2);
    EXPECT_EQ(right.right, 998);
    EXPECT_EQ(right.rightNames, 300);
    // (1001 - 62) / 2 = 469 for the left, the rest for the right.
    const auto both = search::LayoutWidths(ListLayout::Both, 1001);
    EXPECT_EQ(both.left, 469);
    EXPECT_EQ(both.right, 532);
    EXPECT_EQ(both.leftNames, 160);
    EXPECT_EQ(both.rightNames, 160);
    // A window narrower than the margins gives nothing negative.
    const auto tiny = search::LayoutWidths(ListLayout::Both, 40);
    EXPECT_EQ(tiny.left, 0);
    EXPECT_EQ(tiny.right, 40);
    EXPECT_EQ(search::LayoutWidths(ListLayout::LeftAlone, 1).right, 1);
}

} // namespace
