/*
 * Builds the texts and drawings shared by the drawing tests. Fixture and Readable swap ASCII
 * characters and separator bytes in either direction through one table. MakePath and
 * SampleDocument build paths, and a two-layer document, whose screen points come from the view
 * they are given.
 */
#include "test_drawings.h"

namespace drawing::testing {

namespace {
// Each pair is an ASCII character and the separator byte it is written for.
constexpr std::pair<char, char> kStandIns[] = {{'|', '\xA4'}, {'~', '\xB5'}, {'^', '\xA3'}, {'`', '\xA7'}};
}

namespace {
std::string swapStandIns(std::string_view text, bool toReal) {
    std::string out(text);
    for (char& c : out) {
        for (const auto& [ascii, real] : kStandIns) {
            // The break stops at the first matching pair, so each character is swapped at most
            // once.
            if (c == (toReal ? ascii : real)) {
                c = toReal ? real : ascii;
                break;
            }
        }
    }
    return out;
}
} // namespace

std::string Fixture(std::string_view readable) { return swapStandIns(readable, true); }

std::string Readable(std::string_view text) { return swapStandIns(text, false); }

// Each anchor gives three model points, all on the anchor, and m is one less than the number of
// anchors. Four anchors give twelve points, m 3 and a total length of 30; a single anchor gives m
// 0, no lengths and a total of 0.
Segm MakePath(const std::vector<PointF>& anchors, const ViewTransform& view) {
    Segm path;
    for (const PointF& a : anchors) {
        path.modelPoints.insert(path.modelPoints.end(), {a, a, a});
    }
    path.m = static_cast<std::int32_t>(anchors.size()) - 1;
    path.segmentLengths.assign(static_cast<size_t>(path.m), 10);
    path.totalLength = 10 * path.m;
    RefreshScreenPoints(path, view);
    return path;
}

DrawingDocument SampleDocument(const ViewTransform& view) {
    LayerPreferences prefs;
    DrawingDocument d = NewWindowDocument(prefs, "Calque", view);
    Segm triangle = MakePath({{100, 100}, {300, 100}, {200, 250}, {100, 100}}, view);
    triangle.closed = 1;
    triangle.name = "Tr 1";
    triangle.text = "Deus lo vult";
    triangle.style.fontName = "DejaVu Serif";
    triangle.style.alignment = -1;
    triangle.style.position = 1;
    triangle.style.reservedStrings[4] = "r5";
    triangle.modelPoints[0] = {90.25, 95.5}; // a handle off its anchor
    // The screen points are computed again after the handle moves, so that they match the model
    // points.
    RefreshScreenPoints(triangle, view);
    d.doc.layers[0].paths.push_back(triangle);
    d.doc.layers[0].paths.push_back(MakePath({{150.5, 180.125}}, view));
    d.doc.layers[0].paths.back().name = "Tr 2";
    UnClic click;
    click.kind = 3;
    click.scope = 0;
    click.x = 100.5;
    click.y = 60;
    click.colour = 255;
    click.name = "gueules";
    click.params[3] = 2.5;
    click.texts[9] = "t10";
    d.clicks[0].push_back(click);

    d.addLayer(prefs);
    d.doc.layers[1].paths.push_back(MakePath({{120, 300}, {280, 320}}, view));
    d.doc.layers[1].thickness = 3;
    d.doc.layers[1].ownColour = 16711680;
    d.setCurrentLayer(0);
    return d;
}

} // namespace drawing::testing
