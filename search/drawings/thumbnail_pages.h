#pragma once
// The pages of thumbnails that show the drawings found: the page sizes of
// "Affichage :", the range of results a page shows, the state of the page
// buttons, and where each thumbnail cell stands in the scroll area.

#include "search/drawings/drawing_catalogue.h"

#include <array>
#include <cstddef>
#include <string>

namespace search {

// The choices of "Affichage :"; 0 stands for "Tous" (every result on one page).
inline constexpr std::array<int, 7> kThumbnailPageSizes = {10, 20, 30, 40, 100, 200, 0};
inline constexpr std::size_t kDefaultThumbnailPageSize = 3; // "40"
inline constexpr int kAllResultsEntry = 117;                // "Tous"

// A cell: the thumbnail stretched to 95 x 110, on a grid of 101 x 114.
inline constexpr int kThumbnailWidth = 95;
inline constexpr int kThumbnailHeight = 110;
inline constexpr int kThumbnailColumnStep = 101;
inline constexpr int kThumbnailRowStep = 114;
inline constexpr int kThumbnailLeftMargin = 2;

// The columns of a scroll area `width` pixels wide: (width - 24) div 99, and
// at least one, so that a narrow area still shows its thumbnails in a column.
int ThumbnailColumns(int width);

struct ThumbnailCell {
    int left = 0;
    int top = 0;
    int width = kThumbnailWidth;
    int height = kThumbnailHeight;
};

// The cell of the i-th thumbnail of a page (0-based).
ThumbnailCell ThumbnailCellAt(std::size_t i, int columns);

// The height the cells of a page take: their rows of 114 pixels.
int ThumbnailCanvasHeight(std::size_t cells, int columns);

struct ThumbnailPage {
    std::size_t first = 0;        // first result shown
    std::size_t end = 0;          // one past the last result shown
    bool previousEnabled = false; // "Dessins précédents"
    bool nextEnabled = false;     // "Dessins suivants"
};

// Page `page` (0-based) of the results at `pageSize` a page (0: "Tous", the
// number of results): results page·size … min((page+1)·size, count) - 1.
// "Dessins suivants" is enabled while the page does not reach the last
// result, "Dessins précédents" while the page is not the first.
ThumbnailPage ThumbnailPageOf(std::size_t count, int pageSize, std::size_t page);

// The server path of a drawing's thumbnail in the register collection.
std::string DrawingThumbnailPath(const DrawingEntry& drawing);

} // namespace search
