/*
 * Table test of ToolNeedMet; each case gives a layer as an aggregate in LayerFacts field order:
 * traceCount, hasCuttableTrace, hasBackgroundImage, backgroundShown.
 */
#include "editor/core/commands/tool_need.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(ToolNeed, WhatTheCurrentLayerMustOffer) {
    struct Case {
        ToolNeed need;
        LayerFacts layer;
        bool met;
    };
    using enum ToolNeed;
    // A background need requires both an image and the ticked box; either one alone fails.
    const Case cases[] = {
        {None, {}, true},
        {OneTrace, {0}, false},
        {OneTrace, {1}, true},
        {TwoTraces, {1}, false}, // the join tool on a layer with one trace
        {TwoTraces, {2}, true},
        {CuttableTrace, {3, false}, false},
        {CuttableTrace, {1, true}, true},
        {BackgroundShown, {0, false, true, false}, false},
        {BackgroundShown, {0, false, false, true}, false},
        {BackgroundShown, {0, false, true, true}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToolNeedMet(c.need, c.layer), c.met)
            << static_cast<int>(c.need) << " with " << c.layer.traceCount << " traces";
    }
}

} // namespace
} // namespace editor
