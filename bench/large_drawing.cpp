/*
 * Builds one drawing of 50 layers, each holding 400 paths of 20 anchors stored as three model
 * points (a neighbour either side of the centre), laid along a cos and sin curve nudged per layer.
 * It also gives each layer five clicks, screen points from a 1:1 view, and leaves layer 0 current.
 */
#include "large_drawing.h"

#include <cmath>

namespace bench {

drawing::DrawingDocument LargeDrawing() {
    using namespace drawing;
    const ViewTransform view{1, 400, 300};
    DrawingDocument d = NewWindowDocument({}, "Calque", view);
    for (int layer = 0; layer < 50; ++layer) {
        // Layer 0 comes with the new document, so only later layers are added before being
        // indexed.
        if (layer > 0) {
            d.addLayer({});
        }
        for (int p = 0; p < 400; ++p) {
            Segm path;
            for (int a = 0; a < 20; ++a) {
                // The angle runs on across paths: path 1 anchor 0 gets 20 × 0.013 = 0.26.
                const double angle = (p * 20 + a) * 0.013;
                const double x = 400 + 250 * std::cos(angle) + layer * 0.5;
                const double y = 300 + 250 * std::sin(angle * 1.7) - layer * 0.25;
                path.modelPoints.push_back({x - 3.125, y + 1.5});
                path.modelPoints.push_back({x, y});
                path.modelPoints.push_back({x + 3.125, y - 1.5});
            }
            // 20 anchors give 19 segments, each set to length 17.
            path.m = 19;
            path.segmentLengths.assign(19, 17);
            path.totalLength = 19 * 17;
            path.name = "Tr " + std::to_string(p + 1);
            if (p % 50 == 0) {
                path.text = "De gueules au lion d'or";
            }
            RefreshScreenPoints(path, view);
            d.doc.layers[layer].paths.push_back(std::move(path));
        }
        for (int c = 0; c < 5; ++c) {
            UnClic click;
            click.kind = 3;
            click.x = 10.5 * c;
            click.y = 20.25 * c;
            // c % 3 moves 255 into byte 0, 1 or 2, so c = 3 repeats c = 0.
            click.colour = 255 << (8 * (c % 3));
            d.clicks[layer].push_back(click);
        }
    }
    d.setCurrentLayer(0);
    return d;
}

} // namespace bench
