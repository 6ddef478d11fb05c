#pragma once
// The plates: thumbnails in cells of 120 x 140 pixels, as many columns as
// the scroll area's width allows, a wide thumbnail taking two cells, the
// scroll range, and the hint of each thumbnail.

#include "registers/index/register_index.h"

#include <array>
#include <cstddef>
#include <string>

namespace registers {

inline constexpr int kPlateCellWidth = 120;
inline constexpr int kPlateCellHeight = 140;
inline constexpr int kPlateCellInset = 5;
inline constexpr int kPlateWidthReserve = 135;
// A thumbnail wider than this takes two cells.
inline constexpr int kWideThumbnail = 150;
// The choices of ": nombre moyen de lignes".
inline constexpr std::array<int, 3> kPlateLineCounts = {6, 8, 10};

// trunc((width − 135) / 120), at least 1 so that a narrow window still
// shows one column.
int PlateColumns(int scrollAreaWidth);

// The rows of a plate that shows `drawings` thumbnails in `columns`
// columns (class and community plates: one plate for the whole list):
// trunc(drawings ÷ columns + 0.99).
int PlateRowsFor(std::size_t drawings, int columns);

struct PlateCell {
    int cell = 0; // number of the first cell taken
    int left = 0; // (cell mod c)·120 + 5
    int top = 0;  // (cell div c)·140 + 5
    int span = 1; // 2 for a wide thumbnail with room in its row
    bool operator==(const PlateCell&) const = default;
};

// Places a plate's thumbnails one after the other, in the order of the list.
class PlateLayout {
public:
    explicit PlateLayout(int columns);

    int columns() const { return columns_; }
    // The cell of the next thumbnail. A thumbnail wider than 150 pixels takes
    // two cells unless the second would start a new row. A thumbnail that
    // could not be fetched is placed with width 0: its cell stays empty.
    PlateCell place(int thumbnailWidth);
    int placed() const { return placed_; }
    int cellsUsed() const { return cells_; }
    // rows·140 + 10; when wide thumbnails added cells, the rows are
    // recomputed from the cells used: trunc(cells ÷ c + 0.99).
    int scrollRange(int rows) const;

private:
    int columns_;
    int placed_ = 0;
    int cells_ = 0;
};

// The cell at a number, spanning one cell.
PlateCell PlateCellAt(int cell, int columns);

// The hint of a thumbnail: the register name, ", ", the name, and ", " and
// the complement when it is not empty. Class and community plates leave out
// the register name (withRegister false).
std::string PlateHint(const RegisterIndex& index, const Drawing& drawing, bool withRegister);

} // namespace registers
