#include "apply_ops_transform.h"

#include "editor/core/transform/centring.h"
#include "editor/core/transform/flips_turns.h"
#include "editor/core/transform/parametric.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>

namespace vtgtool {

namespace {

using editor::TransformScope;

std::optional<double> number(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The paths named by PATHS in the current layer: nothing when the text is
// malformed (`malformed` set) or names a path the layer lacks (message).
std::optional<TransformScope> paths(const std::string& text, const drawing::DrawingDocument& document,
                                    std::ostream& err, bool& malformed) {
    malformed = false;
    const int layer = document.currentLayer();
    const int count = layer < 0 ? 0 : static_cast<int>(document.doc.layers[layer].paths.size());
    std::set<int> chosen;
    if (text == "all") {
        for (int p = 0; p < count; ++p) {
            chosen.insert(p);
        }
    } else {
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t comma = std::min(text.find(',', start), text.size());
            const char* first = text.data() + start;
            const char* last = text.data() + comma;
            int index = -1;
            const auto [stop, error] = std::from_chars(first, last, index);
            if (first == last || error != std::errc() || stop != last || index < 0) {
                malformed = true;
                return std::nullopt;
            }
            chosen.insert(index);
            start = comma + 1;
        }
    }
    if (chosen.empty()) {
        err << "vtgtool : le calque courant n'a aucun tracé.\n";
        return std::nullopt;
    }
    if (*chosen.rbegin() >= count) {
        err << "vtgtool : le tracé " << *chosen.rbegin() << " n'existe pas dans le calque courant (" << count
            << " tracé(s)).\n";
        return std::nullopt;
    }
    TransformScope scope;
    for (const int p : chosen) {
        scope.push_back({layer, p});
    }
    return scope;
}

drawing::PointF windowCentre(const drawing::DrawingDocument& document) {
    return {document.view.cx, document.view.cy};
}

std::string_view usageOf(std::string_view name);

int malformedOp(std::string_view name, std::ostream& err) {
    err << "usage : --op \"" << usageOf(name) << "\"\n";
    return kOpMalformed;
}

// Runs `body` on the scope of the last argument.
template <typename Body>
int onPaths(std::string_view name, const std::vector<std::string>& args, drawing::DrawingDocument& document,
            std::ostream& err, Body body) {
    bool malformed = false;
    const auto scope = paths(args.back(), document, err, malformed);
    if (malformed) {
        return malformedOp(name, err);
    }
    if (!scope) {
        return kOpRefused;
    }
    body(*scope);
    return kOpDone;
}

int flip(const std::vector<std::string>& args, drawing::DrawingDocument& document, std::ostream& err) {
    if (args[0] != "h" && args[0] != "v") {
        return malformedOp("flip", err);
    }
    const editor::FlipAxis axis = args[0] == "h" ? editor::FlipAxis::Horizontal : editor::FlipAxis::Vertical;
    return onPaths("flip", args, document, err,
                   [&](const TransformScope& scope) { editor::Flip(document, scope, axis); });
}

int turn(const std::vector<std::string>& args, drawing::DrawingDocument& document, std::ostream& err) {
    if (args[0] != "right" && args[0] != "left") {
        return malformedOp("turn", err);
    }
    const auto direction = args[0] == "right" ? editor::TurnDirection::Right : editor::TurnDirection::Left;
    return onPaths("turn", args, document, err,
                   [&](const TransformScope& scope) { editor::QuarterTurn(document, scope, direction); });
}

// One line of the typed transformation, set by `fill` from the numbers.
template <typename Fill>
int typed(std::string_view name, const std::vector<std::string>& args, drawing::DrawingDocument& document,
          std::ostream& err, std::size_t numbers, Fill fill) {
    std::vector<double> values;
    for (std::size_t i = 0; i < numbers; ++i) {
        const auto value = number(args[i]);
        if (!value) {
            return malformedOp(name, err);
        }
        values.push_back(*value);
    }
    editor::ParametricFields fields;
    if (!fill(values, fields)) {
        return malformedOp(name, err);
    }
    return onPaths(name, args, document, err, [&](const TransformScope& scope) {
        editor::ApplyParametric(document, scope, fields, windowCentre(document));
    });
}

int move(const std::vector<std::string>& args, drawing::DrawingDocument& document, std::ostream& err) {
    return typed("move", args, document, err, 2,
                 [](const std::vector<double>& v, editor::ParametricFields& f) {
                     f.move = true, f.moveX = v[0], f.moveY = v[1];
                     return true;
                 });
}

int scale(const std::vector<std::string>& args, drawing::DrawingDocument& document, std::ostream& err) {
    return typed("scale", args, document, err, 2,
                 [](const std::vector<double>& v, editor::ParametricFields& f) {
                     f.scale = true, f.scaleX = v[0], f.scaleY = v[1];
                     return v[0] != 0 && v[1] != 0;
                 });
}

int size(const std::vector<std::string>& args, drawing::DrawingDocument& document, std::ostream& err) {
    return typed("size", args, document, err, 2,
                 [](const std::vector<double>& v, editor::ParametricFields& f) {
                     f.dimensions = true, f.width = v[0], f.height = v[1];
                     return v[0] > 0 && v[1] > 0;
                 });
}

int position(const std::vector<std::string>& args, drawing::DrawingDocument& document, std::ostream& err) {
    return typed("position", args, document, err, 2,
                 [](const std::vector<double>& v, editor::ParametricFields& f) {
                     f.position = true, f.positionX = v[0], f.positionY = v[1];
                     return true;
                 });
}

int rotate(const std::vector<std::string>& args, drawing::DrawingDocument& document, std::ostream& err) {
    return typed("rotate", args, document, err, 1,
                 [](const std::vector<double>& v, editor::ParametricFields& f) {
                     f.rotation = true, f.degrees = v[0];
                     return true;
                 });
}

int centre(const std::vector<std::string>& args, drawing::DrawingDocument& document, std::ostream& err) {
    return onPaths("centre", args, document, err, [&](const TransformScope& scope) {
        editor::CentrePaths(document, scope, windowCentre(document));
    });
}

constexpr ApplyOp kOps[] = {
    {"flip", 2, "flip h|v CHEMINS", flip},
    {"turn", 2, "turn right|left CHEMINS", turn},
    {"move", 3, "move DX DY CHEMINS", move},
    {"scale", 3, "scale SX SY CHEMINS (pourcentages non nuls)", scale},
    {"size", 3, "size L H CHEMINS (L, H > 0)", size},
    {"position", 3, "position X Y CHEMINS", position},
    {"rotate", 2, "rotate DEGRES CHEMINS", rotate},
    {"centre", 1, "centre CHEMINS", centre},
};

std::string_view usageOf(std::string_view name) {
    for (const ApplyOp& op : kOps) {
        if (op.name == name) {
            return op.usage;
        }
    }
    return name;
}

} // namespace

std::span<const ApplyOp> TransformOps() {
    return kOps;
}

int ApplyTransformOp(std::string_view name, const std::vector<std::string>& args,
                     drawing::DrawingDocument& document, std::ostream& err) {
    for (const ApplyOp& op : kOps) {
        if (op.name == name) {
            if (static_cast<int>(args.size()) != op.arity) {
                return malformedOp(name, err);
            }
            return op.run(args, document, err);
        }
    }
    err << "vtgtool : opération inconnue « " << name << " ».\n";
    return kOpMalformed;
}

} // namespace vtgtool
