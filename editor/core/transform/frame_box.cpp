#include "editor/core/transform/frame_box.h"

#include <cmath>

namespace editor {

Affine Affine::RotationAbout(drawing::PointF centre, double degrees) {
    // Whole quarter turns get exact cosines and sines, so a typed 90 or 180
    // keeps whole coordinates whole.
    double cosine, sine;
    const double turns = degrees / 90;
    if (turns == std::floor(turns) && std::fabs(turns) < 1e9) {
        const long long q = ((static_cast<long long>(turns) % 4) + 4) % 4;
        static constexpr double kCos[4] = {1, 0, -1, 0};
        static constexpr double kSin[4] = {0, 1, 0, -1};
        cosine = kCos[q];
        sine = kSin[q];
    } else {
        const double radians = degrees * M_PI / 180;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    // With y downwards, (cos, -sin; sin, cos) turns clockwise on the screen.
    const Affine turn{cosine, -sine, 0, sine, cosine, 0};
    return Translation(-centre.x, -centre.y).then(turn).then(Translation(centre.x, centre.y));
}

} // namespace editor
