/*
 * Implements `vtgtool svg`: two switches and two paths are parsed, the drawing is read as the
 * viewer reads it, and an SvgSource is filled for DrawingSvg. The source's layers, settings and
 * clicks point into that drawing, and its colouring-frame callback captures the drawing and its
 * size by reference. The picture is the drawing's size plus the viewer margin on every side, with
 * everything shifted right and down by the margin. An empty result is reported as nothing to draw
 * (status 1). The SVG text is written with an atomic file write.
 */
#include "svg_command.h"

#include "common/atomic_file.h"
#include "drawing_input.h"
#include "render/drawing_svg.h"
#include "render/viewer_render.h"

#include <ostream>

namespace vtgtool {

int SvgCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    bool colouring = true, plain = false;
    std::vector<std::string> paths;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--no-colouring") {
            colouring = false;
        } else if (args[i] == "--plain") {
            plain = true;
        } else if (!args[i].empty() && args[i][0] == '-') {
            err << "Usage : vtgtool svg [--no-colouring] [--plain] ENTREE SORTIE\n";
            return 2;
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.size() != 2) {
        err << "Usage : vtgtool svg [--no-colouring] [--plain] ENTREE SORTIE\n";
        return 2;
    }
    const auto drawing = ReadDrawingInput(paths[0], plain, err);
    if (!drawing) {
        return 1;
    }
    const int m = render::ViewerMargin(*drawing);
    const QSize size = render::ViewerDrawingSize(*drawing);
    // For example, a 200 x 100 drawing with a margin of 10 gives a 220 x 120 picture, shifted by
    // (10, 10).
    const int width = size.width() + 2 * m, height = size.height() + 2 * m;
    render::SvgSource source;
    source.layers = &drawing->layers;
    source.settings = &drawing->settings;
    source.clicks = &drawing->clicks;
    source.width = width;
    source.height = height;
    source.shift = {double(m), double(m)};
    source.margin = m;
    source.colouring = colouring;
    // The viewer's layers are coloured over the frame of their settings 9
    // (the drawing's size when it holds none), placed at the origin.
    source.colouringFrame = [&](int layer) {
        const drawing::RectValues frame9 =
            drawing::ParseRectString(drawing->settings[layer][drawing::kColouringFrame]);
        // Each side that is not positive takes the drawing's side. A frame 300 wide and 0 high on
        // a 200 x 100 drawing gives 300 x 100.
        return drawing::RectValues{frame9.width > 0 ? frame9.width : size.width(),
                                   frame9.height > 0 ? frame9.height : size.height(), 0, 0};
    };
    const auto svg = render::DrawingSvg(source);
    if (!svg) {
        err << "vtgtool : " << paths[0] << " : "
            << render::RenderRefusalText(render::RenderStatus::NothingToDraw) << "\n";
        return 1;
    }
    std::string error;
    if (!common::WriteFileAtomically(paths[1], *svg, &error)) {
        err << "vtgtool : impossible d'écrire le fichier « " << paths[1] << " » (" << error << ")\n";
        return 1;
    }
    return 0;
}

} // namespace vtgtool
