#pragma once
// The outcome of reading a picture: the picture, or the French reason it
// could not be read.

#include "common/image/pixel_budget.h"

#include <QImage>

#include <cstdint>
#include <string>

namespace common {

struct ImageLoad {
    QImage image;          // null on failure
    std::string error;     // why the picture could not be read (French), empty on success
    bool tooLarge = false; // refused because its size is beyond the pixel budget
};

// The refusal of a picture whose header claims width x height beyond `budget`.
inline ImageLoad TooLargeImage(std::int64_t width, std::int64_t height, const PixelBudget& budget) {
    return {QImage(), PictureTooLargeText(width, height, budget), true};
}

} // namespace common
