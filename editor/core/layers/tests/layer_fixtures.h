#pragma once
// Small drawings for the layer tests: layers each holding one rectangle path
// at a known place, so their extents are known.

#include "drawing/drawing_document.h"
#include "drawing/layer_settings.h"
#include "editor/core/layers/layer_association.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace editor::testing {

inline const drawing::ViewTransform kView{1, 400, 300};

// A closed rectangle path with straight sides (handles on their anchors).
inline drawing::Segm Rectangle(double left, double top, double width, double height) {
    drawing::Segm path;
    const double xs[] = {left, left + width, left + width, left, left};
    const double ys[] = {top, top, top + height, top + height, top};
    for (int a = 0; a < 5; ++a) {
        for (int h = 0; h < 3; ++h) {
            path.modelPoints.push_back({xs[a], ys[a]});
        }
    }
    path.m = 4;
    path.closed = 1;
    path.segmentLengths.assign(4, 0);
    path.name = "Tr 1";
    drawing::RefreshScreenPoints(path, kView);
    return path;
}

// One layer per rectangle (width, height, left, top), named "Calque",
// "Calque 2", "Calque 3" ...; the last layer is current.
inline drawing::DrawingDocument Drawing(const std::vector<drawing::RectValues>& rects) {
    drawing::DrawingDocument d = drawing::NewWindowDocument({}, "Calque", kView);
    for (size_t i = 0; i < rects.size(); ++i) {
        if (i > 0) {
            d.addLayer({});
        }
        const drawing::RectValues& r = rects[i];
        d.doc.layers[i].paths.push_back(Rectangle(r.left, r.top, r.width, r.height));
    }
    return d;
}

// A drawing of `count` layers 0..count-1, each a 10 x 10 square at (20 i, 0).
inline drawing::DrawingDocument Layers(int count) {
    std::vector<drawing::RectValues> rects;
    for (int i = 0; i < count; ++i) {
        rects.push_back({10, 10, 20 * i, 0});
    }
    return Drawing(rects);
}

inline std::vector<std::string> Names(const drawing::DrawingDocument& d) {
    std::vector<std::string> names;
    for (const drawing::St20& st : d.settings) {
        names.push_back(st[drawing::kName]);
    }
    return names;
}

// Each layer's association list as written.
inline std::vector<std::string> Lists(const drawing::DrawingDocument& d) {
    std::vector<std::string> lists;
    for (const drawing::St20& st : d.settings) {
        lists.push_back(st[drawing::kAssociation]);
    }
    return lists;
}

// Settings and clicks parallel to the layers, the stored settings text equal
// to the settings, unique names, and every group's members holding the same
// list.
inline void ExpectConsistent(const drawing::DrawingDocument& d) {
    ASSERT_EQ(d.settings.size(), d.doc.layers.size());
    ASSERT_EQ(d.clicks.size(), d.doc.layers.size());
    std::set<std::string> names;
    for (int i = 0; i < d.layerCount(); ++i) {
        EXPECT_EQ(d.doc.layers[i].s[drawing::kSettingsText], drawing::JoinSt20(d.settings[i]))
            << "layer " << i;
        EXPECT_TRUE(names.insert(d.settings[i][drawing::kName]).second) << d.settings[i][drawing::kName];
        const std::vector<int> group = GroupOf(d.settings, i);
        for (const int member : group) {
            EXPECT_EQ(GroupOf(d.settings, member), group) << "layer " << i << ", member " << member;
        }
    }
    EXPECT_GE(d.currentLayer(), d.layerCount() > 0 ? 0 : -1);
}

// Makes `members` one association group.
inline void Group(drawing::DrawingDocument& d, const std::vector<int>& members) {
    WriteGroup(d.settings, members);
    for (int i = 0; i < d.layerCount(); ++i) {
        d.doc.layers[i].s[drawing::kSettingsText] = drawing::JoinSt20(d.settings[i]);
    }
}

// Sets one setting of a layer and its stored settings text.
inline void Set(drawing::DrawingDocument& d, int layer, int setting, const std::string& value) {
    d.settings[layer][setting] = value;
    d.doc.layers[layer].s[drawing::kSettingsText] = drawing::JoinSt20(d.settings[layer]);
}

inline drawing::UnClic Click(double x, double y, std::int32_t colour = 255) {
    drawing::UnClic c;
    c.kind = 3;
    c.x = x;
    c.y = y;
    c.colour = colour;
    return c;
}

} // namespace editor::testing
