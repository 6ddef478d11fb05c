#include "raster/core/print_layout.h"

#include "common/rounding.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace raster {
namespace {

constexpr std::int64_t kMostDots = 1'000'000;

bool fits(std::int64_t v) {
    return v > 0 && v <= kMostDots;
}

} // namespace

std::optional<QSize> PrintedSize(const PrintSettings& s) {
    const std::int64_t w = std::int64_t(s.output.width()) * s.ratio;
    const std::int64_t h = std::int64_t(s.output.height()) * s.ratio;
    if (!fits(w) || !fits(h)) {
        return std::nullopt;
    }
    return QSize(int(w), int(h));
}

std::optional<QRect> PrintPlacement(const PrintSettings& s, QSize page) {
    const auto size = PrintedSize(s);
    if (!size) {
        return std::nullopt;
    }
    const std::int64_t r = s.ratio;
    const std::int64_t pw = page.width();
    const std::int64_t ph = page.height();
    std::int64_t w = size->width();
    std::int64_t h = size->height();
    std::int64_t x = s.centreAcross ? (pw - w) / 2 : r * s.left;
    std::int64_t y = s.centreDown ? (ph - h) / 2 : r * s.top;
    if (s.fullPage) {
        if (s.picture.width() <= 0 || s.picture.height() <= 0) {
            return std::nullopt;
        }
        w = pw - r * (std::int64_t(s.left) + s.right);
        h = common::Truncate(double(w) * s.picture.height() / s.picture.width()) + 1;
        const std::int64_t room = ph - r * (std::int64_t(s.top) + s.bottom);
        if (room < h) {
            w = common::Truncate(double(room) * s.picture.width() / s.picture.height()) + 1;
            h = room;
        }
        if (!fits(w) || !fits(h)) {
            return std::nullopt;
        }
        x = (pw - w) / 2;
        y = (ph - h) / 2;
    }
    if (std::abs(x) > kMostDots || std::abs(y) > kMostDots) {
        return std::nullopt;
    }
    return QRect(int(x), int(y), int(w), int(h));
}

} // namespace raster
