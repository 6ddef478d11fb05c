#pragma once
// The transformation operations of `vtgtool apply`, on the current layer of
// a drawing opened as the editor opens it:
//   flip h|v PATHS         flip about the horizontal (h) or vertical (v) axis
//   turn right|left PATHS  quarter turn
//   move DX DY PATHS       move by (DX, DY) drawing pixels
//   scale SX SY PATHS      scale by SX % and SY %, the frame's top-left kept
//   size L H PATHS         give the frame width L and height H
//   position X Y PATHS     put the frame's top-left at (X, Y), drawing pixels
//                          from the centre of the window
//   rotate DEG PATHS       turn by DEG degrees about the frame's centre,
//                          clockwise on the screen
//   centre PATHS           put the frame's centre on the window's centre
// PATHS is a comma-separated list of 0-based path indices or `all`. Each
// calls the editor's own transformation.

#include "drawing/drawing_document.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vtgtool {

inline constexpr int kOpDone = 0;
inline constexpr int kOpRefused = 1;   // a precondition failed; the message went to `err`
inline constexpr int kOpMalformed = 2; // bad arguments; a usage line went to `err`

using ApplyOpFunction = int (*)(const std::vector<std::string>& args, drawing::DrawingDocument& document,
                                std::ostream& err);

struct ApplyOp {
    std::string_view name;
    int arity; // number of arguments after the name
    std::string_view usage;
    ApplyOpFunction run;
};

// The table of the transformation operations.
std::span<const ApplyOp> TransformOps();

// Runs operation `name` with `args` (the words after the name); an unknown
// name or a wrong number of arguments is malformed.
int ApplyTransformOp(std::string_view name, const std::vector<std::string>& args,
                     drawing::DrawingDocument& document, std::ostream& err);

} // namespace vtgtool
