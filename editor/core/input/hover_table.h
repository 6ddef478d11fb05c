#pragma once
// The hover table: which tool the cursor shows while the mouse moves with no
// button pressed, from the base tool, the modifiers held and what lies under
// the pointer. Any case the table does not list shows the base tool.
//
// How the table's words are read here:
// - "none" held means neither Ctrl nor Alt (Shift is the tools' own
//   modifier: alignment while creating, adding to a selection);
// - "Ctrl" means Ctrl without Alt;
// - "a point or handle" is any point hit; "nothing" is no point hit (a curve
//   under the pointer does not count for the point tools);
// - "a point" of the path tools is an anchor; "a segment" and "a curve" are
//   a curve hit, which the hit test gives only when no point was hit.

#include "drawing/model.h"
#include "editor/core/input/hit_test.h"
#include "editor/core/input/modifiers.h"

namespace editor {

struct HoverInput {
    int baseTool = 0;
    Modifiers modifiers;
    HitResult hit;
    // Join: the path of the first end chosen; split: the chosen path; -1 when none.
    int chosenPath = -1;
    // The pointer is on the first anchor of the path under creation, which
    // is open and has at least two anchors (see ClosableStartUnder).
    bool overClosableStart = false;
    // The pointer is on two coincident open ends (see CoincidentOpenEnd).
    bool overCoincidentEnds = false;
};

int EffectiveTool(const HoverInput& input);

// Whether `hit` is the first anchor of the path under creation and that
// path can be closed: open, with at least two anchors (closing a lone
// anchor would only fold it onto itself).
bool ClosableStartUnder(const drawing::Tracet& paths, int pathUnderCreation, const HitResult& hit);

} // namespace editor
