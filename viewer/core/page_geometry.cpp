#include "viewer/core/page_geometry.h"

#include "common/image/pixel_budget.h"
#include "common/rounding.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace viewer {

namespace {

std::int64_t div(std::int64_t a, std::int64_t b) {
    return b == 0 ? 0 : a / b; // truncating toward zero
}

std::int64_t trunc(double v) {
    return static_cast<std::int64_t>(std::trunc(v));
}

} // namespace

bool PrintSizeAllowed(const PrintRequest& r) {
    return std::int64_t(r.sl) * r.ratio > 0 && std::int64_t(r.sh) * r.ratio > 0;
}

PrintPlacement PlaceOnPage(const PrintRequest& r, QSize page) {
    const std::int64_t k = r.ratio;
    const std::int64_t pw = page.width(), ph = page.height();
    std::int64_t w = r.sl * k, h = r.sh * k;
    // Margins and sizes are whole screen pixels; every product is taken in 64 bits.
    std::int64_t x = r.centreH ? div(pw - w, 2) : r.marginLeft * k;
    std::int64_t y = r.centreV ? div(ph - h, 2) : r.marginTop * k;
    if (r.fullPage) {
        const std::int64_t bw = std::int64_t(r.sl) + 20, bh = std::int64_t(r.sh) + 20;
        if (bw <= 0 || bh <= 0) {
            return {};
        }
        w = pw - r.marginLeft * k - r.marginRight * k;
        h = trunc(double(w * bh) / double(bw)) + 1;
        const std::int64_t available = ph - r.marginTop * k - r.marginBottom * k;
        if (available < h) {
            w = trunc(double(available * bw) / double(bh)) + 1;
            h = available;
        }
        x = div(pw - w, 2);
        y = div(ph - h, 2);
    }
    PrintPlacement out;
    out.print = w > 0 && h > 0 && w <= common::kLargestPictureSide && h <= common::kLargestPictureSide &&
                std::abs(x) <= INT32_MAX && std::abs(y) <= INT32_MAX;
    if (out.print) {
        out.x = static_cast<int>(x);
        out.y = static_cast<int>(y);
        out.width = static_cast<int>(w);
        out.height = static_cast<int>(h);
    }
    return out;
}

} // namespace viewer
