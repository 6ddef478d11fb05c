// Inverting the selection and reselecting.
#include "editor/core/input/selection_commands.h"
#include "editor/core/input/tests/input_fixtures.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

using testing::PathThrough;

drawing::Tracet threePaths() {
    // Path 1 is closed: anchors at entries 1, 4, 7 and 10 (10 is 1 again).
    return {PathThrough({{0, 0}, {10, 0}}), PathThrough({{0, 20}, {10, 20}, {10, 30}}, true),
            PathThrough({{50, 50}})};
}

TEST(InvertedSelection, PathsOrAnchors) {
    const drawing::Tracet paths = threePaths();
    struct Case {
        Selection current, inverted;
    };
    const Case cases[] = {
        {{{0}, {}}, {{1, 2}, {}}},
        {{}, {{0, 1, 2}, {}}},
        // Anchors: a closed path's two ends are both selected or neither.
        {{{}, {{0, 1}, {1, 10}}}, {{}, {{0, 4}, {1, 4}, {1, 7}, {2, 1}}}},
        {{{0}, {{1, 4}}}, {{}, {{0, 1}, {0, 4}, {1, 1}, {1, 7}, {1, 10}, {2, 1}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InvertedSelection(paths, c.current), c.inverted);
    }
}

TEST(SelectionMemory, GivesBackTheLostOrThePreviousSelection) {
    const drawing::Tracet paths = threePaths();
    SelectionMemory memory;
    EXPECT_FALSE(memory.reselect(paths, {}).has_value());
    const Selection a{{0}, {}}, b{{}, {{1, 4}, {2, 1}}};
    memory.observe(a);
    memory.observe({}); // a click on nothing loses it
    EXPECT_EQ(memory.reselect(paths, {}), a);
    memory.observe(b);
    memory.observe(b);
    EXPECT_EQ(memory.reselect(paths, b), a); // the current one is b: the one before
    EXPECT_EQ(memory.reselect(paths, {}), b);
    // What no longer exists is left out.
    const drawing::Tracet fewer{paths[0], paths[1]};
    EXPECT_EQ(memory.reselect(fewer, {}), (Selection{{}, {{1, 4}}}));
    EXPECT_FALSE(memory.reselect({}, {}).has_value());
}

} // namespace
} // namespace editor
