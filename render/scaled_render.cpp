/*
 * Renders one layer at scale k onto a target picture from its model points: the colouring composed
 * first when the layer has clicks, then its lines, then its texts. LayerExcluded decides which
 * layers are skipped altogether.
 */
#include "render/scaled_render.h"

#include "common/rounding.h"
#include "render/bezier_draw.h"
#include "render/colouring.h"
#include "render/path_texts.h"

#include <QPainter>

namespace render {

bool LayerExcluded(const drawing::Calq& layer, const drawing::St20& settings) {
    if (layer.paths.empty() || settings[drawing::kVisible] != "1") {
        return true;
    }
    // With texts shown, a layer whose texts are all blank is excluded even when its paths would be
    // drawn.
    if (settings[drawing::kTextsShown] == "1") {
        for (const drawing::Segm& path : layer.paths) {
            if (!TextIsBlank(path.text)) {
                return false;
            }
        }
        return true;
    }
    return false;
}

// Shift before scaling: x 10.25, shift 2 and scale 2 give 24.5, which rounds to 24 (ties to even).
drawing::PointI ScaledPoint(drawing::PointF p, const ScaledTarget& target) {
    return {common::RoundHalfEven((p.x + target.shift.x) * target.scale),
            common::RoundHalfEven((p.y + target.shift.y) * target.scale)};
}

void RenderLayerScaled(const drawing::Calq& layer, const drawing::St20& settings,
                       const drawing::CalqClics& clicks, const drawing::RectValues& frame, int margin,
                       const ScaledTarget& target, const PatternSource* patterns) {
    QImage& image = *target.image;
    const bool coloured = !clicks.empty();
    const bool textsShown = settings[drawing::kTextsShown] == "1";
    if (coloured) {
        ColouringRequest request;
        request.geometry.frame = frame;
        request.geometry.margin = margin;
        request.geometry.scale = target.scale;
        request.textsShown = textsShown;
        request.patterns = patterns;
        const LayerColouring colouring = BuildLayerColouring(layer, clicks, request);
        // The colouring is built over the frame widened by the margin, so its top-left lands at
        // the scaled point of (left - margin, top - margin).
        const drawing::PointI at =
            ScaledPoint({double(frame.left) - margin, double(frame.top) - margin}, target);
        ComposeColouring(colouring, image, {at.x, at.y});
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    std::vector<std::vector<drawing::PointI>> points(layer.paths.size());
    for (size_t i = 0; i < layer.paths.size(); ++i) {
        for (const drawing::PointF& p : layer.paths[i].modelPoints) {
            points[i].push_back(ScaledPoint(p, target));
        }
    }
    if (settings[drawing::kPathsShown] == "1") {
        const bool own = settings[drawing::kOwnColourLines] == "1";
        // Over a colouring, lines are drawn only in the layer's own colour; without one, plain
        // paths get black outlines.
        if (own || !coloured) {
            const QColor colour = own ? ToQColor(layer.ownColour) : QColor(Qt::black);
            const int width =
                own ? std::max(1, common::RoundHalfEven(layer.thickness * target.scale)) : kOutlineWidth;
            painter.setPen(OutlinePen(colour, width));
            for (const auto& pts : points) {
                const int n = static_cast<int>(pts.size());
                // A path of three points is a lone anchor with its handles, drawn as a dot of at
                // least 2 pixels (width 5 gives 3); paths of 4 or 5 points draw nothing.
                if (n == 3) {
                    DrawLonePoint(painter, pts[1], colour, std::max(2, width / 2 + 1));
                } else if (n >= 6) {
                    DrawCurve(painter, pts, 1, n - 2);
                }
            }
        }
    }
    if (textsShown) {
        TextDrawing how;
        how.scale = target.scale;
        how.patterns = patterns;
        for (size_t i = 0; i < layer.paths.size(); ++i) {
            // Lengths are measured on the scaled points so the text follows the curve as drawn;
            // DrawPathText itself drops paths under 6 points.
            const auto lengths =
                ArcLocator::SegmentLengths(points[i], 1, static_cast<int>(points[i].size()) - 2);
            DrawPathText(painter, layer.paths[i], points[i], lengths, how);
        }
    }
}

} // namespace render
