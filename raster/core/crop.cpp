/*
 * Places the picture in the crop panel, measures its white margins, and keeps four edge positions
 * that move the preview's guide lines and the new size. FitCropPreview gives the preview that
 * CropState starts its lines from. setPosition updates one edge at a time, whether called
 * directly, through nudge, or through autoCrop, which reads MeasureWhiteMargins. CropPicture
 * builds the result from the shown size and the left and top positions.
 */
#include "raster/core/crop.h"

#include "common/image/content_box.h"
#include "common/rounding.h"

#include <QPainter>

#include <algorithm>

namespace raster {
namespace {

int index(CropEdge edge) {
    return static_cast<int>(edge);
}

} // namespace

CropPreview FitCropPreview(QSize picture, QSize panel) {
    CropPreview p;
    // An empty picture leaves every field 0, which also avoids dividing by a zero width below.
    if (picture.isEmpty()) {
        return p;
    }
    const int w0 = picture.width();
    const int h0 = picture.height();
    // Example: a 1000 x 500 picture in an 800 x 600 panel does not fit with its 100-pixel border;
    // c = 0.5 and 600 / 800 >= 0.5, so the preview is 700 x 350 at left 50, top 125.
    if (panel.width() < w0 + 100 || panel.height() < h0 + 100) {
        const double c = double(h0) / w0;
        if (panel.width() > 0 && double(panel.height()) / panel.width() >= c) {
            p.width = panel.width() - 100;
            p.height = common::Truncate(p.width * c);
        } else {
            p.height = panel.height() - 100;
            p.width = common::Truncate(p.height / c);
        }
    } else {
        p.width = w0;
        p.height = h0;
    }
    p.left = common::Truncate((panel.width() - p.width) / 2.0);
    p.top = common::Truncate((panel.height() - p.height) / 2.0);
    return p;
}

WhiteMargins MeasureWhiteMargins(const QImage& image) {
    const std::optional<QRect> ink = common::NonWhiteBox(image);
    if (!ink) {
        return {};
    }
    const int w = image.width();
    const int h = image.height();
    // Each side counts the white rows or columns outside the ink box, minus one: ink starting at
    // row 5 leaves five white rows above and a top margin of 4.
    return {std::max(0, ink->top() - 1), std::max(0, h - 1 - ink->bottom() - 1), std::max(0, ink->left() - 1),
            std::max(0, w - 1 - ink->right() - 1)};
}

CropState::CropState(QSize picture, CropPreview preview)
    : picture_(picture), preview_(preview), shown_(picture) {
    lines_[index(CropEdge::Top)] = preview.top;
    lines_[index(CropEdge::Bottom)] = preview.top + preview.height - 1;
    lines_[index(CropEdge::Left)] = preview.left;
    lines_[index(CropEdge::Right)] = preview.left + preview.width - 1;
}

int CropState::position(CropEdge edge) const {
    return positions_[index(edge)];
}

int CropState::line(CropEdge edge) const {
    return lines_[index(edge)];
}

void CropState::setPosition(CropEdge edge, int value) {
    const int w0 = picture_.width();
    const int h0 = picture_.height();
    switch (edge) {
    case CropEdge::Top:
        value = std::clamp(value, -h0, 1000);
        break;
    case CropEdge::Bottom:
        value = std::clamp(value, -1000, h0);
        break;
    case CropEdge::Left:
        value = std::clamp(value, -1000, w0);
        break;
    case CropEdge::Right:
        value = std::clamp(value, -w0, 1000);
        break;
    }
    if (value == positions_[index(edge)]) {
        return;
    }
    // The position is stored before the size check, so a refused size still keeps the new value
    // and later nudges start from it.
    positions_[index(edge)] = value;
    const int t = position(CropEdge::Top);
    const int b = position(CropEdge::Bottom);
    const int l = position(CropEdge::Left);
    const int rr = position(CropEdge::Right);
    const QSize size(w0 + rr - l, h0 + t - b);
    // A size past the limit, or one with nothing left, is not shown, so that
    // "Valider" keeps the last size that can be built.
    if (size.width() > kCropSizeLimit || size.height() > kCropSizeLimit || size.width() < 1 ||
        size.height() < 1 || w0 < 1 || h0 < 1) {
        return;
    }
    const CropPreview& p = preview_;
    switch (edge) {
    case CropEdge::Top:
        lines_[index(edge)] = common::Truncate(p.top - double(t) / h0 * p.height);
        break;
    case CropEdge::Bottom:
        lines_[index(edge)] = common::Truncate(p.top + p.height - double(b) / h0 * p.height);
        break;
    case CropEdge::Left:
        lines_[index(edge)] = common::Truncate(p.left + double(l) / w0 * p.width);
        break;
    case CropEdge::Right:
        lines_[index(edge)] = common::Truncate(p.left + p.width + double(rr) / w0 * p.width);
        break;
    }
    shown_ = size;
}

void CropState::autoCrop(const QImage& image, int margin) {
    const WhiteMargins m = MeasureWhiteMargins(image);
    // Each call checks the size with the positions set so far. With a top margin of 20 and margin
    // 5, t = -15 removes 15 rows.
    setPosition(CropEdge::Top, margin - m.top);
    setPosition(CropEdge::Bottom, m.bottom - margin);
    setPosition(CropEdge::Left, m.left - margin);
    setPosition(CropEdge::Right, margin - m.right);
}

QImage CropPicture(const QImage& image, QSize size, int left, int top) {
    if (size.isEmpty()) {
        return {};
    }
    QImage result(size, QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    // A positive left shifts the old picture left to drop columns, and a positive top shifts it
    // down under added white rows; the right and bottom come from `size` alone.
    painter.drawImage(QPoint(-left, top), image);
    return result;
}

} // namespace raster
