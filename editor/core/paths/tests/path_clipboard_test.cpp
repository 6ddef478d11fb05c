// What the selection holds, its clipboard text, cut and paste.
#include "editor/core/input/tests/input_fixtures.h"
#include "editor/core/paths/path_basics.h"
#include "editor/core/paths/path_clipboard.h"

#include <gtest/gtest.h>

namespace editor::paths {
namespace {

using drawing::PointF;
using editor::testing::kIdentity;
using editor::testing::PathThrough;

TEST(PathClipboard, RunsOfSelectedAnchorsArePieces) {
    // Path 0 has anchors at entries 1, 4, 7, 10 and 13; the closed path has entries 1, 4 and 7,
    // plus a last anchor on the first.
    drawing::Tracet paths{PathThrough({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}),
                          PathThrough({{0, 5}, {10, 5}, {5, 9}}, true)};
    // Entries 1 and 4 are a run of two anchors, giving one segment and n = 6. Entry 10 stands
    // alone and becomes a lone point with no segment lengths.
    const auto pieces = SelectionPieces(paths, {}, {{0, 1}, {0, 4}, {0, 10}, {1, 1}, {1, 4}, {1, 7}});
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].n(), 6);
    EXPECT_EQ(pieces[0].m, 1);
    EXPECT_EQ(pieces[0].modelPoints[4], (PointF{10, 0}));
    EXPECT_EQ(pieces[1].n(), 3);
    EXPECT_EQ(pieces[1].segmentLengths.size(), 0u);
    EXPECT_EQ(pieces[2], paths[1]); // every anchor of the closed path: taken whole
    // Selected paths are taken whole, whatever anchors are selected.
    EXPECT_EQ(SelectionPieces(paths, {0}, {{1, 1}}), (std::vector<drawing::Segm>{paths[0]}));
}

TEST(PathClipboard, CopyThenPasteAppendsTheSamePaths) {
    // The fractional coordinates and the text and style set below must survive the clipboard text
    // unchanged.
    drawing::Tracet paths{PathThrough({{0.25, 0}, {10, 3.5}}), PathThrough({{7, 7}, {8, 9}, {1, 2}}, true)};
    RenumberPathNames(paths);
    paths[1].text = "Azur";
    paths[1].style.fontSize = 22;
    std::string clipboard;
    ASSERT_EQ(CopySelection(paths, {0, 1}, {}, clipboard).operation, 3);
    std::set<int> pasted;
    ASSERT_EQ(PastePaths(paths, clipboard, kIdentity, &pasted).operation, 4);
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(pasted, (std::set<int>{2, 3}));
    for (int i : {0, 1}) {
        drawing::Segm copy = paths[i + 2];
        // Pasted paths are named after their new positions, 3 and 4; apart from the name they
        // equal the originals.
        EXPECT_EQ(copy.name, "Tr " + std::to_string(i + 3));
        copy.name = paths[i].name;
        EXPECT_EQ(copy, paths[i]);
    }
}

TEST(PathClipboard, CutRemovesWhatWasCopied) {
    drawing::Tracet paths{PathThrough({{0, 0}}), PathThrough({{1, 0}, {2, 0}}), PathThrough({{3, 0}})};
    std::string clipboard;
    // The middle path is left and renamed Tr 1, and the clipboard reads back as the two cut paths.
    ASSERT_EQ(CutSelection(paths, {0, 2}, {}, kIdentity, clipboard).operation, 2);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].name, "Tr 1");
    EXPECT_EQ(ReadPathsClipboardText(clipboard)->size(), 2u);
    // Entry 4 is the last anchor of the remaining two-anchor path, so cutting it leaves a lone
    // point.
    ASSERT_TRUE(CutSelection(paths, {}, {{0, 4}}, kIdentity, clipboard).ok());
    EXPECT_EQ(paths[0].n(), 3);
}

TEST(PathClipboard, AnythingElseIsNoClipboardOfPaths) {
    drawing::Tracet paths;
    for (const char* text : {"", "Lion d'or", "8<1\xA4",
                             "9<0\xA4"
                             "0\xA4"
                             "0\xA4"
                             "0\xA4%>#"}) {
        // Empty, plain and malformed texts are refused, and the layer stays empty.
        EXPECT_FALSE(PastePaths(paths, text, kIdentity).ok()) << text;
    }
    EXPECT_TRUE(paths.empty());
    std::string clipboard;
    // Copying with nothing selected fails.
    EXPECT_FALSE(CopySelection(paths, {}, {}, clipboard).ok());
}

} // namespace
} // namespace editor::paths
