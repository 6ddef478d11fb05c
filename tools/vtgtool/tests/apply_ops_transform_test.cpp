#include "../apply_ops_transform.h"

#include "drawing/view_transform.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vtgtool {
namespace {

using drawing::PointF;

// The window of `apply`: 800 x 600 at zoom 1, centre (400, 300). Path 0 runs
// from (10, 20) to (50, 40) with its handles on its anchors, path 1 is a lone
// point at (100, 100).
drawing::DrawingDocument fixture() {
    drawing::DrawingDocument d;
    d.view = {1, 400, 300};
    d.addLayer({});
    drawing::Segm line;
    line.modelPoints = {{10, 20}, {10, 20}, {10, 20}, {50, 40}, {50, 40}, {50, 40}};
    line.m = 1;
    line.segmentLengths = {0};
    drawing::Segm lone;
    lone.modelPoints = {{100, 100}, {100, 100}, {100, 100}};
    d.doc.layers[0].paths = {line, lone};
    drawing::RefreshScreenPoints(d.doc, d.view);
    return d;
}

struct Case {
    std::vector<std::string> op; // name and arguments
    int status;
    PointF first, last; // anchors of path 0 afterwards
    PointF lone = {100, 100};
};

TEST(ApplyTransformOps, EachOperationOnTheFixture) {
    const std::vector<Case> cases{
        {{"flip", "h", "0"}, kOpDone, {10, 40}, {50, 20}},
        {{"flip", "v", "0"}, kOpDone, {50, 20}, {10, 40}},
        // about the centre (30, 30): (x, y) -> (60 - y, x)
        {{"turn", "right", "0"}, kOpDone, {40, 10}, {20, 50}},
        {{"turn", "left", "0"}, kOpDone, {20, 50}, {40, 10}},
        {{"move", "5", "-2.5", "all"}, kOpDone, {15, 17.5}, {55, 37.5}, {105, 97.5}},
        {{"scale", "50", "200", "0"}, kOpDone, {10, 20}, {30, 60}},
        {{"size", "80", "10", "0"}, kOpDone, {10, 20}, {90, 30}},
        // top-left at (400 - 10, 300 + 20)
        {{"position", "-10", "20", "0"}, kOpDone, {390, 320}, {430, 340}},
        {{"rotate", "180", "0"}, kOpDone, {50, 40}, {10, 20}},
        // the frame of both paths (10, 20)-(100, 100), centre (55, 60)
        {{"centre", "0,1"}, kOpDone, {355, 260}, {395, 280}, {445, 340}},
        // malformed: usage line, status 2
        {{"flip", "x", "0"}, kOpMalformed, {10, 20}, {50, 40}},
        {{"turn", "up", "0"}, kOpMalformed, {10, 20}, {50, 40}},
        {{"move", "5", "0"}, kOpMalformed, {10, 20}, {50, 40}},
        {{"move", "cinq", "1", "0"}, kOpMalformed, {10, 20}, {50, 40}},
        {{"scale", "0", "100", "0"}, kOpMalformed, {10, 20}, {50, 40}},
        {{"size", "-5", "10", "0"}, kOpMalformed, {10, 20}, {50, 40}},
        {{"centre", "0,,1"}, kOpMalformed, {10, 20}, {50, 40}},
        {{"centre", "-1"}, kOpMalformed, {10, 20}, {50, 40}},
        {{"spin", "0"}, kOpMalformed, {10, 20}, {50, 40}},
        // a path the layer lacks: refused, nothing changes
        {{"flip", "h", "0,2"}, kOpRefused, {10, 20}, {50, 40}},
    };
    for (const Case& c : cases) {
        drawing::DrawingDocument d = fixture();
        std::ostringstream err;
        const std::vector<std::string> args(c.op.begin() + 1, c.op.end());
        const int status = ApplyTransformOp(c.op[0], args, d, err);
        EXPECT_EQ(status, c.status) << c.op[0] << " " << c.op[1];
        const auto& points = d.doc.layers[0].paths[0].modelPoints;
        EXPECT_EQ(points[1], c.first) << c.op[0] << " " << c.op[1];
        EXPECT_EQ(points[4], c.last) << c.op[0] << " " << c.op[1];
        EXPECT_EQ(d.doc.layers[0].paths[1].modelPoints[1], c.lone) << c.op[0] << " " << c.op[1];
        EXPECT_EQ(err.str().empty(), status == kOpDone) << c.op[0] << ": " << err.str();
        if (status == kOpMalformed && c.op[0] != "spin") {
            EXPECT_NE(err.str().find("usage"), std::string::npos) << err.str();
        }
    }
}

TEST(ApplyTransformOps, TheTableNamesEveryOperation) {
    std::vector<std::string_view> names;
    for (const ApplyOp& op : TransformOps()) {
        names.push_back(op.name);
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"flip", "turn", "move", "scale", "size", "position",
                                                    "rotate", "centre"}));
}

TEST(ApplyTransformOps, AnEmptyLayerRefusesAll) {
    drawing::DrawingDocument d;
    d.view = {1, 400, 300};
    d.addLayer({});
    std::ostringstream err;
    EXPECT_EQ(ApplyTransformOp("centre", {"all"}, d, err), kOpRefused);
    EXPECT_NE(err.str().find("aucun tracé"), std::string::npos);
}

} // namespace
} // namespace vtgtool
