#pragma once
// The operations of `vtgtool apply`: one table of named operations, each a
// small function on the opened drawing. A family of operations lives in a
// file of its own and adds its entries to the table (AddPathOps ...).
//
// Conventions of the arguments: paths are 0-based indices in the current
// layer, anchors 0-based anchor numbers, END is `first` or `last`, AXIS is
// `h` or `v`, PATHS is a comma-separated list of path indices or `all`,
// coordinates are drawing pixels of the editor's window.

#include "drawing/drawing_document.h"
#include "editor/core/commands/restrict.h"

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace vtgtool {

struct ApplyContext {
    drawing::DrawingDocument& document;
    std::ostream& out;
    // The two layer options ("option"), kept for the later operations.
    editor::LayerOptions layerOptions{};
    // The current layer's paths; null when the drawing has no current layer.
    drawing::Tracet* paths() const;
};

struct OpStatus {
    enum class Kind { Done, Failed, Malformed };
    Kind kind = Kind::Done;
    std::string message; // the French reason of a failure
    static OpStatus Done() { return {}; }
    static OpStatus Failed(std::string why) { return {Kind::Failed, std::move(why)}; }
    static OpStatus Malformed() { return {Kind::Malformed, {}}; }
};

using OpArgs = std::vector<std::string>;

struct ApplyOp {
    std::string name;
    std::string arguments; // for the usage line, e.g. "P END P END"
    size_t arity = 0;
    std::function<OpStatus(ApplyContext&, const OpArgs&)> run;
    size_t maxArity = 0; // above `arity` when trailing arguments are optional
    // Whether the operation takes `count` arguments.
    bool takes(size_t count) const { return count == arity || (count > arity && count <= maxArity); }
};

using ApplyOpTable = std::vector<ApplyOp>;

// Every operation the command knows.
const ApplyOpTable& ApplyOps();
const ApplyOp* FindApplyOp(const std::string& name);

// The families.
void AddPathOps(ApplyOpTable& table);
void AddTransformOps(ApplyOpTable& table);
void AddLayerOps(ApplyOpTable& table);

// Argument readers: nothing when the text is not one.
std::optional<int> ArgIndex(const std::string& text);         // a whole number >= 0
std::optional<double> ArgNumber(const std::string& text);     // a finite decimal number
std::optional<bool> ArgIsHorizontal(const std::string& text); // "h" / "v"
// "all" (every path of `paths`) or indices separated by commas; indices
// beyond the layer are kept for the operation to refuse.
std::optional<std::set<int>> ArgPaths(const std::string& text, const drawing::Tracet& paths);

} // namespace vtgtool
