// `vtgtool apply` end to end: a small drawing written to a file, operations
// run on it, the result read back; the exit statuses of success, failed
// preconditions and malformed operations.
#include "../vtgtool_commands.h"
#include "common/testing/temp_folder.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Each anchor is stored as three equal model points, and m is one less than the number of anchors,
// with a zero length for each segment. Two anchors give 6 points and m = 1; three anchors give 9
// points and m = 2. These are the counts the cases below start from.
drawing::Segm straightPath(std::vector<drawing::PointF> anchors) {
    drawing::Segm path;
    for (const auto& a : anchors) {
        path.modelPoints.insert(path.modelPoints.end(), {a, a, a});
    }
    path.m = static_cast<int>(anchors.size()) - 1;
    path.segmentLengths.assign(path.m, 0);
    path.name = "Tr";
    return path;
}

// One layer: (0,0)-(50,0), then (50,0)-(50,40)-(90,40) starting where the
// first ends, then (0,100)-(100,100) on its own.
std::string fixtureText() {
    drawing::FicCQS doc;
    drawing::Calq layer;
    // Every layer string after index 0 is set to "0" before the placement and settings strings are
    // written over their slots.
    for (size_t i = 1; i < layer.s.size(); ++i) {
        layer.s[i] = "0";
    }
    layer.s[drawing::kImagePlacement] = "0!0!0!0";
    layer.paths = {straightPath({{0, 0}, {50, 0}}), straightPath({{50, 0}, {50, 40}, {90, 40}}),
                   straightPath({{0, 100}, {100, 100}})};
    // The same settings go into the layer's settings string and, as the per-layer list, to the
    // writer, together with one empty click list.
    const drawing::St20 settings = drawing::NewLayerSettings(0);
    layer.s[drawing::kSettingsText] = drawing::JoinSt20(settings);
    doc.layers.push_back(layer);
    doc.strings[0] = "-1";
    return drawing::WriteDocumentText(doc, {settings}, {drawing::CalqClics{}}, false, ',');
}

// The exit status of one Run call and everything it wrote to its output and error streams.
struct ToolRun {
    int status;
    std::string out, err;
};

class ApplyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(drawing::WriteVtgFile(in_, fixtureText())); }
    // Each operation goes after its own `--op`, in the order given, after the input and output
    // paths.
    ToolRun apply(const std::vector<std::string>& ops) {
        std::vector<std::string> args{"apply", in_.string(), out_.string()};
        for (const std::string& op : ops) {
            args.push_back("--op");
            args.push_back(op);
        }
        std::istringstream input;
        std::ostringstream out, err;
        const int status = vtgtool::Run(args, input, out, err);
        return {status, out.str(), err.str()};
    }
    // Reads the saved file back with default options and returns the first layer's paths. An
    // unreadable file or one without layers gives no paths. EXPECT_TRUE records a failure and lets
    // the comparisons that follow still run.
    drawing::Tracet result() {
        const auto text = drawing::ReadVtgText(out_);
        EXPECT_TRUE(text);
        const auto read = drawing::ReadDocumentText(text ? *text : "", {});
        return read.doc.layers.empty() ? drawing::Tracet{} : read.doc.layers[0].paths;
    }

    // Members are built in declaration order, so folder_ exists before in_ and out_ take its path.
    common::TempFolder folder_{"vtgtool-apply"};
    fs::path in_ = folder_.path() / "in.vtg";
    fs::path out_ = folder_.path() / "out.vtg";
};

TEST_F(ApplyTest, OperationsRunInOrderAndTheResultIsSaved) {
    struct Case {
        std::vector<std::string> ops;
        std::vector<int> entries; // N of each path afterwards
        std::string printed;
    };
    // `entries` are the n() counts of the saved paths. Welding the last end of path 0 to the first
    // end of path 1 merges 6 and 9 into 12, because the shared anchor is kept once. The point 450
    // 400 lies on path 2: add-point gives it a third anchor (9), and cut splits it into two paths
    // of 6.
    for (const Case& c : {
             Case{{}, {6, 9, 6}, ""},
             Case{{"weld 0 last 1 first"}, {12, 6}, ""},
             Case{{"auto-weld 2"}, {12, 6}, "welds 1 closures 0\n"},
             Case{{"split 1 1", "delete-path 0"}, {6, 6, 6}, ""},
             Case{{"add-point 2 0 450 400"}, {6, 9, 9}, ""},
             Case{{"cut 2 0 450 400"}, {6, 9, 6, 6}, ""},
             Case{{"join 0 first 2 last", "remove-point 0 0"}, {9, 9}, ""},
             Case{{"mirror-joined 1 h", "mirror-copy v 0,2", "reverse 0"}, {6, 15, 6, 6, 6}, ""},
             Case{{"close 1", "reset-point 1 1", "reset-handle 1 2"}, {6, 9, 6}, ""},
         }) {
        // The output is removed first, so each case checks only the file its own run wrote.
        fs::remove(out_);
        const ToolRun r = apply(c.ops);
        ASSERT_EQ(r.status, 0) << c.ops.size() << " " << r.err;
        EXPECT_EQ(r.out, c.printed);
        const drawing::Tracet paths = result();
        std::vector<int> entries;
        for (const auto& p : paths) {
            entries.push_back(p.n());
            // Every saved path must keep one segment length per segment.
            EXPECT_EQ(static_cast<int>(p.segmentLengths.size()), p.m);
        }
        EXPECT_EQ(entries, c.entries) << (c.ops.empty() ? "" : c.ops[0]);
    }
}

TEST_F(ApplyTest, AFailedPreconditionWritesNothing) {
    // In each list the last operation is refused, even when earlier ones succeeded. Layer 3 and
    // path 3 are past the end, since the fixture has one layer and three paths. Repeating a weld
    // finds its ends already joined.
    for (const std::vector<std::string>& ops : {std::vector<std::string>{"weld 0 first 1 first"},
                                                {"split 0 1", "split 2 0", "split 2 0", "split 2 0"},
                                                {"add-point 2 0 450 420"},
                                                {"layer 3"},
                                                {"delete-path 3"},
                                                {"weld 0 last 1 first", "weld 0 last 1 first"}}) {
        const ToolRun r = apply(ops);
        EXPECT_EQ(r.status, 1) << ops[0];
        // A refusal writes exactly one line to err, and no output file appears.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(out_)) << ops[0];
    }
    // The refusal texts are the editor's French messages. The second split of path 2 at point 0
    // meets an isolated point.
    EXPECT_NE(apply({"weld 0 first 1 first"}).err.find("Les deux extrémités ne sont pas superposées."),
              std::string::npos);
    EXPECT_NE(apply({"split 2 0", "split 2 0"}).err.find("Un point isolé ne peut pas être scindé."),
              std::string::npos);
}

TEST_F(ApplyTest, AMalformedOperationGivesAUsageLine) {
    // The malformed words are an unknown end name, a missing argument, an unknown operation, an
    // empty one, a word where a number is needed, an unknown axis, and a negative index.
    for (const char* op : {"weld 0 middle 1 first", "weld 0 last 1", "frobnicate", "", "auto-weld deux",
                           "mirror-copy d all", "add-point 0 0 x 3", "split -1 0"}) {
        const ToolRun r = apply({op});
        EXPECT_EQ(r.status, 2) << op;
        EXPECT_NE(r.err.find("Usage"), std::string::npos) << op;
        EXPECT_FALSE(fs::exists(out_)) << op;
    }
    std::istringstream input;
    std::ostringstream out, err;
    // Too few paths, or `--op` as the last word with no operation after it, also gives status 2.
    EXPECT_EQ(vtgtool::Run({"apply", in_.string()}, input, out, err), 2);
    EXPECT_EQ(vtgtool::Run({"apply", in_.string(), out_.string(), "--op"}, input, out, err), 2);
}

TEST_F(ApplyTest, TheProgramExitsWithTheStatus) {
    // Runs the built program through the shell, to check that Run's result becomes the process
    // exit status: 0 done, 1 refused, 2 malformed.
    const std::string base = std::string(VTGTOOL_PATH) + " apply " + in_.string() + " " + out_.string();
    for (const auto& [op, expected] : std::vector<std::pair<std::string, int>>{
             {"weld 0 last 1 first", 0}, {"weld 0 first 1 first", 1}, {"weld 0", 2}}) {
        // Single quotes make the shell pass the operation as one word; all output is discarded.
        const int status = std::system((base + " --op '" + op + "' >/dev/null 2>&1").c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), expected) << op;
    }
}

} // namespace
