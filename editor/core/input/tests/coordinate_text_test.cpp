/*
 * Checks CoordinateText under view {2, 100, 50}: offsets from (100, 50) are halved, with ties
 * going to even. So (105, 50) gives 2 and (107, 47) gives 4 - -2.
 */
#include "editor/core/input/coordinate_text.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

TEST(CoordinateText, RelativeToTheCentreInDrawingPixelsTiesToEven) {
    const drawing::ViewTransform view{2, 100, 50};
    struct Case {
        drawing::PointI screen;
        const char* text;
    };
    for (const Case c : {Case{{100, 50}, "0 - 0"}, Case{{105, 50}, "2 - 0"}, Case{{107, 47}, "4 - -2"},
                         Case{{103, 55}, "2 - 2"}, Case{{90, 30}, "-5 - -10"}}) {
        EXPECT_EQ(CoordinateText(c.screen, view), c.text);
    }
    EXPECT_EQ(CoordinateText({10, 10}, drawing::ViewTransform{0, 0, 0}), "0 - 0");
}

} // namespace
