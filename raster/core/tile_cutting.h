#pragma once
// Cutting a picture into numbered tiles: the fitted preview, the grid of
// guide lines, the tile rectangles of line mode and rectangle mode, the
// numbered tile names in the "decoupe" folder and their writing.

#include <QImage>
#include <QRect>
#include <QSize>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace raster {

// The picture fitted into the cutting panel; r = dH / picture height.
struct PreviewBox {
    int left = 0;
    int top = 0;
    int width = 0;  // dW
    int height = 0; // dH
    double scale = 0;
    QSize picture; // the full-resolution picture the box shows
};
PreviewBox FitPreview(QSize picture, QSize panel);

// Guide lines are 2 pixels thick; their middle is one pixel past their edge.
constexpr int kGuideThickness = 2;

// The edges (left or top) of the c - 1 lines of a grid of `count` bands over
// a preview extent starting at `start`; none for count <= 1.
std::vector<int> GridLines(int count, int start, int extent);

// Line mode: the band boundaries inside the preview, relative to it: 0 and
// the middles of the lines strictly inside, sorted, without duplicates.
std::vector<int> CutPositions(const std::vector<int>& lineEdges, int previewStart, int extent);

// Line mode: the source rectangles of the tiles, row by row, left to right.
// Each band runs from its boundary taken back to the picture, Trunc(V / r),
// to the next band's, the last one to the picture's edge: the tiles cover
// the picture exactly, without gap or overlap.
std::vector<QRect> LineModeTiles(const std::vector<int>& verticalLines,
                                 const std::vector<int>& horizontalLines, const PreviewBox& preview);

// Rectangle mode: the source rectangles of the rectangles drawn on the panel
// (in drawing order), the most recent first. A rectangle dragged up or left
// is taken with its corners exchanged; the part outside the picture is left
// out, and a rectangle with nothing inside gives no tile.
std::vector<QRect> RectangleModeTiles(const std::vector<QRect>& rectangles, const PreviewBox& preview,
                                      QSize picture);

// The start number field: a text that is not a whole number counts as 1.
int TileStartNumber(const std::string& text);
// The last `width` characters of width - 1 zeros followed by `number`.
std::string TileNumberText(int number, int width);
// The width W (2..6) of an entry "01" .. "000001" of the number width list.
int TileNumberWidth(const std::string& entry);

// The tiles of one cut: source rectangles and the files they go to.
struct TilePlan {
    std::vector<QRect> sources;
    std::vector<std::filesystem::path> files;
};
// Names: folder / (source file name without its last four characters) + "_"
// + the number text + ".bmp", numbers from `start` up.
TilePlan PlanTiles(std::vector<QRect> sources, const std::filesystem::path& folder,
                   const std::string& sourceName, int start, int width);
// True when two tiles of the plan would bear the same name (more tiles than
// the number width can tell apart).
bool PlanRepeatsNames(const TilePlan& plan);
// The plan's files that already exist.
std::vector<std::filesystem::path> ExistingTiles(const TilePlan& plan);

// Creates the folder and writes every tile as a 24-bit BMP; stops at the first
// failure (tiles written before it remain). The number of tiles written.
int WriteTiles(const QImage& picture, const TilePlan& plan, std::string* error = nullptr);

// "decoupe" under a source folder.
std::filesystem::path TileFolder(const std::filesystem::path& sourceFolder);

// Deletes the ".bmp" tiles of one image: files of `folder` whose name begins
// with the image's name without extension followed by "_". The count deleted.
int DeleteTilesOf(const std::filesystem::path& folder, const std::string& imageName);

} // namespace raster

namespace raster {

// The folder walk of tile cutting: the image files of a folder, loaded one
// after the other; "Dossier terminé." once past the last one.
class FolderWalk {
public:
    // Lists the folder's image files (sorted by name); the walk restarts.
    void choose(const std::filesystem::path& folder);
    bool active() const { return !folder_.empty() && !files_.empty(); }
    bool done() const { return done_; }
    int loaded() const { return loaded_; }
    int count() const { return static_cast<int>(files_.size()); }
    const std::filesystem::path& folder() const { return folder_; }
    // The image loaded last (empty before the first load).
    std::filesystem::path current() const;

    // The next image, or nothing when the walk is over (done is then set).
    std::optional<std::filesystem::path> next();
    // Back one image: its tiles in "decoupe" are deleted and it is loaded again.
    std::optional<std::filesystem::path> previous();

private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;
    int loaded_ = 0;
    bool done_ = false;
};

// True for the extensions the walk lists: the formats offered for opening.
bool IsWalkImage(const std::filesystem::path& path);

} // namespace raster
