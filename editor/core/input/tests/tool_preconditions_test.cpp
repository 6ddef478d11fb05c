#include "editor/core/input/tool_preconditions.h"

#include "input_fixtures.h"

#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;

namespace {

TEST(ToolPreconditions, OnTheCurrentLayer) {
    drawing::Calq empty, lonePoint, onePath, twoPaths, loneAndPath;
    lonePoint.paths = {PathThrough({{0, 0}})};
    onePath.paths = {PathThrough({{0, 0}, {10, 0}})};
    twoPaths.paths = {PathThrough({{0, 0}, {10, 0}}), PathThrough({{0, 5}, {10, 5}})};
    loneAndPath.paths = {PathThrough({{0, 0}}), PathThrough({{0, 5}, {10, 5}})};
    struct Case {
        int tool;
        const drawing::Calq* layer;
        bool available;
    };
    for (const Case c :
         {Case{10, &empty, true},     Case{10, nullptr, true},     Case{26, &empty, false},
          Case{26, &lonePoint, true}, Case{23, &onePath, true},    Case{12, &empty, false},
          Case{13, &onePath, true},   Case{14, &empty, false},     Case{15, &onePath, true},
          Case{18, &onePath, false},  Case{18, &twoPaths, true},   Case{32, &onePath, false},
          Case{32, &twoPaths, true},  Case{20, &lonePoint, true},  Case{35, &empty, false},
          Case{38, &onePath, true},   Case{29, &lonePoint, false}, Case{29, &loneAndPath, true},
          Case{29, &onePath, true},   Case{17, &empty, true},      Case{26, nullptr, false}}) {
        EXPECT_EQ(ToolAvailable(c.tool, c.layer), c.available) << c.tool;
    }
}

TEST(ToolPreconditions, BackgroundMoveNeedsAShownImage) {
    drawing::Calq layer;
    EXPECT_FALSE(ToolAvailable(16, &layer, true));
    layer.s[drawing::kBackgroundImage] = "/images/fond.png";
    EXPECT_FALSE(ToolAvailable(16, &layer, false));
    EXPECT_TRUE(ToolAvailable(16, &layer, true));
}

} // namespace
