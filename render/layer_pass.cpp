/*
 * Draws each visible layer onto the window's painter: its paths in one or two style passes, then
 * its texts along the paths, then markers on the current layer. The colours and widths for the
 * current, associated and other roles come from the current layer's display-style string.
 * CurveOutput sends each pass's curves either to a thin-curve batch written straight into the
 * picture or to the painter. It flushes the batch before the painter is handed out, so later
 * painter drawing lies on top. DrawLayers also writes back into the document: the path lengths for
 * texts and each path's measured text height.
 */
#include "render/layer_pass.h"

#include "common/number_text.h"
#include "common/rounding.h"
#include "common/text_fields.h"
#include "render/bezier_draw.h"
#include "render/direct_raster.h"
#include "render/markers.h"
#include "render/path_texts.h"
#include "render/thin_curves.h"

#include <algorithm>
#include <optional>

namespace render {

namespace {

constexpr char kStyleSeparator = '\xA7'; // "§"

struct DisplayStyleValues {
    std::int32_t otherColour = 0, associatedColour = 0;
    int currentWidth = 1, otherWidth = 1, associatedWidth = 1;
};

// Fields in order are the other colour, the associated colour, then the current, other and
// associated widths. A missing or unparsable field falls back to colour 0 or width 1, and widths
// below 1 become 1. So "255§§0" gives other colour 255, associated colour 0 and all widths 1.
DisplayStyleValues parseStyle(const std::string& s7) {
    DisplayStyleValues v;
    const auto fields = common::SplitFields(s7, kStyleSeparator);
    const auto number = [&](size_t i, std::int32_t fallback) {
        if (i >= fields.size()) {
            return fallback;
        }
        return common::ParseInt32(fields[i]).value_or(fallback);
    };
    v.otherColour = number(0, 0);
    v.associatedColour = number(1, 0);
    v.currentWidth = std::max(1, number(2, 1));
    v.otherWidth = std::max(1, number(3, 1));
    v.associatedWidth = std::max(1, number(4, 1));
    return v;
}

// A layer without a settings row never matches, so it is treated as not visible and not shown.
bool settingIs(const drawing::DrawingDocument& d, int layer, int index, const char* value) {
    return layer < static_cast<int>(d.settings.size()) && d.settings[layer][index] == value;
}

// Where a pass sends its curves: one-pixel curves on a picture drawn directly
// are queued in a batch, other pens go through the painter. Whatever the
// painter draws itself waits until the queued curves are in the picture.
class CurveOutput {
public:
    CurveOutput(QPainter& painter, int width) : painter_(painter), width_(width) {
        // The batch is used only when ThinPenColour accepts a black pen of this width and the
        // painter draws straight into a raster; otherwise every curve goes through a pen.
        if (ThinPenColour(OutlinePen(Qt::black, width))) {
            if (const auto raster = DirectRasterOf(painter)) {
                batch_.emplace(*raster);
            }
        }
    }
    void curve(const std::vector<drawing::PointI>& points, int from, int to, std::int32_t colour) {
        if (batch_) {
            batch_->add(points, from, to, ToQColor(colour).rgb());
            return;
        }
        painter_.setPen(OutlinePen(ToQColor(colour), width_));
        DrawCurve(painter_, points, from, to);
    }
    // Anything drawn through the painter must be fetched here, so the queued thin curves reach the
    // picture first.
    QPainter& painter() {
        if (batch_) {
            batch_->flush();
        }
        return painter_;
    }

private:
    QPainter& painter_;
    int width_;
    std::optional<ThinCurveBatch> batch_;
};

void drawPath(CurveOutput& out, const drawing::Segm& path, const LineStyle& style, bool current,
              const DisplayState& state, int pathIndex) {
    // Indices 0 and n - 1 are never drawn, so the curve runs from 1 to n - 2, three points per
    // cubic segment. A point list out of step with n() is skipped, n == 3 is drawn as a lone dot,
    // and n of 4 or 5 is too short for a segment.
    const int n = path.n();
    const auto& pts = path.screenPoints;
    if (static_cast<int>(pts.size()) != n) {
        return;
    }
    if (n == 3) {
        DrawLonePoint(out.painter(), pts[1], ToQColor(style.colour));
        return;
    }
    if (n <= 5) {
        return;
    }
    const bool hovered = current && state.markerMode != 0 && state.hoverPath == pathIndex;
    if (!hovered) {
        out.curve(pts, 1, n - 2, style.colour);
        return;
    }
    const std::int32_t highlight = HighlightColour(style.colour);
    const int s = state.hoverSegment;
    // Segment s spans points 3s - 2 to 3s + 1. With n = 12 the curve is points 1..10, so segment 3
    // ends at 10 and can be split out. Segment 4 would need 13 > 10, and the whole path is
    // highlighted instead.
    if (state.hoverWholePath || s < 1 || 3 * s + 1 > n - 2) {
        out.curve(pts, 1, n - 2, highlight);
        return;
    }
    // The two plain stretches go first and the highlighted segment last, so it lies on top where
    // they meet.
    out.curve(pts, 1, 3 * s - 2, style.colour);
    out.curve(pts, 3 * s + 1, n - 2, style.colour);
    out.curve(pts, 3 * s - 2, 3 * s + 1, highlight);
}

} // namespace

LayerRole RoleOf(const drawing::DrawingDocument& document, int layer, const DisplayState& state) {
    if (layer == document.currentLayer()) {
        return LayerRole::Current;
    }
    const auto& list = state.associatedLayers;
    // The associated list counts only when it holds at least two layers; a single entry leaves the
    // layer as Other.
    if (list.size() >= 2 && std::find(list.begin(), list.end(), layer) != list.end()) {
        return LayerRole::Associated;
    }
    return LayerRole::Other;
}

LineStyle WorkingStyle(const drawing::DrawingDocument& document, int layer, const DisplayState& state) {
    const int current = document.currentLayer();
    // With no current layer the style string is empty, so every width is 1 and both role colours
    // are 0.
    const DisplayStyleValues s7 =
        parseStyle(current >= 0 ? document.doc.layers[current].s[drawing::kDisplayStyle] : std::string());
    switch (RoleOf(document, layer, state)) {
    case LayerRole::Current:
        // The current layer keeps its own selection colour; only its width comes from the style
        // string.
        return {document.doc.layers[layer].selColour, s7.currentWidth};
    case LayerRole::Associated:
        return {s7.associatedColour, s7.associatedWidth};
    case LayerRole::Other:
        break;
    }
    return {s7.otherColour, s7.otherWidth};
}

std::int32_t HighlightColour(std::int32_t lineColour) {
    // Only the low 24 bits are compared, so lime with any high bits set still gets red.
    return (lineColour & 0xFFFFFF) == kLime ? kRed : kLime;
}

void DrawLayers(QPainter& painter, drawing::DrawingDocument& document, const DisplayState& state) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const bool withMarkers = state.markerMode != 0;
    const int current = document.currentLayer();
    for (int i = 0; i < document.layerCount(); ++i) {
        drawing::Calq& layer = document.doc.layers[i];
        // Layers with no paths, or not set visible, are skipped entirely, markers included.
        if (layer.paths.empty() || !settingIs(document, i, drawing::kVisible, "1")) {
            continue;
        }
        const bool pathsShown = settingIs(document, i, drawing::kPathsShown, "1");
        const bool textsShown = settingIs(document, i, drawing::kTextsShown, "1");
        const bool ownColours = settingIs(document, i, drawing::kOwnColourLines, "1");
        const bool isCurrent = i == current;
        if (textsShown) {
            for (drawing::Segm& path : layer.paths) {
                // Lengths are laid out before any drawing, so the text pass below can use them.
                LayOutPathLengths(path);
            }
        }
        if (pathsShown) {
            // The own width scales thickness by zoom and is at least 1: thickness 3 at zoom 0.5
            // gives round-half-even(1.5) = 2.
            const LineStyle own{layer.ownColour,
                                std::max(1, common::RoundHalfEven(layer.thickness * document.view.zoom))};
            const LineStyle working = WorkingStyle(document, i, state);
            std::vector<LineStyle> passes;
            // With own colours there is one pass, plus a working-style pass over it when markers
            // are on; otherwise the working style alone is drawn.
            if (ownColours) {
                passes.push_back(own);
                if (withMarkers) {
                    passes.push_back(working); // drawn over in the working style
                }
            } else {
                passes.push_back(working);
            }
            for (const LineStyle& style : passes) {
                // Each pass gets its own output, as the choice between batch and painter depends
                // on the pen width.
                CurveOutput out(painter, style.width);
                for (int p = 0; p < static_cast<int>(layer.paths.size()); ++p) {
                    drawPath(out, layer.paths[p], style, isCurrent, state, p);
                }
            }
        }
        if (textsShown) {
            TextDrawing how;
            how.zoom = document.view.zoom;
            how.patterns = &state.patterns;
            int tallest = 0;
            for (const drawing::Segm& path : layer.paths) {
                tallest = std::max(tallest,
                                   DrawPathText(painter, path, path.screenPoints, path.segmentLengths, how));
            }
            // The tallest text over all the layer's paths is stored in every path's style, so they
            // share one measured height.
            for (drawing::Segm& path : layer.paths) {
                path.style.measuredHeight = tallest;
            }
        }
        // Markers go last, only on the current layer and only when its paths are shown.
        if (withMarkers && isCurrent && pathsShown) {
            DrawMarkers(painter, PlanMarkers(layer.paths, state, state.markerMode, layer.selColour,
                                             state.backgroundColour));
        }
    }
}

} // namespace render
