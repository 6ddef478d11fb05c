/*
 * Computes the thumbnail pane layout. Sizes come from a factor clamped to 1..5, and columns, rows
 * and scroll range come from the pane width and cell edge. Pixel rectangles place each picture and
 * its selection frame, and the scroll position is chosen to show a selected cell. Also formats the
 * hint text from a file stem and its local modification time.
 */
#include "editor/core/files/thumbnail_grid.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

namespace editor {
namespace {

// Cells are spaced edge + 10 apart. 25 is reserved from the pane width, pictures start 15 in, and
// the frame starts 9 in and is 12 larger than the cell.
constexpr int kCellGap = 10;
constexpr int kPaneMargin = 25;
constexpr int kCellOffset = 15;
constexpr int kFrameOffset = 9;
constexpr int kFrameGrowth = 12;

} // namespace

ThumbnailSizes ThumbnailSizesFor(int factor) {
    // A factor of 2 gives {2, 160, 140, 180}: factor, drawing edge, image width and image height.
    const int s = std::clamp(factor, 1, 5);
    return {s, 80 * s, 70 * s, 90 * s};
}

ThumbnailGrid LayOutThumbnails(int paneWidth, int fileCount, int edge) {
    ThumbnailGrid grid;
    grid.edge = edge;
    // Example: (705 − 25) / 170 = 4. Integer division truncates toward zero, so any width below
    // the margin gives 0, which is raised to one column.
    grid.columns = std::max(1, (paneWidth - kPaneMargin) / (edge + kCellGap));
    const int n = std::max(0, fileCount);
    // For n above the column count this equals ceil(n / c): 10 files in 4 columns gives 13.9 / 4 =
    // 3.475, truncated to 3, and 8 files gives 11.9 / 4 = 2.975, truncated to 2. No files still
    // gives one row.
    grid.rows = grid.columns >= n ? 1 : static_cast<int>((n + grid.columns - 0.1) / grid.columns);
    // 20 is added below the last row: 170 × 3 + 20 = 530.
    grid.scrollRange = (edge + kCellGap) * grid.rows + 20;
    return grid;
}

CellPlace CellOf(const ThumbnailGrid& grid, int index) {
    const int row = index / grid.columns;
    return {row, index - grid.columns * row};
}

PixelRect ThumbnailRect(const ThumbnailGrid& grid, int index, int width, int height) {
    const CellPlace cell = CellOf(grid, index);
    const int e = grid.edge;
    // trunc((e − w) × 0.5): toward zero, also for a picture larger than e.
    const int left = static_cast<int>((e - width) * 0.5) + (e + kCellGap) * cell.column + kCellOffset;
    const int top = static_cast<int>((e - height) * 0.5) + (e + kCellGap) * cell.row + kCellOffset;
    return {left, top, width, height};
}

PixelRect SelectionFrame(const ThumbnailGrid& grid, int index, int cellWidth, int cellHeight,
                         int scrollPosition) {
    const CellPlace cell = CellOf(grid, index);
    // The frame uses the given cell size, so it fits drawing cells and image cells alike. The
    // scroll position shifts only its top.
    return {cell.column * (cellWidth + kCellGap) + kFrameOffset,
            cell.row * (cellHeight + kCellGap) - scrollPosition + kFrameOffset, cellWidth + kFrameGrowth,
            cellHeight + kFrameGrowth};
}

int ScrollToSelection(const ThumbnailGrid& grid, int index, int paneHeight) {
    const int top = CellOf(grid, index).row * (grid.edge + kCellGap);
    // The selected row's top is clamped into 0..(range − pane height). Example: row 2 gives 340,
    // clamped to 530 − 200 = 330; a pane taller than the range gives 0.
    return std::clamp(top, 0, std::max(0, grid.scrollRange - paneHeight));
}

std::string ThumbnailHint(const std::filesystem::path& file, const LocalDateTime& t) {
    char date[64];
    // The 64-byte buffer holds the fixed "dd/mm/yyyy hh:mm:ss" form; snprintf truncates instead of
    // overflowing.
    std::snprintf(date, sizeof date, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour,
                  t.minute, t.second);
    return file.stem().string() + "  //  " + date;
}

std::optional<LocalDateTime> FileModifiedLocal(const std::filesystem::path& file) {
    struct stat status {};
    // A file that cannot be stat'ed, or whose time cannot be converted to local time, gives no
    // value.
    if (::stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    std::tm local{};
    if (::localtime_r(&status.st_mtime, &local) == nullptr) {
        return std::nullopt;
    }
    // tm counts years from 1900 and months from 0, so both are shifted back to calendar values.
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}

} // namespace editor
