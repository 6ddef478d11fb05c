#pragma once
// PINCELLO's command set as data: every action with its object name, its
// caption, its tag (the tool it chooses, or the selection change it makes),
// its picture, its key and the keys familiar from other programs. The main
// window builds its QActions from this table once; nothing here knows of
// widgets.

#include <array>
#include <span>
#include <string_view>

namespace raster {

// One enumerator per action, spelt exactly as the action's object name, so
// that code reads ActionId::actSE01 where the window holds "actSE01".
enum class ActionId : int {
    actFI01,
    actFI02,
    actFI03,
    actFI04,
    actFI05,
    actFI10,
    actFI06,
    actED04,
    actED05,
    actED01,
    actAF01,
    actAF02,
    actAF03,
    actAD01,
    actAD02,
    actSE01,
    actSE02,
    actSE03,
    actSE195,
    actSE196,
    actSE197,
    actCA01,
    actCA02,
    actCA03,
    actCA04,
    actSE150,
    actSE151,
    actSE152,
    actSE153,
    actSE155,
    actDE700,
    actDE701,
    actDE702,
    actDE600,
    actDE500,
    actFL604,
    actFL605,
    actFL602,
    actFL603,
    actSE350,
    Count
};

inline constexpr int kActionCount = static_cast<int>(ActionId::Count);

enum class ActionKind {
    Command, // runs once when triggered
    Tool,    // a button of the tool group: one down at a time
};

struct ActionSpec {
    ActionId id;
    std::string_view name;    // objectName
    std::string_view caption; // UTF-8
    int tag = 0;              // the tool's tag, or the selection change's number; 0 otherwise
    ActionKind kind = ActionKind::Command;
    std::string_view icon;     // the picture's name in the resources; empty when none
    std::string_view shortcut; // QKeySequence text, empty when none
    // Keys known from other programs, added after the command's own key.
    std::array<std::string_view, 2> familiarKeys{};
};

// Every action, in the order of ActionId.
std::span<const ActionSpec> ActionTable();
const ActionSpec& Spec(ActionId id);
inline std::size_t IndexOf(ActionId id) {
    return static_cast<std::size_t>(id);
}

// The tool commands in the order of the tool box, in three groups (selection,
// drawing, filters) and the crop tool.
std::span<const ActionId> SelectionToolActions();
std::span<const ActionId> DrawingToolActions();
std::span<const ActionId> FilterToolActions();

} // namespace raster
