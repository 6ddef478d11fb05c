// The path operations of `vtgtool apply`: the same functions as the
// editor's path tools and commands, on the current layer.
#include "apply_ops.h"

#include "editor/core/paths/anchor_edits.h"
#include "editor/core/paths/auto_weld.h"
#include "editor/core/paths/path_basics.h"
#include "editor/core/paths/split_cut.h"
#include "editor/core/paths/symmetry.h"
#include "editor/core/paths/weld.h"

namespace vtgtool {

namespace {

namespace paths = editor::paths;

// An edit that is not ok becomes a failure carrying the editor's own failure text, which
// ApplyCommand prints after the operation text.
OpStatus statusOf(const paths::EditResult& result) {
    return result.ok() ? OpStatus::Done() : OpStatus::Failed(result.failure);
}

std::optional<paths::End> argEnd(const std::string& text) {
    if (text == "first") {
        return paths::End::First;
    }
    if (text == "last") {
        return paths::End::Last;
    }
    return std::nullopt;
}

std::optional<paths::Axis> argAxis(const std::string& text) {
    const auto horizontal = ArgIsHorizontal(text);
    if (!horizontal) {
        return std::nullopt;
    }
    return *horizontal ? paths::Axis::Horizontal : paths::Axis::Vertical;
}

// A separate copy of this status exists in each family's file, each kept in its own anonymous
// namespace.
const OpStatus kNoLayer = OpStatus::Failed("Le dessin n'a pas de calque courant.");

// An operation on the current layer's paths and the view.
template <typename Body> OpStatus onLayer(ApplyContext& c, Body body) {
    // paths() is null only when the document has no current layer. The body also receives the
    // document's view transform, which some editor functions need for their edits.
    drawing::Tracet* layer = c.paths();
    if (!layer) {
        return kNoLayer;
    }
    return body(*layer, c.document.view);
}

// "P END P END" for the weld and the join.
template <typename Run> OpStatus twoEnds(ApplyContext& c, const OpArgs& a, Run run) {
    // The path and end arguments are read in the pairs (0, 1) and (2, 3). `takes` has already
    // guaranteed four words, so a[3] exists. Paths that are out of range are not checked here; the
    // editor function is left to refuse them.
    const auto p = ArgIndex(a[0]), q = ArgIndex(a[2]);
    const auto e = argEnd(a[1]), f = argEnd(a[3]);
    if (!p || !q || !e || !f) {
        return OpStatus::Malformed();
    }
    // Arguments are parsed before the layer is checked, so a malformed text is reported as
    // malformed even when there is no current layer.
    return onLayer(c, [&](drawing::Tracet& t, const drawing::ViewTransform& v) {
        return statusOf(run(t, *p, *e, *q, *f, v));
    });
}

// "P K": a path and one of its anchors (or entries).
template <typename Run> OpStatus pathAndNumber(ApplyContext& c, const OpArgs& a, Run run) {
    // Whether k is an anchor number or an entry is up to the caller. Callers pass it through
    // anchorEntry when the user gives an anchor number.
    const auto p = ArgIndex(a[0]), k = ArgIndex(a[1]);
    if (!p || !k) {
        return OpStatus::Malformed();
    }
    return onLayer(
        c, [&](drawing::Tracet& t, const drawing::ViewTransform& v) { return statusOf(run(t, *p, *k, v)); });
}

// "P": one path.
template <typename Run> OpStatus onePath(ApplyContext& c, const OpArgs& a, Run run) {
    const auto p = ArgIndex(a[0]);
    if (!p) {
        return OpStatus::Malformed();
    }
    return onLayer(
        c, [&](drawing::Tracet& t, const drawing::ViewTransform& v) { return statusOf(run(t, *p, v)); });
}

// "P SEG X Y": a clicked point of a segment (0-based).
template <typename Run> OpStatus clickOnSegment(ApplyContext& c, const OpArgs& a, Run run) {
    // X and Y may be any finite numbers, including negative ones; only the indices must be whole
    // and at least 0.
    const auto p = ArgIndex(a[0]), s = ArgIndex(a[1]);
    const auto x = ArgNumber(a[2]), y = ArgNumber(a[3]);
    if (!p || !s || !x || !y) {
        return OpStatus::Malformed();
    }
    return onLayer(c, [&](drawing::Tracet& t, const drawing::ViewTransform& v) {
        return statusOf(run(t, *p, *s, drawing::PointF{*x, *y}, v));
    });
}

// Converts a user anchor number into the entry index that the anchor edits take.
int anchorEntry(int k) {
    return paths::AnchorEntry(k);
}

} // namespace

void AddPathOps(ApplyOpTable& table) {
    // This is the only path operation that works without a current layer, because it sets one.
    // Indices from layerCount() upward are refused with a message rather than reported as
    // malformed.
    table.push_back({"layer", "N", 1, [](ApplyContext& c, const OpArgs& a) {
                         const auto n = ArgIndex(a[0]);
                         if (!n) {
                             return OpStatus::Malformed();
                         }
                         if (*n >= c.document.layerCount()) {
                             return OpStatus::Failed("Ce calque n'existe pas.");
                         }
                         c.document.setCurrentLayer(*n);
                         return OpStatus::Done();
                     }});
    table.push_back({"weld", "P END P END", 4, [](ApplyContext& c, const OpArgs& a) {
                         // A weld ignores the view, while a join passes it on to JoinPaths.
                         return twoEnds(c, a, [](auto& t, int p, auto e, int q, auto f, auto&) {
                             return paths::WeldPaths(t, p, e, q, f);
                         });
                     }});
    table.push_back({"join", "P END P END", 4, [](ApplyContext& c, const OpArgs& a) {
                         return twoEnds(c, a, [](auto& t, int p, auto e, int q, auto f, auto& v) {
                             return paths::JoinPaths(t, p, e, q, f, v);
                         });
                     }});
    // E goes through ArgNumber, so any finite value, negative included, reaches PlanAutoWeld. The
    // plan is computed before it is applied, and its weld and closure counts are printed on `out`
    // even when both are zero.
    table.push_back({"auto-weld", "E", 1, [](ApplyContext& c, const OpArgs& a) {
                         const auto e = ArgNumber(a[0]);
                         if (!e) {
                             return OpStatus::Malformed();
                         }
                         return onLayer(c, [&](drawing::Tracet& t, const drawing::ViewTransform& v) {
                             const paths::AutoWeldPlan plan = paths::PlanAutoWeld(t, *e);
                             paths::ApplyAutoWeld(t, plan, v);
                             c.out << "welds " << plan.welds << " closures " << plan.closures << '\n';
                             return OpStatus::Done();
                         });
                     }});
    table.push_back({"close", "P", 1, [](ApplyContext& c, const OpArgs& a) {
                         // ClosePath works on a single path and receives no index, so the index is
                         // checked here before t[p] is read.
                         return onePath(c, a, [](drawing::Tracet& t, int p, auto& v) {
                             return paths::ValidPath(t, p)
                                        ? paths::ClosePath(t[p], v)
                                        : paths::EditResult::Failed("Ce tracé n'existe pas.");
                         });
                     }});
    // K goes to SplitPath as given, without passing through anchorEntry.
    table.push_back({"split", "P K", 2, [](ApplyContext& c, const OpArgs& a) {
                         return pathAndNumber(
                             c, a, [](auto& t, int p, int k, auto&) { return paths::SplitPath(t, p, k); });
                     }});
    table.push_back({"add-point", "P SEG X Y", 4, [](ApplyContext& c, const OpArgs& a) {
                         return clickOnSegment(c, a, [](auto& t, int p, int s, drawing::PointF at, auto& v) {
                             return paths::AddAnchor(t, p, s, at, v);
                         });
                     }});
    table.push_back({"cut", "P SEG X Y", 4, [](ApplyContext& c, const OpArgs& a) {
                         return clickOnSegment(c, a, [](auto& t, int p, int s, drawing::PointF at, auto& v) {
                             return paths::CutPath(t, p, s, at, v);
                         });
                     }});
    // Unlike split, the anchor number is turned into an entry before the edit.
    table.push_back({"remove-point", "P K", 2, [](ApplyContext& c, const OpArgs& a) {
                         return pathAndNumber(c, a, [](auto& t, int p, int k, auto& v) {
                             return paths::RemoveAnchor(t, p, anchorEntry(k), v);
                         });
                     }});
    table.push_back({"reset-point", "P K", 2, [](ApplyContext& c, const OpArgs& a) {
                         return pathAndNumber(c, a, [](auto& t, int p, int k, auto& v) {
                             return paths::ResetAnchor(t, p, anchorEntry(k), v);
                         });
                     }});
    // ENTRY is already an entry index and is passed as it stands.
    table.push_back({"reset-handle", "P ENTRY", 2, [](ApplyContext& c, const OpArgs& a) {
                         return pathAndNumber(c, a, [](auto& t, int p, int entry, auto& v) {
                             return paths::ResetHandle(t, p, entry, v);
                         });
                     }});
    table.push_back({"delete-path", "P", 1, [](ApplyContext& c, const OpArgs& a) {
                         return onePath(c, a, [](auto& t, int p, auto&) { return paths::DeletePath(t, p); });
                     }});
    table.push_back({"reverse", "P", 1, [](ApplyContext& c, const OpArgs& a) {
                         return onePath(c, a,
                                        [](auto& t, int p, auto&) { return paths::ReverseDirection(t, p); });
                     }});
    table.push_back({"mirror-joined", "P AXIS", 2, [](ApplyContext& c, const OpArgs& a) {
                         const auto p = ArgIndex(a[0]);
                         const auto axis = argAxis(a[1]);
                         if (!p || !axis) {
                             return OpStatus::Malformed();
                         }
                         return onLayer(c, [&](drawing::Tracet& t, const drawing::ViewTransform& v) {
                             return statusOf(paths::MirrorJoined(t, *p, *axis, v));
                         });
                     }});
    // The layer is needed before the path list can be read, because "all" expands to the layer's
    // own indices. With no current layer, this operation reports that even when its arguments are
    // malformed. "all" on an empty layer gives an empty set, which goes on to MirrorCopies.
    table.push_back({"mirror-copy", "AXIS PATHS", 2, [](ApplyContext& c, const OpArgs& a) {
                         const auto axis = argAxis(a[0]);
                         drawing::Tracet* layer = c.paths();
                         if (!layer) {
                             return kNoLayer;
                         }
                         const auto which = ArgPaths(a[1], *layer);
                         if (!axis || !which) {
                             return OpStatus::Malformed();
                         }
                         // Every index in the set is checked before any copy is made, so one bad
                         // index leaves the layer untouched. Because the arguments form a
                         // std::set, they are in ascending order and duplicates are already
                         // merged.
                         for (const int p : *which) {
                             if (!paths::ValidPath(*layer, p)) {
                                 return OpStatus::Failed("Ce tracé n'existe pas.");
                             }
                         }
                         return statusOf(paths::MirrorCopies(*layer, *which, *axis, c.document.view));
                     }});
}

} // namespace vtgtool
