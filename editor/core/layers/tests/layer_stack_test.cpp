/*
 * Tests creating, deleting, duplicating, reordering and renaming layers. New and duplicated layers
 * get the first free name of the form base, base (1), base (2) and so on, and a group of their
 * own. Deleting and moving renumber the association lists and the current layer, and each layer's
 * clicks move with it.
 */
#include "editor/core/layers/layer_names.h"
#include "editor/core/layers/layer_order.h"
#include "editor/core/layers/layer_stack.h"
#include "layer_fixtures.h"

using namespace editor;
using namespace editor::testing;
using drawing::kName;

namespace {

struct NewLayerCase {
    std::vector<std::string> existing;
    std::string expected;
};

class NewLayerNames : public ::testing::TestWithParam<NewLayerCase> {};

TEST_P(NewLayerNames, TakeTheFirstFreeNumber) {
    drawing::DrawingDocument d = Layers(static_cast<int>(GetParam().existing.size()));
    for (size_t i = 0; i < GetParam().existing.size(); ++i) {
        Set(d, static_cast<int>(i), kName, GetParam().existing[i]);
    }
    const LayerResult r = NewLayer(d, {}, "Calque");
    EXPECT_EQ(r.operation, 64);
    EXPECT_EQ(d.settings.back()[kName], GetParam().expected);
    EXPECT_EQ(d.currentLayer(), d.layerCount() - 1);
    ExpectConsistent(d);
}

// The first number not taken is used, whatever the existing order. With Calque and Calque (2)
// present, the new layer gets Calque (1), filling the gap. A name not of the base's form, such as
// Fond, leaves the bare base free.
INSTANTIATE_TEST_SUITE_P(Table, NewLayerNames,
                         ::testing::Values(NewLayerCase{{"Fond"}, "Calque"},
                                           NewLayerCase{{"Calque"}, "Calque (1)"},
                                           NewLayerCase{{"Calque", "Calque (1)"}, "Calque (2)"},
                                           NewLayerCase{{"Calque (1)", "Calque"}, "Calque (2)"},
                                           NewLayerCase{{"Calque", "Calque (2)"}, "Calque (1)"}));

TEST(NewLayer, IsVisibleWithTracesAndWithoutTextsInAGroupOfItsOwn) {
    drawing::DrawingDocument d = Layers(2);
    Group(d, {0, 1});
    NewLayer(d, {}, "Calque");
    const drawing::St20& st = d.settings[2];
    EXPECT_EQ(st[drawing::kVisible], "1");
    EXPECT_EQ(st[drawing::kTextsShown], "0");
    EXPECT_EQ(st[drawing::kPathsShown], "1");
    // The existing group {0, 1} is untouched and the new layer 2 is alone.
    EXPECT_EQ(Lists(d), (std::vector<std::string>{"0!1", "0!1", "2"}));
    EXPECT_TRUE(d.clicks[2].empty());
}

TEST(DeleteLayer, TheOnlyLayerStays) {
    drawing::DrawingDocument d = Layers(1);
    const LayerResult r = DeleteLayer(d);
    // Deleting the only layer is refused with no operation.
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.operation, 0);
    EXPECT_EQ(d.layerCount(), 1);
}

struct DeleteCase {
    int current;
    std::vector<std::string> names; // left after the delete
    int currentAfter;
    std::vector<std::string> lists; // group {0, 2} before, {1, 3} joined too
};

class DeleteLayerTable : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteLayerTable, RenumbersGroupsAndTheCurrentLayer) {
    drawing::DrawingDocument d = Layers(4);
    Group(d, {0, 2});
    Group(d, {1, 3});
    // The click is put on the layer about to be deleted, so every remaining click list must end up
    // empty.
    d.clicks[GetParam().current].push_back(Click(1, 1));
    d.setCurrentLayer(GetParam().current);
    const LayerResult r = DeleteLayer(d);
    EXPECT_EQ(r.operation, 62);
    EXPECT_EQ(Names(d), GetParam().names);
    EXPECT_EQ(d.currentLayer(), GetParam().currentAfter);
    EXPECT_EQ(Lists(d), GetParam().lists);
    for (const auto& clicks : d.clicks) {
        EXPECT_TRUE(clicks.empty()); // the deleted layer's clicks went with it
    }
    ExpectConsistent(d);
}

// The layer below becomes current, or layer 0 when the first layer is deleted. Deleting 0 shifts
// {1, 3} to {0, 2} and leaves old layer 2 alone at 1. Deleting 1 leaves old 3 alone at 2 and makes
// {0, 2} into {0, 1}. Deleting 3 renumbers nothing else.
INSTANTIATE_TEST_SUITE_P(
    Table, DeleteLayerTable,
    ::testing::Values(DeleteCase{0, {"Calque 2", "Calque 3", "Calque 4"}, 0, {"0!2", "1", "0!2"}},
                      DeleteCase{1, {"Calque", "Calque 3", "Calque 4"}, 0, {"0!1", "0!1", "2"}},
                      DeleteCase{3, {"Calque", "Calque 2", "Calque 3"}, 2, {"0!2", "1", "0!2"}}));

TEST(DuplicateLayer, InsertsACopyAboveWithAUniqueNameInAGroupOfItsOwn) {
    drawing::DrawingDocument d = Layers(3);
    Group(d, {0, 2});
    d.clicks[0].push_back(Click(4, 5));
    Set(d, 0, drawing::kTextsShown, "1");
    d.setCurrentLayer(0);
    // The copy goes in at index 1, above the current layer 0, which stays current. Old layer 2
    // moves to 3, so the group {0, 2} becomes {0, 3} and the copy is alone. The operation code is
    // the same one a paste returns.
    const LayerResult r = DuplicateLayer(d);
    EXPECT_EQ(r.operation, 74);
    EXPECT_EQ(Names(d), (std::vector<std::string>{"Calque", "Calque (1)", "Calque 2", "Calque 3"}));
    EXPECT_EQ(Lists(d), (std::vector<std::string>{"0!3", "1", "2", "0!3"}));
    EXPECT_EQ(d.currentLayer(), 0);
    EXPECT_EQ(d.doc.layers[1].paths, d.doc.layers[0].paths);
    EXPECT_EQ(d.clicks[1], d.clicks[0]);
    EXPECT_EQ(d.settings[1][drawing::kTextsShown], "1");
    ExpectConsistent(d);
}

TEST(LayerOrder, TopUpAndBottomDownDoNothing) {
    drawing::DrawingDocument d = Layers(3);
    d.setCurrentLayer(2);
    EXPECT_FALSE(MoveLayerUp(d).changed);
    d.setCurrentLayer(0);
    EXPECT_FALSE(MoveLayerDown(d).changed);
    EXPECT_EQ(Names(d), (std::vector<std::string>{"Calque", "Calque 2", "Calque 3"}));
}

TEST(LayerOrder, OneStepSwapsTheNeighboursAndTheirNumbers) {
    drawing::DrawingDocument d = Layers(3);
    Group(d, {1, 2});
    d.clicks[1].push_back(Click(2, 3));
    d.setCurrentLayer(1);

    // Moving layer 1 up swaps it with 2. The current index follows the layer to 2 and its click
    // goes with it, while the group {1, 2} keeps the same numbers.
    LayerResult r = MoveLayerUp(d);
    EXPECT_EQ(r.operation, 63);
    EXPECT_EQ(Names(d), (std::vector<std::string>{"Calque", "Calque 3", "Calque 2"}));
    EXPECT_EQ(d.currentLayer(), 2);
    EXPECT_EQ(d.clicks[2].size(), 1u);
    EXPECT_EQ(Lists(d), (std::vector<std::string>{"0", "1!2", "1!2"}));

    // Two steps down take the same layer from 2 to 0, so the group of Calque 2 and Calque 3 now
    // reads 0!2.
    r = MoveLayerDown(d);
    r = MoveLayerDown(d);
    EXPECT_EQ(Names(d), (std::vector<std::string>{"Calque 2", "Calque", "Calque 3"}));
    EXPECT_EQ(d.currentLayer(), 0);
    EXPECT_EQ(Lists(d), (std::vector<std::string>{"0!2", "1", "0!2"}));
    ExpectConsistent(d);
}

struct RenameCase {
    std::string text;
    bool applied;
};

class RenameTable : public ::testing::TestWithParam<RenameCase> {};

TEST_P(RenameTable, EmptyOrTakenNamesAreIgnored) {
    drawing::DrawingDocument d = Layers(2);
    d.setCurrentLayer(1);
    const LayerResult r = RenameCurrentLayer(d, GetParam().text);
    EXPECT_EQ(r.operation, GetParam().applied ? 68 : 0);
    EXPECT_EQ(r.message, 0);
    EXPECT_EQ(d.settings[1][kName], GetParam().applied ? GetParam().text : "Calque 2");
    ExpectConsistent(d);
}

// Empty names and names held by another layer are ignored without a message. The layer's own name
// counts as free, and calque is accepted as a different name from Calque.
INSTANTIATE_TEST_SUITE_P(Table, RenameTable,
                         ::testing::Values(RenameCase{"", false}, RenameCase{"Calque", false},
                                           RenameCase{"Calque 2", true}, RenameCase{"Chef", true},
                                           RenameCase{"calque", true}));

} // namespace
