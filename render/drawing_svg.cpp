/*
 * Writes visible layers as one SVG document. A layer gets a group holding an embedded PNG of its
 * zone colouring when it has clicks, its paths as circles and cubic paths, and its texts laid
 * along their own paths. Coordinates are model points plus a shift, with numbers rounded to two
 * decimals. Settings and clicks are matched to layers by index, and a document with no drawn layer
 * yields nothing.
 */
#include "render/drawing_svg.h"

#include "common/markup_text.h"
#include "common/rounding.h"
#include "render/colouring.h"
#include "render/scaled_render.h"

#include <QBuffer>

#include <algorithm>
#include <cstdio>
#include <locale>
#include <sstream>

namespace render {

namespace {

std::string hexColour(std::int32_t colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    char buffer[8];
    // The low byte is red, then green, then blue. The eight-byte buffer holds the '#', six hex
    // digits and the terminating NUL.
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return buffer;
}

// Text for XML content and attributes, in UTF-8.
std::string number(double v) {
    std::ostringstream s;
    // The classic locale keeps '.' as the decimal sign whatever the global locale is.
    s.imbue(std::locale::classic());
    // Rounds to two decimals, so 3.14159 becomes 314 hundredths and prints as 3.14.
    s << common::RoundHalfEven(v * 100) / 100.0;
    return s.str();
}

// The chain through entries 1 .. N-2 as SVG path data.
std::string point(drawing::PointF p, drawing::PointF shift) {
    return number(p.x + shift.x) + " " + number(p.y + shift.y);
}

// Expects a path of at least six points. With nine points the data runs from point 1 and adds
// curves from points 2-4 and 5-7; a leftover group too short for a segment is skipped.
std::string pathData(const drawing::Segm& path, drawing::PointF shift) {
    const auto& p = path.modelPoints;
    const int n = static_cast<int>(p.size());
    std::string d = "M" + point(p[1], shift);
    for (int i = 2; i + 2 <= n - 2; i += 3) {
        d += " C" + point(p[i], shift) + " " + point(p[i + 1], shift) + " " + point(p[i + 2], shift);
    }
    return d;
}

std::string pngBase64(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is written to memory so it can be embedded as a data URI.
    image.save(&buffer, "PNG");
    return bytes.toBase64().toStdString();
}

} // namespace

std::optional<std::string> DrawingSvg(const SvgSource& source) {
    const std::vector<drawing::Calq>& layers = *source.layers;
    const drawing::Arst20& allSettings = *source.settings;
    const drawing::FichClics& clicks = *source.clicks;
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
        << (source.shownWidth > 0 ? source.shownWidth : source.width) << "\" height=\""
        << (source.shownHeight > 0 ? source.shownHeight : source.height) << "\" viewBox=\"0 0 "
        << source.width << " " << source.height << "\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    bool anyLayer = false;
    int textId = 0;
    // Settings and clicks are parallel to the layers; a layer without settings is not drawn.
    const size_t count = std::min(layers.size(), allSettings.size());
    for (size_t i = 0; i < count; ++i) {
        const drawing::Calq& layer = layers[i];
        const drawing::St20& settings = allSettings[i];
        if (LayerExcluded(layer, settings)) {
            continue;
        }
        anyLayer = true;
        svg << "<g id=\"calque" << i + 1 << "\">\n";
        // A layer is coloured only when both colouring callbacks are present and its click list
        // exists and is not empty.
        const bool coloured = source.colouring && source.colouringFrame && i < clicks.size() && !clicks[i].empty();
        if (coloured) {
            const drawing::RectValues frame = source.colouringFrame(int(i));
            // Zoom and scale stay 1, so a bitmap pixel is one drawing unit and the image needs no
            // scaling in the SVG.
            ColouringRequest request;
            request.geometry.frame = frame;
            request.geometry.margin = source.margin;
            request.textsShown = settings[drawing::kTextsShown] == "1";
            const LayerColouring c = BuildLayerColouring(layer, clicks[i], request);
            if (c.valid()) {
                // Bitmap pixel (0, 0) sits at the frame corner minus the margin, so the image is
                // placed there, plus the shift.
                svg << "<image x=\"" << number(frame.left - source.margin + source.shift.x) << "\" y=\""
                    << number(frame.top - source.margin + source.shift.y) << "\" width=\"" << c.colour.width()
                    << "\" height=\"" << c.colour.height() << "\" xlink:href=\"data:image/png;base64,"
                    << pngBase64(ColouringPicture(c)) << "\"/>\n";
            }
        }
        if (settings[drawing::kPathsShown] == "1") {
            const bool own = settings[drawing::kOwnColourLines] == "1";
            const std::string stroke = own ? hexColour(layer.ownColour) : "#000000";
            // Own-colour lines use the layer thickness, never less than 1; all other lines are
            // black and one unit wide.
            const int strokeWidth = own ? std::max(1, layer.thickness) : 1;
            for (const drawing::Segm& path : layer.paths) {
                if (path.n() == 3) {
                    svg << "<circle cx=\"" << number(path.modelPoints[1].x + source.shift.x) << "\" cy=\""
                        << number(path.modelPoints[1].y + source.shift.y) << "\" r=\"1\" fill=\"" << stroke
                        << "\"/>\n";
                } else if (path.n() >= 6) {
                    svg << "<path d=\"" << pathData(path, source.shift) << "\" fill=\"none\" stroke=\""
                        << stroke << "\" stroke-width=\"" << strokeWidth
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
                // The counter runs across all layers, so each text path gets a unique id for its
                // textPath reference.
                const std::string id = "texte" + std::to_string(++textId);
                // A negative alignment anchors the text at the path's start, a positive one at its
                // end, and zero in the middle.
                const char* anchor = s.alignment < 0 ? "start" : s.alignment > 0 ? "end" : "middle";
                const char* offset = s.alignment < 0 ? "0%" : s.alignment > 0 ? "100%" : "50%";
                svg << "<path id=\"" << id << "\" d=\"" << pathData(path, source.shift)
                    << "\" fill=\"none\"/>\n"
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
    // When every layer is excluded, or none has settings, nothing is returned rather than a blank
    // page.
    if (!anyLayer) {
        return std::nullopt;
    }
    return svg.str();
}

} // namespace render
