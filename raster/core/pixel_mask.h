#pragma once
// A mask over a document's pixels, one byte per pixel: 255 (white) = set,
// 0 (black) = not set. The selection mask and the paint pot's paint mask are
// such masks. Keeping marks apart from the image means no image colour can
// ever be mistaken for a mark.

#include "common/image/flood_fill.h"

#include <QSize>

#include <cstdint>
#include <vector>

namespace raster {

class PixelMask {
public:
    static constexpr std::uint8_t kSet = 255;

    PixelMask() = default;
    PixelMask(int width, int height); // all clear

    int width() const { return width_; }
    int height() const { return height_; }
    QSize size() const { return {width_, height_}; }

    bool isSet(int x, int y) const { return bits_[index(x, y)] != 0; }
    void set(int x, int y, bool on = true) { bits_[index(x, y)] = on ? kSet : 0; }

    void clear();  // all black
    void setAll(); // all white
    bool any() const;
    std::int64_t count() const;

    // Adds every pixel of `other` (same size) to this mask.
    void unite(const PixelMask& other);

    std::uint8_t* row(int y) { return bits_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    const std::uint8_t* row(int y) const { return bits_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    common::PixelPlane<std::uint8_t> plane() { return {bits_.data(), width_, width_, height_}; }

    bool operator==(const PixelMask&) const = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bits_;
};

} // namespace raster
