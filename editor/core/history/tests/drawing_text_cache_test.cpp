/*
 * Checks that the cache's pieces, joined, give exactly the writer's text for the whole drawing
 * after each edit of a long chain, and that a change of view alone gives back the very same shared
 * layers.
 */
#include "editor/core/history/drawing_text_cache.h"
#include "history_fixtures.h"

#include "drawing/layer_settings.h"

#include <functional>
#include <gtest/gtest.h>

using namespace editor;
using editor::testing::DrawingText;
using editor::testing::MakePath;
using editor::testing::SmallDrawing;

namespace {

// Rebuilds a whole document text from the cached layers: a leading "8", each layer's appended
// form, then "#" and the joined document strings, in the shape DrawingText is compared against.
std::string Joined(const std::vector<SharedLayerText>& layers, const drawing::DrawingDocument& d) {
    std::string text = "8";
    for (const auto& layer : layers) {
        layer->appendTo(text);
    }
    return text + "#" + drawing::JoinSt20(d.doc.strings);
}

} // namespace

// Each edit is applied after the previous ones; after each, the cached pieces
// must give exactly the text the writer gives for the whole drawing.
TEST(DrawingTextCache, PiecesAlwaysJoinToTheWritersText) {
    using Edit = std::function<void(drawing::DrawingDocument&)>;
    struct Case {
        const char* name;
        Edit edit;
    };
    // The edits pile up on one drawing and one cache, so each case tests the update from the state
    // the previous case left; they cover changes below the written precision, equal neighbouring
    // paths, inserted, removed and emptied paths, heads, settings, clicks and whole layers.
    const Case cases[] = {
        {"nothing", [](auto&) {}},
        {"one point", [](auto& d) { d.doc.layers[0].paths[1].modelPoints[2].y += 0.25; }},
        {"below the written precision", [](auto& d) { d.doc.layers[0].paths[1].modelPoints[2].y += 1e-6; }},
        {"text style", [](auto& d) { d.doc.layers[1].paths[1].style.fontSize = 12; }},
        {"name of a path with text", [](auto& d) { d.doc.layers[1].paths[1].name = "Tr 9"; }},
        // Equal neighbours: the unchanged runs at both ends must not overlap.
        {"two equal paths", [](auto& d) { d.doc.layers[0].paths.assign(2, MakePath(1, 1, 2)); }},
        {"a third equal path", [](auto& d) { d.doc.layers[0].paths.push_back(MakePath(1, 1, 2)); }},
        {"an equal path removed", [](auto& d) { d.doc.layers[0].paths.pop_back(); }},
        {"path inserted first",
         [](auto& d) { d.doc.layers[1].paths.insert(d.doc.layers[1].paths.begin(), MakePath(5, 5, 2)); }},
        {"middle path removed",
         [](auto& d) { d.doc.layers[1].paths.erase(d.doc.layers[1].paths.begin() + 2); }},
        {"path emptied", [](auto& d) { d.doc.layers[0].paths[0].modelPoints.clear(); }},
        {"every path emptied",
         [](auto& d) {
             // Every path of layer 0 left without points, so none of them is written and the
             // layer's end changes form.
             for (auto& p : d.doc.layers[0].paths) {
                 p.modelPoints.clear();
             }
         }},
        {"segment lengths", [](auto& d) { d.doc.layers[1].paths[0].segmentLengths[0] = 3; }},
        {"layer setting", [](auto& d) { d.settings[1][drawing::kVisible] = "0"; }},
        {"click added",
         [](auto& d) {
             // Adding a click changes only layer 0's head, not its paths.
             d.clicks[0].push_back({3, 0, 1, 2, "", 255, {}, {}});
         }},
        {"layer string", [](auto& d) { d.doc.layers[0].s[drawing::kBackgroundImage] = "fond.bmp"; }},
        {"layer added", [](auto& d) { d.addLayer({}); }},
        {"first layer removed",
         [](auto& d) {
             // A removed layer takes its settings and clicks with it, so the three vectors stay
             // aligned index by index.
             d.doc.layers.erase(d.doc.layers.begin());
             d.settings.erase(d.settings.begin());
             d.clicks.erase(d.clicks.begin());
         }},
        {"zoom only",
         [](auto& d) {
             // Zoom changes only the screen points, which the cache does not compare; the joined
             // text must stay the same.
             d.view.zoom = 2;
             drawing::RefreshScreenPoints(d.doc, d.view);
         }},
    };
    drawing::DrawingDocument d = SmallDrawing();
    DrawingTextCache cache(',');
    for (const Case& c : cases) {
        c.edit(d);
        // The case name goes into the failure message to tell which edit broke the join.
        EXPECT_EQ(Joined(cache.update(d), d), DrawingText(d)) << c.name;
    }
}

TEST(DrawingTextCache, AnUnchangedDrawingGivesTheSamePieces) {
    drawing::DrawingDocument d = SmallDrawing();
    DrawingTextCache cache(',');
    const auto first = cache.update(d);
    // A view change refreshes screen points only; since sameWrittenPath ignores them and the head
    // text is equal, each layer's cached pointer is returned again, so the two vectors are equal
    // pointer for pointer.
    d.view.zoom = 3;
    drawing::RefreshScreenPoints(d.doc, d.view);
    const auto second = cache.update(d);
    EXPECT_EQ(first, second);
}
