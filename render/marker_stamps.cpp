#include "render/marker_stamps.h"

#include "render/bezier_draw.h"

#include <QImage>

namespace render {

namespace {

constexpr int kMargin = 2;       // blank pixels kept around a stamp's drawing
constexpr int kMaxRadius = 32;   // larger markers are left to the painter
constexpr size_t kMaxLooks = 64; // distinct looks cached per drawing pass

std::int32_t fillOf(const Marker& m) {
    return m.fill.value_or(0xFFFFFF);
}

bool sameLook(const Marker& a, const Marker& b) {
    return a.radius == b.radius && a.pen == b.pen && fillOf(a) == fillOf(b);
}

} // namespace

void DrawMarkerEllipse(QPainter& painter, const Marker& m) {
    const MarkerBox box = MarkerBoxAt(m.centre, m.radius);
    painter.setPen(ToQColor(m.pen));
    painter.setBrush(ToQColor(fillOf(m)));
    painter.drawEllipse(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
}

// The look drawn at the centre of a square picture twice, on black and on
// white: a pixel the drawing touched has the same value on both.
std::optional<MarkerStamps::Stamp> MarkerStamps::make(const Marker& marker) const {
    if (marker.radius < 0 || marker.radius > kMaxRadius) {
        return std::nullopt;
    }
    const int reach = marker.radius + kMargin;
    const int size = 2 * reach + 1;
    Marker centred = marker;
    centred.centre = {reach, reach};
    QImage drawn[2];
    for (int i = 0; i < 2; ++i) {
        drawn[i] = QImage(size, size, QImage::Format_RGB32);
        drawn[i].fill(i == 0 ? Qt::black : Qt::white);
        QPainter painter(&drawn[i]);
        painter.setRenderHint(QPainter::Antialiasing, false);
        DrawMarkerEllipse(painter, centred);
    }
    Stamp stamp{marker.radius, marker.pen, fillOf(marker), reach, {}, {}};
    for (int y = 0; y < size; ++y) {
        const auto* black = reinterpret_cast<const QRgb*>(drawn[0].constScanLine(y));
        const auto* white = reinterpret_cast<const QRgb*>(drawn[1].constScanLine(y));
        for (int x = 0; x < size; ++x) {
            if (black[x] != white[x]) {
                continue;
            }
            if (x == 0 || y == 0 || x == size - 1 || y == size - 1) {
                return std::nullopt; // the drawing is larger than expected
            }
            stamp.offsets.push_back((y - reach) * raster_.stride + (x - reach));
            stamp.colours.push_back(black[x]);
        }
    }
    return stamp;
}

const MarkerStamps::Stamp* MarkerStamps::find(const Marker& marker) {
    for (const Stamp& s : stamps_) {
        if (s.radius == marker.radius && s.pen == marker.pen && s.fill == fillOf(marker)) {
            return &s;
        }
    }
    for (const Marker& m : unusable_) {
        if (sameLook(m, marker)) {
            return nullptr;
        }
    }
    if (stamps_.size() + unusable_.size() >= kMaxLooks) {
        return nullptr;
    }
    if (std::optional<Stamp> made = make(marker)) {
        stamps_.push_back(std::move(*made));
        return &stamps_.back();
    }
    unusable_.push_back(marker);
    return nullptr;
}

bool MarkerStamps::stamp(const Marker& marker) {
    const Stamp* s = find(marker);
    if (!s) {
        return false;
    }
    const int x = marker.centre.x, y = marker.centre.y;
    // Whole-pixel drawing holds only for an ellipse that the painter need not clip.
    if (x < s->reach || y < s->reach || x > raster_.width - 1 - s->reach ||
        y > raster_.height - 1 - s->reach) {
        return false;
    }
    QRgb* centre = raster_.row(y) + x;
    const size_t count = s->offsets.size();
    for (size_t i = 0; i < count; ++i) {
        centre[s->offsets[i]] = s->colours[i];
    }
    return true;
}

} // namespace render
