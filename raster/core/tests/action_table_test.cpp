// The command table: one entry per action, named once, with tools that
// choose distinct tools and keys that Qt reads.
#include "raster/core/action_table.h"

#include "raster/core/tool_tags.h"

#include <QKeySequence>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace raster {
namespace {

// The view's size is passed explicitly because a string_view need not end with a null character.
QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Each entry's id must equal its position in the table, and Spec(id) must return that very entry
// and not a copy. Names must be unique and every caption non-empty.
TEST(ActionTable, OneEntryPerIdWithItsOwnName) {
    std::set<std::string_view> names;
    int index = 0;
    for (const ActionSpec& spec : ActionTable()) {
        EXPECT_EQ(static_cast<int>(spec.id), index++);
        EXPECT_EQ(&Spec(spec.id), &spec);
        EXPECT_TRUE(names.insert(spec.name).second) << spec.name;
        EXPECT_FALSE(spec.caption.empty()) << spec.name;
    }
    EXPECT_EQ(index, kActionCount);
}

// Each Tool entry needs its own tag and an icon, and must belong to one of the three tool groups
// or be actSE350. The size check then proves that every id in the tool box is a Tool entry,
// because the tags are distinct.
TEST(ActionTable, ToolsChooseDistinctToolsWithAPicture) {
    std::set<int> tags;
    std::set<ActionId> inToolBox;
    for (const auto& group : {SelectionToolActions(), DrawingToolActions(), FilterToolActions()}) {
        inToolBox.insert(group.begin(), group.end());
    }
    // actSE350 belongs to no group but is still a tool; its tag is checked against kToolCrop at
    // the end.
    inToolBox.insert(ActionId::actSE350);
    for (const ActionSpec& spec : ActionTable()) {
        if (spec.kind != ActionKind::Tool) {
            continue;
        }
        EXPECT_TRUE(tags.insert(spec.tag).second) << spec.name;
        EXPECT_FALSE(spec.icon.empty()) << spec.name;
        EXPECT_TRUE(inToolBox.count(spec.id)) << spec.name;
    }
    EXPECT_EQ(tags.size(), inToolBox.size());
    EXPECT_EQ(Spec(ActionId::actSE350).tag, kToolCrop);
}

// The shortcut and both familiar keys, where present, must each parse as a sequence of exactly one
// key. No two of them, across the whole table, may print the same text.
TEST(ActionTable, KeysAreReadAsOneKeyEach) {
    std::set<QString> keys;
    for (const ActionSpec& spec : ActionTable()) {
        for (std::string_view key : {spec.shortcut, spec.familiarKeys[0], spec.familiarKeys[1]}) {
            if (key.empty()) {
                continue;
            }
            const QKeySequence sequence(textOf(key));
            EXPECT_EQ(sequence.count(), 1) << key;
            EXPECT_TRUE(keys.insert(sequence.toString()).second) << key;
        }
    }
    EXPECT_EQ(QKeySequence(textOf(Spec(ActionId::actFI04).shortcut)), QKeySequence("Ctrl+B"));
}

} // namespace
} // namespace raster
