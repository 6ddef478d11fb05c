// Every layer command on one drawing: the settings and clicks stay parallel
// to the layers, the stored settings texts equal the settings, names stay
// unique and groups symmetric; each layer's clicks stay with their layer.

#include "editor/core/layers/layer_alignment.h"
#include "editor/core/layers/layer_association.h"
#include "editor/core/layers/layer_clipboard.h"
#include "editor/core/layers/layer_flags.h"
#include "editor/core/layers/layer_merge.h"
#include "editor/core/layers/layer_names.h"
#include "editor/core/layers/layer_order.h"
#include "editor/core/layers/layer_stack.h"
#include "layer_fixtures.h"

#include <functional>

using namespace editor;
using namespace editor::testing;

namespace {

// Four layers; layer i's record carries its identity i + 1 in `reserved` and
// in the colour of each of its clicks. Groups {0, 2} and {1, 3}; layer 2 current.
drawing::DrawingDocument Marked() {
    drawing::DrawingDocument d = Layers(4);
    Group(d, {0, 2});
    Group(d, {1, 3});
    for (int i = 0; i < 4; ++i) {
        d.doc.layers[i].reserved = i + 1;
        // Layer i gets i + 1 clicks of colour i + 1, at x from 20 i + 2 and y 3. Each click
        // therefore lies inside that layer's 10 x 10 square, and the count alone tells which layer
        // it came from.
        for (int k = 0; k <= i; ++k) {
            d.clicks[i].push_back(Click(20 * i + 2 + k, 3, i + 1));
        }
    }
    d.setCurrentLayer(2);
    return d;
}

struct CommandCase {
    const char* name;
    std::function<LayerResult(drawing::DrawingDocument&)> run;
    size_t mergedClicks = 0; // a merge: the clicks the current layer ends with
};

class EveryCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(EveryCommand, KeepsTheLayersRecordsTogether) {
    drawing::DrawingDocument d = Marked();
    const LayerResult r = GetParam().run(d);
    EXPECT_TRUE(r.changed) << GetParam().name;
    ExpectConsistent(d);
    EXPECT_NE(d.layerCount(), 0);
    // Outside a merge target, a layer's click count and every click's colour must equal its
    // reserved identity. A command that moves a record without its clicks, or mixes two layers'
    // clicks, fails here.
    for (int i = 0; i < d.layerCount(); ++i) {
        // The merge target is counted as a whole. Both merges of all and the visible merge give
        // 10, which is 1 + 2 + 3 + 4 from every layer. The associated merge gives 4, which is 1 +
        // 3 from the current group {0, 2}.
        if (GetParam().mergedClicks > 0 && i == d.currentLayer()) {
            EXPECT_EQ(d.clicks[i].size(), GetParam().mergedClicks);
            continue;
        }
        const int identity = d.doc.layers[i].reserved;
        EXPECT_EQ(d.clicks[i].size(), static_cast<size_t>(identity)) << "layer " << i;
        for (const drawing::UnClic& c : d.clicks[i]) {
            EXPECT_EQ(c.colour, identity) << "layer " << i;
        }
    }
}

// The clipboard is filled from a separate marked drawing with layer 1 current. The pasted record
// therefore carries identity 2 with two clicks of colour 2 and passes the identity check.
LayerClipboard CopyOfLayer1() {
    drawing::DrawingDocument source = Marked();
    source.setCurrentLayer(1);
    LayerClipboard clipboard;
    clipboard.copy(source);
    return clipboard;
}

const LayerOptions kAll{true, false};
const LayerOptions kAssociated{false, true};

// Each command runs on the Marked drawing, where layer 2 is current in group {0, 2}. Associate 3
// moves a member of {1, 3} into that group, and dissociate 0 takes one out of it.
INSTANTIATE_TEST_SUITE_P(
    Commands, EveryCommand,
    ::testing::Values(
        CommandCase{"new", [](auto& d) { return NewLayer(d, {}, "Calque"); }},
        CommandCase{"duplicate", [](auto& d) { return DuplicateLayer(d); }},
        CommandCase{"paste", [](auto& d) { return CopyOfLayer1().paste(d); }},
        CommandCase{"delete", [](auto& d) { return DeleteLayer(d); }},
        CommandCase{"up", [](auto& d) { return MoveLayerUp(d); }},
        CommandCase{"down", [](auto& d) { return MoveLayerDown(d); }},
        CommandCase{"associate", [](auto& d) { return Associate(d, 3); }},
        CommandCase{"dissociate", [](auto& d) { return Dissociate(d, 0); }},
        CommandCase{"rename", [](auto& d) { return RenameCurrentLayer(d, "Chef"); }},
        CommandCase{"hide", [](auto& d) { return SetLayerVisible(d, 1, false); }},
        CommandCase{"texts", [](auto& d) { return SetTextsShown(d, 2, true); }},
        CommandCase{"traces", [](auto& d) { return SetPathsShown(d, 2, false); }},
        CommandCase{"align", [](auto& d) { return AlignOrSpace(d, 418, kAll); }},
        CommandCase{"space", [](auto& d) { return AlignOrSpace(d, 425, kAll); }},
        CommandCase{"merge all", [](auto& d) { return MergeLayers(d, MergeKind::All, {}); }, 10},
        CommandCase{"merge visible", [](auto& d) { return MergeLayers(d, MergeKind::Visible, {}); }, 10},
        CommandCase{"merge associated", [](auto& d) { return MergeLayers(d, MergeKind::Associated, {}); }, 4},
        CommandCase{"merge on a new layer",
                    [](auto& d) {
                        MergeOptions o;
                        o.onNewLayer = true;
                        return MergeLayers(d, MergeKind::All, o);
                    },
                    10}),
    [](const ::testing::TestParamInfo<CommandCase>& info) {
        // Spaces in the parameter names are replaced by underscores, because GoogleTest accepts
        // only letters, digits and underscores in test names.
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == ' ') {
                c = '_';
            }
        }
        return name;
    });

} // namespace
