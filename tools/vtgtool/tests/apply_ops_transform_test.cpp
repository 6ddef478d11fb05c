#include "../apply_ops.h"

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

using Kind = OpStatus::Kind;

// Runs one operation as `apply` does: an unknown name or a wrong number of
// arguments is malformed.
OpStatus run(const std::vector<std::string>& words, drawing::DrawingDocument& d) {
    const ApplyOp* op = FindApplyOp(words[0]);
    if (!op || words.size() - 1 != op->arity) {
        return OpStatus::Malformed();
    }
    std::ostringstream out;
    ApplyContext context{d, out};
    return op->run(context, OpArgs(words.begin() + 1, words.end()));
}

struct Case {
    std::vector<std::string> op; // name and arguments
    Kind status;
    PointF first, last; // anchors of path 0 afterwards
    PointF lone = {100, 100};
};

TEST(ApplyTransformOps, EachOperationOnTheFixture) {
    const std::vector<Case> cases{
        {{"flip", "h", "0"}, Kind::Done, {10, 40}, {50, 20}},
        {{"flip", "v", "0"}, Kind::Done, {50, 20}, {10, 40}},
        // about the centre (30, 30): (x, y) -> (60 - y, x)
        {{"turn", "right", "0"}, Kind::Done, {40, 10}, {20, 50}},
        {{"turn", "left", "0"}, Kind::Done, {20, 50}, {40, 10}},
        {{"move", "5", "-2.5", "all"}, Kind::Done, {15, 17.5}, {55, 37.5}, {105, 97.5}},
        {{"scale", "50", "200", "0"}, Kind::Done, {10, 20}, {30, 60}},
        {{"size", "80", "10", "0"}, Kind::Done, {10, 20}, {90, 30}},
        // top-left at (400 - 10, 300 + 20)
        {{"position", "-10", "20", "0"}, Kind::Done, {390, 320}, {430, 340}},
        {{"rotate", "180", "0"}, Kind::Done, {50, 40}, {10, 20}},
        // the frame of both paths (10, 20)-(100, 100), centre (55, 60)
        {{"centre", "0,1"}, Kind::Done, {355, 260}, {395, 280}, {445, 340}},
        // malformed: usage line, status 2
        {{"flip", "x", "0"}, Kind::Malformed, {10, 20}, {50, 40}},
        {{"turn", "up", "0"}, Kind::Malformed, {10, 20}, {50, 40}},
        {{"move", "5", "0"}, Kind::Malformed, {10, 20}, {50, 40}},
        {{"move", "cinq", "1", "0"}, Kind::Malformed, {10, 20}, {50, 40}},
        {{"scale", "0", "100", "0"}, Kind::Malformed, {10, 20}, {50, 40}},
        {{"size", "-5", "10", "0"}, Kind::Malformed, {10, 20}, {50, 40}},
        {{"centre", "0,,1"}, Kind::Malformed, {10, 20}, {50, 40}},
        {{"centre", "-1"}, Kind::Malformed, {10, 20}, {50, 40}},
        {{"spin", "0"}, Kind::Malformed, {10, 20}, {50, 40}},
        // a path the layer lacks: refused, nothing changes
        {{"flip", "h", "0,2"}, Kind::Failed, {10, 20}, {50, 40}},
    };
    for (const Case& c : cases) {
        drawing::DrawingDocument d = fixture();
        const OpStatus status = run(c.op, d);
        EXPECT_EQ(status.kind, c.status) << c.op[0] << " " << c.op[1];
        const auto& points = d.doc.layers[0].paths[0].modelPoints;
        EXPECT_EQ(points[1], c.first) << c.op[0] << " " << c.op[1];
        EXPECT_EQ(points[4], c.last) << c.op[0] << " " << c.op[1];
        EXPECT_EQ(d.doc.layers[0].paths[1].modelPoints[1], c.lone) << c.op[0] << " " << c.op[1];
        EXPECT_EQ(status.message.empty(), status.kind != Kind::Failed) << c.op[0] << ": " << status.message;
    }
}

TEST(ApplyTransformOps, TheTableNamesEveryOperation) {
    for (const char* name : {"flip", "turn", "move", "scale", "size", "position", "rotate", "centre"}) {
        EXPECT_NE(FindApplyOp(name), nullptr) << name;
    }
}

TEST(ApplyTransformOps, AnEmptyLayerRefusesAll) {
    drawing::DrawingDocument d;
    d.view = {1, 400, 300};
    d.addLayer({});
    const OpStatus status = run({"centre", "all"}, d);
    EXPECT_EQ(status.kind, Kind::Failed);
    EXPECT_NE(status.message.find("aucun tracé"), std::string::npos);
}

} // namespace
} // namespace vtgtool
