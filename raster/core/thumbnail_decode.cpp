#include "raster/core/thumbnail_decode.h"

#include "raster/core/gallery_layout.h"

#include "common/image/bitmap_load.h"
#include "common/image/pixel_budget.h"

#include <QImageReader>

namespace raster {
namespace {

QSize thumbnailSize(QSize picture) {
    return ThumbnailRect(0, 1, picture.width(), picture.height()).size();
}

} // namespace

QImage DecodeThumbnail(const std::filesystem::path& path) {
    QImageReader reader(QString::fromStdString(path.string()));
    const QSize size = reader.size();
    if (size.isValid() && !size.isEmpty()) {
        // Pictures beyond the budget are refused before anything is allocated.
        if (!common::PixelBudget{}.fits(size.width(), size.height())) {
            return {};
        }
        reader.setScaledSize(thumbnailSize(size));
        QImage thumbnail;
        if (reader.read(&thumbnail)) {
            return common::ToBitmap24(thumbnail);
        }
    }
    // PCX, PSD, WMF and pictures the Qt plugins fail on: decoded whole by the
    // image files of common (which check the budget), then scaled.
    const auto picture = common::LoadAsBitmap24(path);
    if (!picture) {
        return {};
    }
    return picture->scaled(thumbnailSize(picture->size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace raster
