// The transformation operations of `vtgtool apply`, on the current layer of a
// drawing opened as the editor opens it:
//   flip h|v PATHS         flip about the horizontal (h) or vertical (v) axis
//   turn right|left PATHS  quarter turn
//   move DX DY PATHS       move by (DX, DY) drawing pixels
//   scale SX SY PATHS      scale by SX % and SY % (not 0), the frame's top-left kept
//   size L H PATHS         give the frame width L and height H (above 0)
//   position X Y PATHS     put the frame's top-left at (X, Y), drawing pixels
//                          from the centre of the window
//   rotate DEG PATHS       turn by DEG degrees about the frame's centre,
//                          clockwise on the screen
//   centre PATHS           put the frame's centre on the window's centre
// Each calls the editor's own transformation.

#include "apply_ops.h"

#include "editor/core/transform/centring.h"
#include "editor/core/transform/flips_turns.h"
#include "editor/core/transform/parametric.h"

#include <functional>
#include <optional>

namespace vtgtool {

namespace {

using editor::TransformScope;

const OpStatus kNoLayer = OpStatus::Failed("Le dessin n'a pas de calque courant.");

drawing::PointF windowCentre(const drawing::DrawingDocument& document) {
    return {document.view.cx, document.view.cy};
}

// Runs `body` on the paths named by the last argument: malformed when it
// names none, refused when the layer lacks one of them.
OpStatus onPaths(ApplyContext& c, const OpArgs& a, const std::function<void(const TransformScope&)>& body) {
    drawing::Tracet* layer = c.paths();
    if (!layer) {
        return kNoLayer;
    }
    const auto chosen = ArgPaths(a.back(), *layer);
    if (!chosen) {
        return OpStatus::Malformed();
    }
    if (chosen->empty()) {
        return OpStatus::Failed("Le calque courant n'a aucun tracé.");
    }
    if (*chosen->rbegin() >= static_cast<int>(layer->size())) {
        return OpStatus::Failed("Ce tracé n'existe pas.");
    }
    TransformScope scope;
    for (const int p : *chosen) {
        scope.push_back({c.document.currentLayer(), p});
    }
    body(scope);
    return OpStatus::Done();
}

// One line of the typed transformation, filled by `fill` from the two
// leading numbers (one for a rotation); `fill` refuses values it cannot take.
using FieldsFill = std::function<bool(double, double, editor::ParametricFields&)>;

ApplyOp typedOp(std::string name, std::string arguments, size_t numbers, FieldsFill fill) {
    return {std::move(name), std::move(arguments), numbers + 1,
            [numbers, fill](ApplyContext& c, const OpArgs& a) {
                const std::optional<double> first = ArgNumber(a[0]);
                const std::optional<double> second = numbers > 1 ? ArgNumber(a[1]) : std::optional<double>(0);
                editor::ParametricFields fields;
                if (!first || !second || !fill(*first, *second, fields)) {
                    return OpStatus::Malformed();
                }
                return onPaths(c, a, [&](const TransformScope& scope) {
                    editor::ApplyParametric(c.document, scope, fields, windowCentre(c.document));
                });
            }};
}

} // namespace

void AddTransformOps(ApplyOpTable& table) {
    table.push_back(
        {"flip", "h|v PATHS", 2, [](ApplyContext& c, const OpArgs& a) {
             const std::optional<bool> horizontal = ArgIsHorizontal(a[0]);
             if (!horizontal) {
                 return OpStatus::Malformed();
             }
             const auto axis = *horizontal ? editor::FlipAxis::Horizontal : editor::FlipAxis::Vertical;
             return onPaths(c, a, [&](const TransformScope& s) { editor::Flip(c.document, s, axis); });
         }});
    table.push_back({"turn", "right|left PATHS", 2, [](ApplyContext& c, const OpArgs& a) {
                         if (a[0] != "right" && a[0] != "left") {
                             return OpStatus::Malformed();
                         }
                         const auto direction =
                             a[0] == "right" ? editor::TurnDirection::Right : editor::TurnDirection::Left;
                         return onPaths(c, a, [&](const TransformScope& s) {
                             editor::QuarterTurn(c.document, s, direction);
                         });
                     }});
    table.push_back(typedOp("move", "DX DY PATHS", 2, [](double x, double y, editor::ParametricFields& f) {
        f.move = true, f.moveX = x, f.moveY = y;
        return true;
    }));
    table.push_back(typedOp("scale", "SX SY PATHS", 2, [](double x, double y, editor::ParametricFields& f) {
        f.scale = true, f.scaleX = x, f.scaleY = y;
        return x != 0 && y != 0;
    }));
    table.push_back(typedOp("size", "L H PATHS", 2, [](double x, double y, editor::ParametricFields& f) {
        f.dimensions = true, f.width = x, f.height = y;
        return x > 0 && y > 0;
    }));
    table.push_back(typedOp("position", "X Y PATHS", 2, [](double x, double y, editor::ParametricFields& f) {
        f.position = true, f.positionX = x, f.positionY = y;
        return true;
    }));
    table.push_back(
        typedOp("rotate", "DEG PATHS", 1, [](double degrees, double, editor::ParametricFields& f) {
            f.rotation = true, f.degrees = degrees;
            return true;
        }));
    table.push_back({"centre", "PATHS", 1, [](ApplyContext& c, const OpArgs& a) {
                         return onPaths(c, a, [&](const TransformScope& s) {
                             editor::CentrePaths(c.document, s, windowCentre(c.document));
                         });
                     }});
}

} // namespace vtgtool
