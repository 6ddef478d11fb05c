#pragma once
// The three layouts of the family lists page: the left list alone, both lists
// side by side for comparing blazons, the right list alone; what "Réduire la
// fenêtre" of a side switches to, and the widths each layout gives.

namespace search {

enum class ListSide { Left, Right };
enum class ListLayout { LeftAlone, Both, RightAlone };

// The single layout of a side.
ListLayout AloneLayout(ListSide side);

// "Réduire la fenêtre" pressed on `side`: the other side's single layout when
// this side is shown alone, both lists when the other side is shown alone
// (this side being the reduced one), this side's single layout otherwise.
ListLayout ReducedLayout(ListLayout current, ListSide side);

inline constexpr int kReducedListWidth = 2;
inline constexpr int kAloneNameListWidth = 300;
inline constexpr int kSideBySideNameListWidth = 160;
inline constexpr int kSideBySideMargin = 62;

struct ListWidths {
    int left = 0;
    int right = 0;
    int leftNames = 0;  // width of the name list inside the left list
    int rightNames = 0; // and inside the right one
};

// A single layout gives the other side 2 pixels and this side the rest, with a
// name list 300 pixels wide; both lists give the left (width − 62) / 2, the
// right the rest, and name lists 160 pixels wide. Never negative.
ListWidths LayoutWidths(ListLayout layout, int width);

} // namespace search
