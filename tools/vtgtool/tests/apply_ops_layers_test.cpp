// The layer operations of `vtgtool apply` on small drawings of one rectangle
// per layer, then end to end through the program with its exit statuses.
#include "../apply_ops.h"
#include "common/testing/temp_folder.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "editor/core/layers/tests/layer_fixtures.h"
#include "render/export_pipeline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <sys/wait.h>

namespace vtgtool {
namespace {

using drawing::DrawingDocument;
using Kind = OpStatus::Kind;
using editor::testing::Names;

// The y of the first model point of the layer's first path. With the fixture rectangles this tells
// which rectangle a layer holds: 0, 10 or 100 for kThree.
double top(const DrawingDocument& d, int layer) {
    return d.doc.layers[layer].paths[0].modelPoints.front().y;
}

// One scenario. The rectangles build the layers; the current layer is set and the listed layers
// are hidden before the operations run. `last` and `message` are compared with the final status
// only, and `check`, when set, inspects the document afterwards.
struct Case {
    std::string what;
    std::vector<drawing::RectValues> rects; // one layer each (width, height, left, top)
    int current;
    std::vector<int> hidden;
    std::vector<std::vector<std::string>> ops; // every one but the last must succeed
    Kind last;
    std::string message; // part of the refusal's French text
    std::function<void(const DrawingDocument&)> check;
};

// Runs the operations in one session, as `apply` does.
OpStatus runAll(const Case& c, DrawingDocument& d) {
    std::ostringstream out;
    // One context, holding the document and a private output stream, is shared by all the
    // operations. State that one operation sets in the document or the context is therefore seen
    // by the next.
    ApplyContext context{d, out};
    OpStatus status;
    for (size_t i = 0; i < c.ops.size(); ++i) {
        const std::vector<std::string>& words = c.ops[i];
        const ApplyOp* op = FindApplyOp(words[0]);
        // An unknown name or a wrong argument count becomes Malformed without running anything;
        // the words after the name are the arguments.
        status = op && op->takes(words.size() - 1) ? op->run(context, OpArgs(words.begin() + 1, words.end()))
                                                   : OpStatus::Malformed();
        // Every status but the last must be Done; the last one is returned for the caller to
        // compare.
        if (i + 1 < c.ops.size()) {
            EXPECT_EQ(status.kind, Kind::Done) << words[0] << ": " << status.message;
        }
    }
    return status;
}

// Three 10 x 10 rectangles, one per layer, with lefts 0, 20 and 40 and tops 0, 10 and 100.
const std::vector<drawing::RectValues> kThree{{10, 10, 0, 0}, {10, 10, 20, 10}, {10, 10, 40, 100}};

TEST(ApplyLayerOps, EachOperationOnSmallDrawings) {
    // A Failed case's message must contain the given fragment of the French refusal. For an empty
    // fragment, find returns 0, so any message passes.
    const std::vector<Case> cases{
        {"new layers take the first free name",
         {{10, 10, 0, 0}},
         0,
         {},
         {{"layer-new"}, {"layer-new"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // The single layer is named "Calque", and each new layer takes the next free numbered
             // name. The last one created becomes current.
             EXPECT_EQ(Names(d), (std::vector<std::string>{"Calque", "Calque (1)", "Calque (2)"}));
             EXPECT_EQ(d.currentLayer(), 2);
         }},
        {"duplicate goes above the current layer",
         kThree,
         0,
         {},
         {{"layer-duplicate"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // The copy of layer 0 goes in at index 1 with the same top 0, and the original layer
             // 0 stays current.
             ASSERT_EQ(d.layerCount(), 4);
             EXPECT_EQ(top(d, 1), 0);
             EXPECT_EQ(d.currentLayer(), 0);
         }},
        {"the only layer is not deleted",
         {{10, 10, 0, 0}},
         0,
         {},
         {{"layer-delete"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) { EXPECT_EQ(d.layerCount(), 1); }},
        {"delete",
         kThree,
         1,
         {},
         {{"layer-delete"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // Deleting current layer 1 leaves layer 0 and the former layer 2, now at index 1 with
             // top 100.
             ASSERT_EQ(d.layerCount(), 2);
             EXPECT_EQ(top(d, 1), 100);
         }},
        {"the top layer stays on top",
         kThree,
         2,
         {},
         {{"layer-up"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) { EXPECT_EQ(top(d, 2), 100); }},
        {"layer 0 stays at the bottom",
         kThree,
         0,
         {},
         {{"layer-down"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) { EXPECT_EQ(top(d, 0), 0); }},
        {"up swaps with the layer above",
         kThree,
         0,
         {},
         {{"layer-up"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // Layers 0 (top 0) and 1 (top 10) swap, and the current layer follows the moved layer
             // to index 1.
             EXPECT_EQ(top(d, 0), 10);
             EXPECT_EQ(top(d, 1), 0);
             EXPECT_EQ(d.currentLayer(), 1);
         }},
        {"merge visible takes exactly the two visible layers",
         kThree,
         0,
         {1},
         {{"merge", "visible"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // With layer 1 hidden, layers 0 and 2 merge into index 0 with two paths. The hidden
             // layer, top 10, moves to index 1.
             ASSERT_EQ(d.layerCount(), 2);
             EXPECT_EQ(d.doc.layers[0].paths.size(), 2u);
             EXPECT_EQ(top(d, 1), 10);
         }},
        {"merge visible refuses a hidden current layer",
         kThree,
         1,
         {1},
         {{"merge", "visible"}},
         Kind::Failed,
         "visible",
         nullptr},
        {"merge all",
         kThree,
         2,
         {},
         {{"merge", "all"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // All three layers merge into one holding their three paths, although the current
             // layer is the top one.
             ASSERT_EQ(d.layerCount(), 1);
             EXPECT_EQ(d.doc.layers[0].paths.size(), 3u);
         }},
        {"merge associated needs a group",
         kThree,
         0,
         {},
         {{"merge", "associated"}},
         Kind::Failed,
         "associés",
         nullptr},
        {"merge associated after associate",
         kThree,
         0,
         {},
         {{"associate", "2"}, {"merge", "associated"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // Layer 2, associated with current layer 0, merges into it, leaving layer 1 (top 10)
             // second.
             ASSERT_EQ(d.layerCount(), 2);
             EXPECT_EQ(top(d, 1), 10);
         }},
        {"dissociate leaves the group",
         kThree,
         0,
         {},
         {{"associate", "1"}, {"associate", "2"}, {"dissociate", "1"}, {"merge", "associated"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // Associating 1 and 2 and then dissociating 1 leaves only layer 2 to merge with layer
             // 0, with the same result as the case above.
             ASSERT_EQ(d.layerCount(), 2);
             EXPECT_EQ(top(d, 1), 10);
         }},
        {"alignment needs a layer option",
         kThree,
         0,
         {},
         {{"align", "top"}},
         Kind::Failed,
         "Cochez",
         nullptr},
        {"align tops on the current layer",
         kThree,
         1,
         {},
         {{"option", "all"}, {"align", "top"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // With option all, every top moves to the top of current layer 1, which is 10.
             for (int layer = 0; layer < 3; ++layer) {
                 EXPECT_EQ(top(d, layer), 10) << layer;
             }
         }},
        {"align lefts of the associated layers only",
         kThree,
         0,
         {},
         {{"associate", "1"}, {"option", "associated"}, {"align", "left"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // Only layer 1, associated with layer 0, takes its left of 0; layer 2 keeps 40.
             EXPECT_EQ(d.doc.layers[1].paths[0].modelPoints.front().x, 0);
             EXPECT_EQ(d.doc.layers[2].paths[0].modelPoints.front().x, 40);
         }},
        {"option none turns the options off",
         kThree,
         0,
         {},
         {{"option", "all"}, {"option", "none"}, {"align", "top"}},
         Kind::Failed,
         "Cochez",
         nullptr},
        {"spacing tops 0, 10, 100 moves the middle one to 50",
         kThree,
         0,
         {},
         {{"option", "all"}, {"space", "top"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // The outer tops 0 and 100 stay, and the middle one is spaced evenly at (0 + 100) / 2
             // = 50.
             EXPECT_EQ(top(d, 0), 0);
             EXPECT_EQ(top(d, 1), 50);
             EXPECT_EQ(top(d, 2), 100);
         }},
        {"spacing needs three layers",
         {{10, 10, 0, 0}, {10, 10, 0, 50}},
         0,
         {},
         {{"option", "all"}, {"space", "top"}},
         Kind::Failed,
         "trois",
         nullptr},
        {"an unknown edge", kThree, 0, {}, {{"align", "middle"}}, Kind::Malformed, "", nullptr},
        {"associate a layer that is not there",
         kThree,
         0,
         {},
         {{"associate", "3"}},
         Kind::Failed,
         "calque",
         nullptr},
        {"a colour click at a drawing position",
         kThree,
         0,
         {},
         {{"click", "colour", "same", "5", "5", "255"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // The click is stored relative to the colouring frame; adding the frame's left and
             // top gives back the drawing position (5, 5) that was passed.
             ASSERT_EQ(d.clicks[0].size(), 1u);
             const drawing::UnClic& click = d.clicks[0][0];
             const drawing::RectValues frame = render::ColouringFrameOf(d);
             EXPECT_EQ(click.kind, 3);
             EXPECT_EQ(click.scope, 2);
             EXPECT_EQ(click.colour, 255);
             EXPECT_DOUBLE_EQ(click.x + frame.left, 5);
             EXPECT_DOUBLE_EQ(click.y + frame.top, 5);
         }},
        {"a transparent click outside the frame",
         kThree,
         2,
         {},
         {{"click", "transparent", "zone", "-500", "5"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // A position outside the colouring frame is still accepted, and is stored with x and
             // its first parameter at -1.
             ASSERT_EQ(d.clicks[2].size(), 1u);
             EXPECT_EQ(d.clicks[2][0].kind, 0);
             EXPECT_EQ(d.clicks[2][0].x, -1);
             EXPECT_EQ(d.clicks[2][0].params[0], -1);
         }},
        {"a checkerboard click",
         kThree,
         0,
         {},
         {{"click", "damier", "all-opaque", "5", "5", "65280"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             ASSERT_EQ(d.clicks[0].size(), 1u);
             EXPECT_EQ(d.clicks[0][0].scope, 1);
             EXPECT_EQ(d.clicks[0][0].colour, 65280);
             EXPECT_EQ(d.clicks[0][0].name, "damier");
         }},
        {"clicks-clear empties the current layer's clicks only",
         kThree,
         0,
         {},
         {{"click", "opaque", "zone", "5", "5"},
          {"layer", "1"},
          {"click", "opaque", "zone", "25", "15"},
          {"clicks-clear"}},
         Kind::Done,
         "",
         [](const DrawingDocument& d) {
             // Each layer keeps its own click list: clearing on layer 1 after switching to it
             // leaves layer 0's click.
             EXPECT_EQ(d.clicks[0].size(), 1u);
             EXPECT_TRUE(d.clicks[1].empty());
         }},
        {"a layer without paths takes no click",
         kThree,
         0,
         {},
         {{"layer-new"}, {"click", "opaque", "zone", "5", "5"}},
         Kind::Failed,
         "colorie",
         nullptr},
        {"a colour click needs its colour",
         kThree,
         0,
         {},
         {{"click", "colour", "zone", "5", "5"}},
         Kind::Malformed,
         "",
         nullptr},
        {"a transparent click takes no colour",
         kThree,
         0,
         {},
         {{"click", "transparent", "zone", "5", "5", "0"}},
         Kind::Malformed,
         "",
         nullptr},
        {"a colour beyond 24 bits",
         kThree,
         0,
         {},
         {{"click", "colour", "zone", "5", "5", "16777216"}},
         Kind::Malformed,
         "",
         nullptr},
        {"an unknown scope",
         kThree,
         0,
         {},
         {{"click", "opaque", "everywhere", "5", "5"}},
         Kind::Malformed,
         "",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds a fresh drawing, so no state carries over from the cases before it.
        DrawingDocument d = editor::testing::Drawing(c.rects);
        d.setCurrentLayer(c.current);
        for (const int layer : c.hidden) {
            // A layer is hidden by writing "0" into its visible setting.
            editor::testing::Set(d, layer, drawing::kVisible, "0");
        }
        const OpStatus status = runAll(c, d);
        EXPECT_EQ(status.kind, c.last) << status.message;
        EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
        if (c.check) {
            c.check(d);
        }
        // Every case, a refused or malformed one too, must leave the document consistent.
        editor::testing::ExpectConsistent(d);
    }
}

// The program itself: a three-layer drawing written to a file, one run per
// list of operations, the exit status and the number of layers saved.
TEST(ApplyLayerOps, TheProgramRunsThemWithItsExitStatuses) {
    common::TempFolder folder{"vtgtool-layers"};
    const std::filesystem::path in = folder.path() / "in.vtg";
    const std::filesystem::path out = folder.path() / "out.vtg";
    const DrawingDocument d = editor::testing::Drawing(kThree);
    ASSERT_TRUE(
        drawing::WriteVtgFile(in, drawing::WriteDocumentText(d.doc, d.settings, d.clicks, false, ',')));
    struct Run {
        std::vector<std::string> ops;
        int status;
        int layers; // in the saved file, when saved
    };
    // Five layers are the three plus one new layer and one duplicate. The second run spaces the
    // layers, merges them into one and then clicks on that one layer. `align top` without an
    // option is refused (1). A colour click without its colour and an unknown merge kind are
    // malformed (2).
    for (const Run& run : std::vector<Run>{
             {{"layer-new", "layer-duplicate"}, 0, 5},
             {{"option all", "space top", "merge all", "click colour zone 5 5 255"}, 0, 1},
             {{"align top"}, 1, 0},
             {{"click colour zone 5 5"}, 2, 0},
             {{"merge sideways"}, 2, 0},
         }) {
        std::filesystem::remove(out);
        std::string command = std::string(VTGTOOL_PATH) + " apply " + in.string() + " " + out.string();
        // All operations run in order in one apply, each as its own quoted --op word.
        for (const std::string& op : run.ops) {
            command += " --op '" + op + "'";
        }
        const int status = std::system((command + " >/dev/null 2>&1").c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), run.status) << command;
        // A failed run must leave no output file, so the layer count is read only after status 0.
        if (run.status != 0) {
            EXPECT_FALSE(std::filesystem::exists(out)) << command;
            continue;
        }
        const auto text = drawing::ReadVtgText(out);
        ASSERT_TRUE(text);
        const auto read = drawing::ReadDocumentText(*text, {});
        EXPECT_EQ(static_cast<int>(read.doc.layers.size()), run.layers) << command;
    }
}

} // namespace
} // namespace vtgtool
