/*
 * Checks the marker mode each tool number, with what the pointer is over, asks the display to
 * draw.
 */
#include "editor/core/input/tool_markers.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

TEST(ToolMarkers, ModeOfEachTool) {
    struct Case {
        int tool;
        MarkerContext context;
        int mode;
    };
    const MarkerContext idle, anchor{true, false, false}, handle{false, true, false},
        chosen{false, false, true};
    // Tools 0, 16, 17 and 45 give mode 0; the inflexion tools change mode over an anchor or a
    // handle.
    for (const Case c :
         {Case{10, idle, 13}, Case{11, idle, 13}, Case{12, idle, 1}, Case{13, idle, 1}, Case{12, anchor, 4},
          Case{13, handle, 3}, Case{14, idle, 7}, Case{15, idle, 12}, Case{18, idle, 3}, Case{27, chosen, 10},
          Case{40, idle, 3}, Case{0, idle, 0}, Case{16, idle, 0}, Case{17, idle, 0}, Case{45, idle, 0}}) {
        EXPECT_EQ(MarkerModeOf(c.tool, c.context), c.mode) << c.tool;
    }
}

} // namespace
