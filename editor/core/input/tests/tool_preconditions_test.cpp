#include "editor/core/input/tool_preconditions.h"

#include "input_fixtures.h"

#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;

namespace {

TEST(ToolPreconditions, WhatTheCurrentLayerMustOffer) {
    drawing::Calq empty, lonePoint, onePath, twoPaths, loneAndPath;
    lonePoint.paths = {PathThrough({{0, 0}})};
    onePath.paths = {PathThrough({{0, 0}, {10, 0}})};
    twoPaths.paths = {PathThrough({{0, 0}, {10, 0}}), PathThrough({{0, 5}, {10, 5}})};
    loneAndPath.paths = {PathThrough({{0, 0}}), PathThrough({{0, 5}, {10, 5}})};
    struct Case {
        ToolNeed need;
        const drawing::Calq* layer;
        bool met;
    };
    using enum ToolNeed;
    const Case cases[] = {
        {None, &empty, true},
        {None, nullptr, true}, // creating points needs no layer content
        {OneTrace, nullptr, false},
        {OneTrace, &empty, false},
        {OneTrace, &lonePoint, true}, // a lone point is a trace
        {OneTrace, &onePath, true},
        {TwoTraces, &onePath, false},
        {TwoTraces, &twoPaths, true},
        {CuttableTrace, &empty, false},
        {CuttableTrace, &lonePoint, false}, // no segment to cut
        {CuttableTrace, &loneAndPath, true},
        {CuttableTrace, &onePath, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToolNeedMet(c.need, c.layer), c.met) << static_cast<int>(c.need);
    }
}

TEST(ToolPreconditions, TheTableNeedsOfTheTools) {
    drawing::Calq empty, onePath;
    onePath.paths = {PathThrough({{0, 0}, {10, 0}})};
    // The join tool on a layer with one trace stays released.
    EXPECT_FALSE(ToolNeedMet(Spec(ActionId::unDE05_re).need, &onePath));
    // "Ajouter un point" in a layer with no path is released at once.
    EXPECT_FALSE(ToolNeedMet(Spec(ActionId::unCR02).need, &empty));
    EXPECT_TRUE(ToolNeedMet(Spec(ActionId::unCR01).need, &empty));
    EXPECT_TRUE(ToolNeedMet(Spec(ActionId::unED06_db).need, &empty));
}

TEST(ToolPreconditions, BackgroundMoveNeedsAShownImage) {
    drawing::Calq layer;
    EXPECT_FALSE(ToolNeedMet(ToolNeed::BackgroundShown, &layer, true));
    layer.s[drawing::kBackgroundImage] = "/images/fond.png";
    EXPECT_FALSE(ToolNeedMet(ToolNeed::BackgroundShown, &layer, false));
    EXPECT_TRUE(ToolNeedMet(ToolNeed::BackgroundShown, &layer, true));
}

} // namespace
