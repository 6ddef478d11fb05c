/*
 * Tests the text form of a window's drawing. CurrentDrawingText writes the layers, points, layer
 * names and current layer, and RestoreCurrentDrawingText rebuilds a document from that text.
 * TakeDrawingText either replaces a document's layers, shifting points by a centre, or appends the
 * text's layers to the existing ones.
 */
#include "editor/core/files/window_text.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

// Each anchor is stored as three equal model points. m is one less than the anchor count, so a
// single anchor gives m = 0, and every segment gets length 10.
drawing::Segm pathThrough(std::initializer_list<drawing::PointF> anchors) {
    drawing::Segm path;
    for (const drawing::PointF a : anchors) {
        path.modelPoints.insert(path.modelPoints.end(), {a, a, a});
    }
    path.m = static_cast<int>(anchors.size()) - 1;
    path.segmentLengths.assign(static_cast<size_t>(path.m), 10);
    return path;
}

// Layer 0 holds a two-anchor path and layer 1 a one-anchor path. Their fractional coordinates
// check that values survive the text round trip.
drawing::DrawingDocument twoLayerDocument() {
    drawing::DrawingDocument d = drawing::NewWindowDocument(drawing::LayerPreferences{}, "Calque",
                                                            drawing::ViewTransform{2, 300, 200});
    d.doc.layers[0].paths.push_back(pathThrough({{10.5, 20}, {30, 40.25}}));
    d.addLayer(drawing::LayerPreferences{});
    d.doc.layers[1].paths.push_back(pathThrough({{-5, 7}}));
    return d;
}

std::vector<drawing::PointF> pointsOf(const drawing::DrawingDocument& d) {
    std::vector<drawing::PointF> points;
    for (const drawing::Calq& layer : d.doc.layers) {
        for (const drawing::Segm& path : layer.paths) {
            points.insert(points.end(), path.modelPoints.begin(), path.modelPoints.end());
        }
    }
    return points;
}

// Coordinates are compared exactly, so any rounding in the text form would fail the test.
bool samePoints(const std::vector<drawing::PointF>& a, const std::vector<drawing::PointF>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y) {
            return false;
        }
    }
    return true;
}

TEST(CurrentDrawingText, ComesBackWithItsLayersPointsAndCurrentLayer) {
    // Both layers are tried as current, so the restored current layer is known to come from the
    // text.
    for (const int current : {0, 1}) {
        drawing::DrawingDocument original = twoLayerDocument();
        original.setCurrentLayer(current);
        // A layer read from a file keeps its offset string; its points already hold it.
        original.doc.layers[0].s[drawing::kLayerOffset] = "12\xA7-4";
        const std::string text = CurrentDrawingText(original);

        drawing::DrawingDocument restored =
            drawing::NewWindowDocument(drawing::LayerPreferences{}, "Calque", original.view);
        RestoreCurrentDrawingText(restored, text, drawing::LayerPreferences{});
        EXPECT_EQ(restored.layerCount(), 2);
        EXPECT_EQ(restored.currentLayer(), current);
        EXPECT_TRUE(samePoints(pointsOf(restored), pointsOf(original)));
        EXPECT_EQ(restored.settings[1][drawing::kName], original.settings[1][drawing::kName]);
        // Written again, the restored drawing gives the same text.
        EXPECT_EQ(CurrentDrawingText(restored), text);
    }
}

TEST(CurrentDrawingText, ExistsForADrawingWithoutPath) {
    drawing::DrawingDocument empty =
        drawing::NewWindowDocument(drawing::LayerPreferences{}, "Calque", drawing::ViewTransform{});
    drawing::DrawingDocument restored = twoLayerDocument();
    // An empty one-layer drawing's text replaces both layers of the target, leaving a single layer
    // with no paths.
    RestoreCurrentDrawingText(restored, CurrentDrawingText(empty), drawing::LayerPreferences{});
    EXPECT_EQ(restored.layerCount(), 1);
    EXPECT_TRUE(restored.doc.layers[0].paths.empty());
}

TEST(TakeDrawingText, OwnDrawingReplacesTheLayersAdditionJoinsThem) {
    const drawing::DrawingDocument source = twoLayerDocument();
    const std::string text = CurrentDrawingText(source);
    const drawing::PointF centre{100, 50};

    drawing::DrawingDocument own =
        drawing::NewWindowDocument(drawing::LayerPreferences{}, "Calque", drawing::ViewTransform{});
    TakeDrawingText(own, text, drawing::TakeMode::OwnDrawing, centre, drawing::LayerPreferences{});
    ASSERT_EQ(own.layerCount(), 2); // no empty starting layer left in front
    EXPECT_EQ(own.currentLayer(), 0);
    // Points are placed about the picture's centre.
    EXPECT_EQ(own.doc.layers[0].paths[0].modelPoints[1].x, 10.5 + 100);
    EXPECT_EQ(own.doc.layers[0].paths[0].modelPoints[1].y, 20 + 50);

    drawing::DrawingDocument added = twoLayerDocument();
    TakeDrawingText(added, text, drawing::TakeMode::Addition, {0, 0}, drawing::LayerPreferences{});
    // Addition keeps the two existing layers and appends the text's two, giving four.
    EXPECT_EQ(added.layerCount(), 4);
}

} // namespace
} // namespace editor
