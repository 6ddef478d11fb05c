/*
 * Tests the association-group code: renumbering the '!'-separated layer lists after an insert,
 * delete or swap, reading a layer's group as numbers, and associating a layer with the current
 * layer's group or dissociating it. The table tests build bare settings with WithLists and compare
 * the lists read back. The drawing tests build a drawing through the shared fixtures, make one
 * call, compare the written lists and finish with ExpectConsistent.
 */
#include "editor/core/layers/layer_association.h"
#include "layer_fixtures.h"

using namespace editor;
using namespace editor::testing;

namespace {

// Builds one settings record per string with only the association entry filled, so the renumbering
// calls can run without a whole drawing.
drawing::Arst20 WithLists(const std::vector<std::string>& lists) {
    drawing::Arst20 settings(lists.size());
    for (size_t i = 0; i < lists.size(); ++i) {
        settings[i][drawing::kAssociation] = lists[i];
    }
    return settings;
}

std::vector<std::string> ListsOf(const drawing::Arst20& settings) {
    std::vector<std::string> lists;
    for (const drawing::St20& st : settings) {
        lists.push_back(st[drawing::kAssociation]);
    }
    return lists;
}

enum class Change { Insert, Delete, Swap };

// One table row: which renumbering call runs, its index arguments, and the five lists expected
// afterwards; b is read only by a swap.
struct RenumberCase {
    Change change;
    int a;
    int b;
    std::vector<std::string> after;
};

class Renumbering : public ::testing::TestWithParam<RenumberCase> {};

// Groups {0, 2, 3} and {1, 4} before the change; the settings are renumbered
// alone (the record insert, delete or swap is the caller's).
TEST_P(Renumbering, ListsFollowTheLayers) {
    drawing::Arst20 settings = WithLists({"0!2!3", "1!4", "0!2!3", "0!2!3", "1!4"});
    const RenumberCase& c = GetParam();
    switch (c.change) {
    case Change::Insert:
        RenumberAfterInsert(settings, c.a);
        break;
    case Change::Delete:
        RenumberAfterDelete(settings, c.a);
        break;
    case Change::Swap:
        RenumberAfterSwap(settings, c.a, c.b);
        break;
    }
    EXPECT_EQ(ListsOf(settings), c.after);
}

// Worked rows: inserting at 2 shifts every index from 2 up, so 0!2!3 becomes 0!3!4. Inserting at 5
// changes nothing, since no index is 5 or more. Deleting 0 drops it and shifts the rest down, so
// 0!2!3 becomes 1!2 and 1!4 becomes 0!3. Swapping 3 and 4 exchanges those numbers, and the list
// stays sorted as 0!2!4.
INSTANTIATE_TEST_SUITE_P(
    Table, Renumbering,
    ::testing::Values(RenumberCase{Change::Insert, 0, 0, {"1!3!4", "2!5", "1!3!4", "1!3!4", "2!5"}},
                      RenumberCase{Change::Insert, 2, 0, {"0!3!4", "1!5", "0!3!4", "0!3!4", "1!5"}},
                      RenumberCase{Change::Insert, 5, 0, {"0!2!3", "1!4", "0!2!3", "0!2!3", "1!4"}},
                      RenumberCase{Change::Delete, 2, 0, {"0!2", "1!3", "0!2", "0!2", "1!3"}},
                      RenumberCase{Change::Delete, 0, 0, {"1!2", "0!3", "1!2", "1!2", "0!3"}},
                      RenumberCase{Change::Swap, 1, 2, {"0!1!3", "2!4", "0!1!3", "0!1!3", "2!4"}},
                      RenumberCase{Change::Swap, 3, 4, {"0!2!4", "1!3", "0!2!4", "0!2!4", "1!3"}}));

TEST(GroupOf, ReadsNumericallyAndIgnoresWhatIsNoLayer) {
    // With 11 layers the result is sorted numerically and keeps only 0, 2 and 10. x is dropped
    // because it is not a number, and 99 because it is past the last layer, 10.
    drawing::Arst20 settings = WithLists({"0!10!2!x!99", "1", "0!10!2"});
    settings.resize(11);
    EXPECT_EQ(GroupOf(settings, 0), (std::vector<int>{0, 2, 10}));
    EXPECT_EQ(GroupOf(settings, 5), (std::vector<int>{5})); // an empty list: the layer alone
}

TEST(Associate, TakesTheLayerOutOfItsGroupFirst) {
    drawing::DrawingDocument d = Layers(4);
    Group(d, {0, 1});
    Group(d, {2, 3});
    d.setCurrentLayer(0);
    // Layer 3 first leaves {2, 3}, which leaves 2 alone, then joins the current layer's group {0,
    // 1}; every member of the new group gets the same list 0!1!3.
    const LayerResult r = Associate(d, 3);
    EXPECT_EQ(r.operation, 70);
    EXPECT_EQ(Lists(d), (std::vector<std::string>{"0!1!3", "0!1!3", "2", "0!1!3"}));
    ExpectConsistent(d);
}

TEST(Associate, TheCurrentLayerItselfDoesNothing) {
    drawing::DrawingDocument d = Layers(2);
    d.setCurrentLayer(1);
    EXPECT_FALSE(Associate(d, 1).changed);
    EXPECT_FALSE(Dissociate(d, 1).changed);
    // Index 5 is past the two layers and is refused the same way as the current layer itself.
    EXPECT_FALSE(Associate(d, 5).changed);
}

TEST(Dissociate, LeavesTheOthersTogether) {
    drawing::DrawingDocument d = Layers(4);
    Group(d, {0, 1, 3});
    d.setCurrentLayer(1);
    // Only layer 3 leaves; 0 and 1 keep a shared list and 3 gets a list of its own.
    const LayerResult r = Dissociate(d, 3);
    EXPECT_EQ(r.operation, 71);
    EXPECT_EQ(Lists(d), (std::vector<std::string>{"0!1", "0!1", "2", "3"}));
    EXPECT_FALSE(Dissociate(d, 2).changed); // not in the current group
    ExpectConsistent(d);
}

} // namespace
