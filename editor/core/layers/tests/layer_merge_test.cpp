/*
 * Tests MergeLayers in its visible, associated and all forms. The merged layers' paths and clicks
 * are appended to the current layer after its own, in layer order, and the merged layers are
 * deleted unless the merge goes onto a new layer. Refused merges must return a message code, no
 * operation and an unchanged drawing. Results are checked through names, lists, the current index
 * and ExpectConsistent.
 */
#include "editor/core/layers/layer_merge.h"
#include "layer_fixtures.h"
#include "render/export_pipeline.h"

using namespace editor;
using namespace editor::testing;

namespace {

void Hide(drawing::DrawingDocument& d, int layer) {
    Set(d, layer, drawing::kVisible, "0");
}

TEST(MergeVisible, ExactlyTwoVisibleLayersAreMerged) {
    drawing::DrawingDocument d = Layers(3);
    Hide(d, 1);
    d.clicks[0].push_back(Click(5, 5, 100));
    d.clicks[2].push_back(Click(45, 5, 200));
    d.setCurrentLayer(2);
    const drawing::RectValues frameBefore = render::ColouringFrameOf(d);

    const LayerResult r = MergeLayers(d, MergeKind::Visible, {});
    EXPECT_EQ(r.operation, 65);
    EXPECT_TRUE(r.clearLayerOptions);
    ASSERT_EQ(d.layerCount(), 2);
    EXPECT_EQ(Names(d), (std::vector<std::string>{"Calque 2", "Calque 3"}));
    // Layer 0 is removed, so the current layer moves from index 2 to 1 and the hidden layer 1
    // becomes index 0.
    EXPECT_EQ(d.currentLayer(), 1);
    // The current layer's own paths first, then the merged layer's.
    ASSERT_EQ(d.doc.layers[1].paths.size(), 2u);
    EXPECT_EQ(d.doc.layers[1].paths[0].modelPoints.front(), (drawing::PointF{40, 0}));
    EXPECT_EQ(d.doc.layers[1].paths[1].modelPoints.front(), (drawing::PointF{0, 0}));
    // Clicks appended in order, on the same zones of the unchanged colouring frame.
    EXPECT_EQ(d.clicks[1], (drawing::CalqClics{Click(45, 5, 200), Click(5, 5, 100)}));
    EXPECT_EQ(render::ColouringFrameOf(d), frameBefore);
    EXPECT_EQ(d.doc.layers[0].paths.size(), 1u); // the hidden layer stays
    ExpectConsistent(d);
}

// One refusal row: the merge kind, each layer's visibility, the current layer and the expected
// message code.
struct RefusalCase {
    MergeKind kind;
    std::vector<bool> visible;
    int current;
    int message; // 0: nothing at all
};

class MergeRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(MergeRefusals, LeaveTheDrawingAsItWas) {
    const RefusalCase& c = GetParam();
    drawing::DrawingDocument d = Layers(static_cast<int>(c.visible.size()));
    for (size_t i = 0; i < c.visible.size(); ++i) {
        if (!c.visible[i]) {
            Hide(d, static_cast<int>(i));
        }
    }
    d.setCurrentLayer(c.current);
    const std::vector<std::string> names = Names(d);
    const LayerResult r = MergeLayers(d, c.kind, {});
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.operation, 0);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(Names(d), names);
}

// The rows cover a visible merge with the current layer hidden, and a visible merge where the
// current layer is the only visible one. They also cover an associated merge with no group made,
// and a merge of all on a single layer, refused with no message.
INSTANTIATE_TEST_SUITE_P(Table, MergeRefusals,
                         ::testing::Values(RefusalCase{MergeKind::Visible, {true, false}, 1, 466},
                                           RefusalCase{MergeKind::Visible, {false, true, false}, 1, 448},
                                           RefusalCase{MergeKind::Associated, {true, true}, 0, 435},
                                           RefusalCase{MergeKind::All, {true}, 0, 0}));

TEST(MergeAll, DeletesTheMergedLayersAndRenumbersTheRest) {
    drawing::DrawingDocument d = Layers(4);
    Group(d, {1, 3});
    d.setCurrentLayer(1);
    // Every layer is merged into the current layer 1. Only that layer remains, at index 0, and it
    // is alone with list 0 although it was grouped with 3.
    const LayerResult r = MergeLayers(d, MergeKind::All, {});
    EXPECT_EQ(r.operation, 67);
    ASSERT_EQ(d.layerCount(), 1);
    EXPECT_EQ(d.currentLayer(), 0);
    EXPECT_EQ(Names(d), (std::vector<std::string>{"Calque 2"}));
    EXPECT_EQ(Lists(d), (std::vector<std::string>{"0"}));
    ASSERT_EQ(d.doc.layers[0].paths.size(), 4u);
    const double firstX[] = {20, 0, 40, 60}; // own, then layers 0, 2, 3
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(d.doc.layers[0].paths[p].modelPoints.front().x, firstX[p]);
    }
    ExpectConsistent(d);
}

TEST(MergeAssociated, OnlyTheGroupGoesAndTheCurrentLayerIsAloneAfter) {
    drawing::DrawingDocument d = Layers(5);
    Group(d, {0, 2, 4});
    d.setCurrentLayer(2);
    // Only the group's other members, 0 and 4, are deleted; 1 and 3 stay. The current layer shifts
    // from 2 to 1 because one layer below it is removed.
    const LayerResult r = MergeLayers(d, MergeKind::Associated, {});
    EXPECT_EQ(r.operation, 66);
    EXPECT_EQ(Names(d), (std::vector<std::string>{"Calque 2", "Calque 3", "Calque 4"}));
    EXPECT_EQ(d.currentLayer(), 1);
    EXPECT_EQ(Lists(d), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(d.doc.layers[1].paths.size(), 3u);
    ExpectConsistent(d);
}

TEST(MergeOnNewLayer, KeepsTheMergedLayersAndAppendsTheMergedCopy) {
    drawing::DrawingDocument d = Layers(3);
    Group(d, {0, 1});
    Set(d, 2, drawing::kName, "Calque");
    Set(d, 0, drawing::kName, "Fond");
    d.clicks[1].push_back(Click(25, 5));
    d.setCurrentLayer(0);
    MergeOptions options;
    options.onNewLayer = true;
    // On a new layer nothing is deleted. The merged copy is appended at index 3, made current and
    // given a group of its own, while {0, 1} keeps its list.
    const LayerResult r = MergeLayers(d, MergeKind::Associated, options);
    EXPECT_EQ(r.operation, 66);
    // Because layer 2 was renamed Calque, the appended copy's name comes out as Calque (1).
    EXPECT_EQ(Names(d), (std::vector<std::string>{"Fond", "Calque 2", "Calque", "Calque (1)"}));
    EXPECT_EQ(d.currentLayer(), 3);
    EXPECT_EQ(Lists(d), (std::vector<std::string>{"0!1", "0!1", "2", "3"}));
    EXPECT_EQ(d.doc.layers[3].paths.size(), 2u);
    // Layer 0 has no clicks, so the copy's clicks equal layer 1's; layer 0 itself keeps its single
    // path.
    EXPECT_EQ(d.clicks[3], d.clicks[1]);
    EXPECT_EQ(d.doc.layers[0].paths.size(), 1u);
    ExpectConsistent(d);
}

} // namespace
