/*
 * Computes where a plate's thumbnails go on a grid of fixed-size cells, and the text of each
 * thumbnail's hint. The column count comes from the scroll area's width. A PlateLayout then hands
 * out cells one thumbnail at a time, in list order, and keeps a running cell count. Wide
 * thumbnails can take two cells, so that count can exceed the number of thumbnails, and
 * scrollRange uses it to size the scroll area.
 */
#include "registers/index/plate_layout.h"

namespace registers {

int PlateColumns(int scrollAreaWidth) {
    // Integer division truncates toward zero, so any width up to 254 gives 0 and falls back to 1.
    // Example: width 615 gives (615 − 135) / 120 = 4 columns.
    const int columns = (scrollAreaWidth - kPlateWidthReserve) / kPlateCellWidth;
    return columns > 0 ? columns : 1;
}

// A non-positive column count is treated as 1 here too. Example: 10 drawings in 4 columns give
// (1000 + 396) / 400 = 3 rows, 8 give 1196 / 400 = 2, and 0 gives 0. For up to 100 columns this is
// the ceiling of drawings ÷ columns.
int PlateRowsFor(std::size_t drawings, int columns) {
    const std::size_t c = columns > 0 ? static_cast<std::size_t>(columns) : 1;
    // trunc(n / c + 0.99) in whole numbers.
    return static_cast<int>((100 * drawings + 99 * c) / (100 * c));
}

// `columns` must be positive, as it is the divisor. Example: cell 5 in 4 columns is at left 1·120
// + 5 = 125 and top 1·140 + 5 = 145.
PlateCell PlateCellAt(int cell, int columns) {
    return {cell, (cell % columns) * kPlateCellWidth + kPlateCellInset,
            (cell / columns) * kPlateCellHeight + kPlateCellInset, 1};
}

PlateLayout::PlateLayout(int columns) : columns_(columns > 0 ? columns : 1) {}

PlateCell PlateLayout::place(int thumbnailWidth) {
    PlateCell cell = PlateCellAt(cells_, columns_);
    // The second cell is refused when the current cell is the last of its row. With 4 columns,
    // cell 3 gives (3 + 1) % 4 == 0, so span stays 1, while cell 2 takes cells 2 and 3. With one
    // column, a thumbnail never spans two cells.
    if (thumbnailWidth > kWideThumbnail && (cells_ + 1) % columns_ != 0) {
        cell.span = 2;
    }
    cells_ += cell.span;
    ++placed_;
    return cell;
}

int PlateLayout::scrollRange(int rows) const {
    // The caller's row count is kept unless some thumbnail took two cells. Example: 5 thumbnails
    // in 4 columns taking 7 cells give (700 + 396) / 400 = 2 rows and a range of 290.
    if (cells_ > placed_) {
        rows = PlateRowsFor(static_cast<std::size_t>(cells_), columns_);
    }
    return rows * kPlateCellHeight + 10;
}

std::string PlateHint(const RegisterIndex& index, const Drawing& drawing, bool withRegister) {
    std::string hint;
    if (withRegister) {
        const Register* reg = index.registerOfKey(drawing.key);
        // A key whose digits name no register still gets the ", " separator, so the hint then
        // begins with ", ".
        hint = reg ? reg->name : std::string();
        hint += ", ";
    }
    hint += drawing.name;
    if (!drawing.complement.empty()) {
        hint += ", ";
        hint += drawing.complement;
    }
    return hint;
}

} // namespace registers
