/*
 * Turns a picture and the guides over its preview into tile files. FitPreview gives the preview
 * box and its scale r. In line mode, guide edges from GridLines go through CutPositions to band
 * boundaries, and LineModeTiles maps them back to picture pixels. RectangleModeTiles maps drawn
 * rectangles instead. PlanTiles pairs each source rectangle with a numbered BMP name for
 * WriteTiles, and FolderWalk steps through a folder's images.
 */
#include "raster/core/tile_cutting.h"

#include "common/image/image_formats.h"
#include "common/image/image_save.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace raster {

PreviewBox FitPreview(QSize picture, QSize panel) {
    PreviewBox box;
    // An empty picture or panel leaves scale 0, which makes both tile functions return no tiles.
    if (picture.isEmpty() || panel.isEmpty()) {
        return box;
    }
    const double q = double(picture.height()) / picture.width();
    const double p = double(panel.height()) / panel.width();
    // A picture relatively taller than the panel fills its height and is centred across; otherwise
    // it fills the width and is centred down. For 400 x 300 in 200 x 200: width 200, height 150,
    // top 25.
    if (q > p) {
        box.height = panel.height();
        box.width = common::Truncate(box.height / q);
        box.left = common::Truncate((panel.width() - box.width) / 2.0);
    } else {
        box.width = panel.width();
        box.height = common::Truncate(q * box.width);
        box.top = common::Truncate((panel.height() - box.height) / 2.0);
    }
    // Taken from the truncated height, so it matches the rows the box actually shows; 150 / 300
    // gives 0.5 in the example above.
    box.scale = double(box.height) / picture.height();
    box.picture = picture;
    return box;
}

std::vector<int> GridLines(int count, int start, int extent) {
    std::vector<int> lines;
    if (count <= 1) {
        return lines;
    }
    // Integer step: 3 bands from 10 over 100 give step 33 and lines at 43 and 76; the remainder
    // goes to the last band.
    const int step = extent / count;
    for (int d = 1; d < count; ++d) {
        lines.push_back(start + d * step);
    }
    return lines;
}

std::vector<int> CutPositions(const std::vector<int>& lineEdges, int previewStart, int extent) {
    // 0 is always present, so the list of edges built in LineModeTiles never starts empty; the set
    // sorts and merges lines landing on one position.
    std::set<int> positions{0};
    for (int edge : lineEdges) {
        // Lines at or beyond either end of the preview are ignored; each edge becomes its middle,
        // one pixel further in.
        if (edge > previewStart && edge < previewStart + extent) {
            positions.insert(edge - previewStart + kGuideThickness / 2);
        }
    }
    return {positions.begin(), positions.end()};
}

std::vector<QRect> LineModeTiles(const std::vector<int>& verticalLines,
                                 const std::vector<int>& horizontalLines, const PreviewBox& preview) {
    std::vector<QRect> tiles;
    if (preview.scale <= 0) {
        return tiles;
    }
    const double r = preview.scale;
    // The band edges in picture pixels: 0, each boundary taken back to the
    // picture, and the picture's far edge. Truncating each band's own size
    // instead would lose up to a pixel per band.
    const auto edges = [r](const std::vector<int>& positions, int extent) {
        std::vector<int> result;
        for (int position : positions) {
            // An edge is kept only when past the previous one, so boundaries truncating to the
            // same pixel make no empty band. With r = 0.5, positions 0 and 51 over width 300 give
            // edges 0, 102, 300.
            const int edge = std::clamp(common::Truncate(position / r), 0, extent);
            if (result.empty() || edge > result.back()) {
                result.push_back(edge);
            }
        }
        if (result.back() < extent) {
            result.push_back(extent);
        }
        return result;
    };
    const std::vector<int> columns =
        edges(CutPositions(verticalLines, preview.left, preview.width), preview.picture.width());
    const std::vector<int> rows =
        edges(CutPositions(horizontalLines, preview.top, preview.height), preview.picture.height());
    for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
        for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
            // A QRect built from two points includes both, so each tile ends one pixel before the
            // next edge.
            tiles.emplace_back(QPoint(columns[i], rows[j]), QPoint(columns[i + 1] - 1, rows[j + 1] - 1));
        }
    }
    return tiles;
}

std::vector<QRect> RectangleModeTiles(const std::vector<QRect>& rectangles, const PreviewBox& preview,
                                      QSize picture) {
    std::vector<QRect> tiles;
    if (preview.scale <= 0) {
        return tiles;
    }
    const double r = preview.scale;
    const QRect whole(QPoint(0, 0), picture);
    // Walked backwards so the most recently drawn rectangle becomes the first tile.
    for (auto it = rectangles.rbegin(); it != rectangles.rend(); ++it) {
        const QRect drawn = it->normalized();
        // Moved to the preview's origin and divided by r: with r = 0.5 and top 25, a drawn (10,
        // 35, 40 x 20) becomes (20, 20, 80 x 40).
        const QRect source(common::Truncate((drawn.x() - preview.left) / r),
                           common::Truncate((drawn.y() - preview.top) / r),
                           common::Truncate(drawn.width() / r), common::Truncate(drawn.height() / r));
        const QRect kept = source.intersected(whole);
        if (!kept.isEmpty()) {
            tiles.push_back(kept);
        }
    }
    return tiles;
}

int TileStartNumber(const std::string& text) {
    const auto value = common::ParseInt32(text);
    return value ? *value : 1;
}

std::string TileNumberText(int number, int width) {
    // 7 at width 3 gives "00" + "7" = "007"; 1234 at width 3 gives "001234", cut to "234", which
    // is how names can repeat.
    const std::string full =
        std::string(static_cast<std::size_t>(std::max(0, width - 1)), '0') + std::to_string(number);
    return full.size() > static_cast<std::size_t>(width) ? full.substr(full.size() - width) : full;
}

int TileNumberWidth(const std::string& entry) {
    return std::clamp(static_cast<int>(entry.size()), 2, 6);
}

TilePlan PlanTiles(std::vector<QRect> sources, const std::filesystem::path& folder,
                   const std::string& sourceName, int start, int width) {
    TilePlan plan;
    // "photo.jpg" from 1 at width 2 gives "photo_01.bmp"; a name of four characters or fewer
    // leaves an empty stem.
    const std::string stem =
        sourceName.size() > 4 ? sourceName.substr(0, sourceName.size() - 4) : std::string();
    int number = start;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        plan.files.push_back(folder / (stem + "_" + TileNumberText(number, width) + ".bmp"));
        ++number;
    }
    plan.sources = std::move(sources);
    return plan;
}

bool PlanRepeatsNames(const TilePlan& plan) {
    std::set<std::filesystem::path> names(plan.files.begin(), plan.files.end());
    return names.size() != plan.files.size();
}

std::vector<std::filesystem::path> ExistingTiles(const TilePlan& plan) {
    std::vector<std::filesystem::path> existing;
    for (const auto& file : plan.files) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            existing.push_back(file);
        }
    }
    return existing;
}

int WriteTiles(const QImage& picture, const TilePlan& plan, std::string* error) {
    int written = 0;
    for (std::size_t i = 0; i < plan.files.size(); ++i) {
        std::error_code ec;
        std::filesystem::create_directories(plan.files[i].parent_path(), ec);
        const QImage tile = picture.copy(plan.sources[i]).convertToFormat(QImage::Format_RGB888);
        if (tile.isNull() || !common::SaveImage(plan.files[i], tile, common::ImageFormat::Bmp, 100, error)) {
            return written;
        }
        ++written;
    }
    return written;
}

std::filesystem::path TileFolder(const std::filesystem::path& sourceFolder) {
    return sourceFolder / "decoupe";
}

int DeleteTilesOf(const std::filesystem::path& folder, const std::string& imageName) {
    const std::string prefix = std::filesystem::path(imageName).stem().string() + "_";
    int deleted = 0;
    std::error_code ec;
    // On a folder that cannot be read the iterator is empty and 0 is returned.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::filesystem::path& path = entry.path();
        std::string extension = path.extension().string();
        // The extension is compared ignoring case, so ".BMP" files match too; rfind from 0 tests
        // that the name starts with the prefix.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".bmp" || path.filename().string().rfind(prefix, 0) != 0) {
            continue;
        }
        std::error_code removeError;
        deleted += std::filesystem::remove(path, removeError) ? 1 : 0;
    }
    return deleted;
}

} // namespace raster

namespace raster {

bool IsWalkImage(const std::filesystem::path& path) {
    return common::IsListedPictureExtension(path.extension().string());
}

void FolderWalk::choose(const std::filesystem::path& folder) {
    folder_ = folder;
    files_.clear();
    loaded_ = 0;
    done_ = false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError) && IsWalkImage(entry.path())) {
            files_.push_back(entry.path());
        }
    }
    std::sort(files_.begin(), files_.end());
}

std::filesystem::path FolderWalk::current() const {
    // loaded_ counts the images loaded so far, so the current one sits at index loaded_ - 1.
    return loaded_ > 0 && loaded_ <= count() ? files_[static_cast<std::size_t>(loaded_ - 1)]
                                             : std::filesystem::path();
}

std::optional<std::filesystem::path> FolderWalk::next() {
    if (!active() || done_) {
        return std::nullopt;
    }
    // With 3 files the first three calls return them in order and the fourth sets done; after that
    // only choose restarts the walk.
    if (loaded_ >= count()) {
        done_ = true;
        return std::nullopt;
    }
    ++loaded_;
    return current();
}

std::optional<std::filesystem::path> FolderWalk::previous() {
    if (!active() || done_) {
        return std::nullopt;
    }
    // Back two, then forward one through next, lands on the image before the current one: from
    // loaded_ 3 the tiles of files_[1] are deleted and it is reloaded as loaded_ 2. From the first
    // image the clamp reloads the first.
    loaded_ = std::max(0, loaded_ - 2);
    DeleteTilesOf(TileFolder(folder_), files_[static_cast<std::size_t>(loaded_)].filename().string());
    return next();
}

} // namespace raster
