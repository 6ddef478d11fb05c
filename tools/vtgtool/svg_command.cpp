#include "svg_command.h"

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/markup_text.h"
#include "common/rounding.h"
#include "drawing_input.h"
#include "render/colouring.h"
#include "render/scaled_render.h"
#include "render/viewer_render.h"

#include <QBuffer>

#include <cstdio>
#include <ostream>
#include <sstream>

namespace vtgtool {

namespace {

std::string hexColour(std::int32_t colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return buffer;
}

// Text for XML content and attributes, in UTF-8.
std::string number(double v) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << common::RoundHalfEven(v * 100) / 100.0;
    return s.str();
}

// The chain through entries 1 .. N-2 as SVG path data.
std::string pathData(const drawing::Segm& path, double shift) {
    const auto& p = path.modelPoints;
    const int n = static_cast<int>(p.size());
    std::string d = "M" + number(p[1].x + shift) + " " + number(p[1].y + shift);
    for (int i = 2; i + 2 <= n - 2; i += 3) {
        d += " C" + number(p[i].x + shift) + " " + number(p[i].y + shift) + " " + number(p[i + 1].x + shift) +
             " " + number(p[i + 1].y + shift) + " " + number(p[i + 2].x + shift) + " " +
             number(p[i + 2].y + shift);
    }
    return d;
}

std::string pngBase64(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64().toStdString();
}

} // namespace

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
    const int width = size.width() + 2 * m, height = size.height() + 2 * m;
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
        << width << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << " " << height << "\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    bool anyLayer = false;
    int textId = 0;
    for (size_t i = 0; i < drawing->layers.size(); ++i) {
        const drawing::Calq& layer = drawing->layers[i];
        const drawing::St20& settings = drawing->settings[i];
        if (render::LayerExcluded(layer, settings)) {
            continue;
        }
        anyLayer = true;
        svg << "<g id=\"calque" << i + 1 << "\">\n";
        const bool coloured = colouring && !drawing->clicks[i].empty();
        if (coloured) {
            const drawing::RectValues frame9 = drawing::ParseRectString(settings[drawing::kColouringFrame]);
            render::ColouringRequest request;
            request.geometry.frame = {frame9.width > 0 ? frame9.width : size.width(),
                                      frame9.height > 0 ? frame9.height : size.height(), 0, 0};
            request.geometry.margin = m;
            request.textsShown = settings[drawing::kTextsShown] == "1";
            const render::LayerColouring c = render::BuildLayerColouring(layer, drawing->clicks[i], request);
            if (c.valid()) {
                svg << "<image x=\"0\" y=\"0\" width=\"" << c.colour.width() << "\" height=\""
                    << c.colour.height() << "\" xlink:href=\"data:image/png;base64,"
                    << pngBase64(render::ColouringPicture(c)) << "\"/>\n";
            }
        }
        if (settings[drawing::kPathsShown] == "1") {
            const bool own = settings[drawing::kOwnColourLines] == "1";
            const std::string stroke = own ? hexColour(layer.ownColour) : "#000000";
            const int strokeWidth = own ? std::max(1, layer.thickness) : 1;
            for (const drawing::Segm& path : layer.paths) {
                if (path.n() == 3) {
                    svg << "<circle cx=\"" << number(path.modelPoints[1].x + m) << "\" cy=\""
                        << number(path.modelPoints[1].y + m) << "\" r=\"1\" fill=\"" << stroke << "\"/>\n";
                } else if (path.n() >= 6) {
                    svg << "<path d=\"" << pathData(path, m) << "\" fill=\"none\" stroke=\"" << stroke
                        << "\" stroke-width=\"" << strokeWidth
                        << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
                }
            }
        }
        if (settings[drawing::kTextsShown] == "1") {
            for (const drawing::Segm& path : layer.paths) {
                if (path.text.empty() || path.n() < 6) {
                    continue;
                }
                const drawing::Pol& s = path.style;
                const std::string id = "texte" + std::to_string(++textId);
                const char* anchor = s.alignment < 0 ? "start" : s.alignment > 0 ? "end" : "middle";
                const char* offset = s.alignment < 0 ? "0%" : s.alignment > 0 ? "100%" : "50%";
                svg << "<path id=\"" << id << "\" d=\"" << pathData(path, m) << "\" fill=\"none\"/>\n"
                    << "<text font-family=\"" << common::MarkupTextFromCp1252(s.fontName) << "\" font-size=\""
                    << number(s.fontSize * 96.0 / 72.0) << "\" fill=\"" << hexColour(s.fontColour) << "\""
                    << ((s.styleCode / 10) % 10 ? " font-weight=\"bold\"" : "")
                    << ((s.styleCode / 100) % 10 ? " font-style=\"italic\"" : "");
                if (s.borderThickness > 0) {
                    svg << " stroke=\"" << hexColour(s.borderColour) << "\" stroke-width=\""
                        << s.borderThickness << "\"";
                }
                svg << "><textPath xlink:href=\"#" << id << "\" startOffset=\"" << offset
                    << "\" text-anchor=\"" << anchor << "\">" << common::MarkupTextFromCp1252(path.text)
                    << "</textPath></text>\n";
            }
        }
        svg << "</g>\n";
    }
    svg << "</svg>\n";
    if (!anyLayer) {
        err << "vtgtool : " << paths[0] << " : "
            << render::RenderRefusalText(render::RenderStatus::NothingToDraw) << "\n";
        return 1;
    }
    std::string error;
    if (!common::WriteFileAtomically(paths[1], svg.str(), &error)) {
        err << "vtgtool : impossible d'écrire le fichier « " << paths[1] << " » (" << error << ")\n";
        return 1;
    }
    return 0;
}

} // namespace vtgtool
