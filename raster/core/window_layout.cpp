/*
 * Cascades each new window by index, its top stopping at 300, and sizes it to the image plus a
 * margin, or to the room left.
 */
#include "raster/core/window_layout.h"

#include <algorithm>

namespace raster {

QRect ChildWindowGeometry(int cascadeIndex, int imageWidth, int imageHeight, const ClientArea& client) {
    const int left = cascadeIndex * 22 + 5;
    const int top = std::min(left, 300);
    const int roomDown = client.height - top - 95;
    // Client height 800, index 2: top 49, room 656; a 400-high image gets 450, a 1000-high one
    // 656.
    const int height = imageHeight < roomDown ? imageHeight + 50 : std::min(roomDown, imageHeight);
    const int roomAcross = client.width - client.rightPanelWidth - left - 25;
    const int width = imageWidth < roomAcross ? imageWidth + 25 : std::min(roomAcross, imageWidth);
    return {left, top, width, height};
}

} // namespace raster
