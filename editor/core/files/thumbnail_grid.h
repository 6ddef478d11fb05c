#pragma once
// The thumbnail pane of the file panel: the sizes from the size factor, the
// grid of cells for a pane width and a number of files, where each thumbnail
// sits, the frame around the selected one and the hint of each. All in
// pixels. Thumbnail positions are in the pane's content (they scroll with
// it); the selection frame is in the visible pane (the scroll position is
// taken off).

#include <filesystem>
#include <optional>
#include <string>

namespace editor {

inline constexpr int kDefaultThumbnailFactor = 2;
inline constexpr int kSelectionFrameColour = 185; // 0x00BBGGRR: dark red
inline constexpr int kSelectionFramePen = 3;

struct ThumbnailSizes {
    int factor = kDefaultThumbnailFactor; // 1 to 5
    int drawingEdge = 0;                  // e = 80 × factor: drawings are e × e
    int imageWidth = 0;                   // 70 × factor: the box images are fitted in
    int imageHeight = 0;                  // 90 × factor
};

// The sizes for a factor; a factor outside 1 to 5 is brought back into it.
ThumbnailSizes ThumbnailSizesFor(int factor);

struct ThumbnailGrid {
    int edge = 0;    // e, the drawing edge the grid is built on
    int columns = 1; // c
    int rows = 1;
    int scrollRange = 0; // the height the pane scrolls over
};

// c = trunc((paneWidth − 25) / (e + 10)), at least 1 (a pane narrower than
// one cell would otherwise have no column and the rows no divisor); rows = 1
// when c ≥ fileCount, else trunc((n + c − 0.1) / c); scroll range
// (e + 10) × rows + 20.
ThumbnailGrid LayOutThumbnails(int paneWidth, int fileCount, int edge);

struct CellPlace {
    int row = 0;
    int column = 0;
};

// File i's row trunc(i / c) and column i − c × row.
CellPlace CellOf(const ThumbnailGrid& grid, int index);

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Thumbnail i of size width × height, centred in its cell:
// left = trunc((e − width) × 0.5) + (e + 10) × column + 15, top likewise.
PixelRect ThumbnailRect(const ThumbnailGrid& grid, int index, int width, int height);

// The 3-pixel frame around selected file i, whose cells are cellWidth ×
// cellHeight (e × e for drawings, the image box for images): cell + 12 wide
// and high, at left column × (cellWidth + 10) + 9 and top
// row × (cellHeight + 10) − scrollPosition + 9.
PixelRect SelectionFrame(const ThumbnailGrid& grid, int index, int cellWidth, int cellHeight,
                         int scrollPosition);

// The scroll position that shows the selected file's row at the top:
// row × (e + 10), within the scroll range.
int ScrollToSelection(const ThumbnailGrid& grid, int index, int paneHeight);

// The local date and time a hint shows.
struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// A thumbnail's hint: the file name without its extension, "  //  ", then
// the date and time as dd/MM/yyyy hh:mm:ss.
std::string ThumbnailHint(const std::filesystem::path& file, const LocalDateTime& modified);

// The file's modification time in local time; nothing when it cannot be read.
std::optional<LocalDateTime> FileModifiedLocal(const std::filesystem::path& file);

} // namespace editor
