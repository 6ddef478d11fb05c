#pragma once
// Small drawings and operation names for the history tests.

#include "common/lang/lang_table.h"
#include "drawing/drawing_document.h"
#include "drawing/vtg_writer.h"

#include <string>

namespace editor::testing {

// Labels for operations 1, 36, 45, 58 and 64 only.
inline common::LangOpNames OperationNames() {
    return {{"1", "36", "45", "58", "64"},
            {"initialisation", "déplacement de points", "déplacement d'une poignée", "importation",
             "nouveau calque"}};
}

// A path of `anchors` anchors starting at (x, y).
inline drawing::Segm MakePath(double x, double y, int anchors, const std::string& text = {}) {
    drawing::Segm path;
    for (int a = 0; a < anchors; ++a) {
        for (int h = -1; h <= 1; ++h) {
            path.modelPoints.push_back({x + 10 * a + h * 2.5, y + 5 * a - h * 1.25});
        }
    }
    path.m = anchors - 1;
    path.segmentLengths.assign(static_cast<size_t>(path.m), 11);
    path.totalLength = 11 * path.m;
    path.text = text;
    path.name = "Tr 1";
    drawing::RefreshScreenPoints(path, {1, 400, 300});
    return path;
}

// Two layers of three paths; the second layer is current.
inline drawing::DrawingDocument SmallDrawing() {
    drawing::DrawingDocument d = drawing::NewWindowDocument({}, "Calque", {1, 400, 300});
    d.addLayer({});
    for (int layer = 0; layer < 2; ++layer) {
        for (int p = 0; p < 3; ++p) {
            d.doc.layers[layer].paths.push_back(
                MakePath(100 + 40 * p, 50 + 30 * layer, 3, p == 1 ? "Azur" : ""));
        }
    }
    d.clicks[1].push_back({3, 0, 12.5, 7.25, "", 255, {}, {}});
    d.setCurrentLayer(1);
    return d;
}

// The text a state of `d` must hold.
inline std::string DrawingText(const drawing::DrawingDocument& d) {
    return drawing::WriteDocumentText(d.doc, d.settings, d.clicks, false, ',');
}

} // namespace editor::testing
