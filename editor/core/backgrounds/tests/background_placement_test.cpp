/*
 * Tests of the background-placement rules: assigning a picture to one layer or to every layer, the
 * placement a loaded picture takes, writing one placement to all layers, what counts as an image,
 * which layers share one, and moving a placement. Placements are read as {picture width, picture
 * height, left, top}. Their text form is those four numbers joined by '!'. Each test builds its
 * document with Layers and reads it back with Placements.
 */
#include "editor/core/backgrounds/background_placement.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

// Makes a document of `count` layers whose placement texts all start as kNoPlacement rather than
// the default string.
drawing::FicCQS Layers(int count) {
    drawing::FicCQS doc;
    doc.layers.resize(static_cast<std::size_t>(count));
    for (drawing::Calq& layer : doc.layers) {
        layer.s[drawing::kImagePlacement] = std::string(kNoPlacement);
    }
    return doc;
}

// The placement text of each layer, in layer order, so that a whole document can be compared in
// one EXPECT_EQ.
std::vector<std::string> Placements(const drawing::FicCQS& doc) {
    std::vector<std::string> texts;
    for (const drawing::Calq& layer : doc.layers) {
        texts.push_back(layer.s[drawing::kImagePlacement]);
    }
    return texts;
}

} // namespace

TEST(BackgroundPlacement, NewPictureIsCentredAndWrittenToEveryLayer) {
    drawing::FicCQS doc = Layers(3);
    // Assigning a picture resets layer 1's placement, so loading centres the 200 x 100 picture in
    // the 800 x 600 area: left (800 - 200) / 2 = 300, top (600 - 100) / 2 = 250.
    AssignBackground(doc, 1, BackgroundScope::CurrentLayer, "C:\\images\\blason.bmp");
    const drawing::RectValues placement =
        PlacementOnLoad(doc.layers[1].s[drawing::kImagePlacement], 200, 100, 800, 600);
    WritePlacementToEveryLayer(doc, placement);
    EXPECT_EQ(Placements(doc), (std::vector<std::string>(3, "200!100!300!250")));
}

// One row of the table: s5 is the stored placement text given to PlacementOnLoad, followed by the
// picture size, the area size and the placement expected back.
struct LoadCase {
    const char* s5;
    int width, height, areaWidth, areaHeight;
    drawing::RectValues expected;
};

class PlacementOnLoadTable : public ::testing::TestWithParam<LoadCase> {};

TEST_P(PlacementOnLoadTable, KeepsOrCentres) {
    const LoadCase& c = GetParam();
    EXPECT_EQ(PlacementOnLoad(c.s5, c.width, c.height, c.areaWidth, c.areaHeight), c.expected);
}

// Each expected result takes the picture's own width and height as its first two values. Only the
// corner differs from row to row: it is either kept from the text or centred, as in (30 - 10) / 2
// = 10 for the last row.
INSTANTIATE_TEST_SUITE_P(Table, PlacementOnLoadTable,
                         ::testing::Values(
                             // A kept placement keeps its corner and takes the picture's own size.
                             LoadCase{"50!40!12!-7", 200, 100, 800, 600, {200, 100, 12, -7}},
                             // A height of 0 is no placement: centred.
                             LoadCase{"50!0!12!7", 200, 100, 800, 600, {200, 100, 300, 250}},
                             // Halves go to even: 300.5 -> 300, 250.5 -> 250; 1.5 -> 2.
                             LoadCase{"0!0!0!0", 200, 100, 801, 601, {200, 100, 300, 250}},
                             LoadCase{"0!0!0!0", 2, 2, 5, 5, {2, 2, 2, 2}},
                             // A picture wider than the area starts left of it.
                             LoadCase{"", 1000, 700, 800, 600, {1000, 700, -100, -50}},
                             // A placement text that does not read is none.
                             LoadCase{"abc", 10, 10, 30, 30, {10, 10, 10, 10}}));

// Runs once for each scope. Only the layers assigned (layer 2, or all three) get the new file and
// the reset placement "0!0!0!0". The returned list holds exactly those indices.
TEST(BackgroundPlacement, AssigningResetsThePlacementOfTheScopeOnly) {
    for (const BackgroundScope scope : {BackgroundScope::CurrentLayer, BackgroundScope::EveryLayer}) {
        drawing::FicCQS doc = Layers(3);
        for (drawing::Calq& layer : doc.layers) {
            layer.s[drawing::kBackgroundImage] = "ancien.bmp";
            layer.s[drawing::kImagePlacement] = "20!10!5!5";
        }
        const std::vector<int> changed = AssignBackground(doc, 2, scope, "neuf.jpg");
        const bool every = scope == BackgroundScope::EveryLayer;
        EXPECT_EQ(changed, every ? std::vector<int>({0, 1, 2}) : std::vector<int>({2}));
        for (int i = 0; i < 3; ++i) {
            const bool touched = every || i == 2;
            EXPECT_EQ(doc.layers[i].s[drawing::kBackgroundImage], touched ? "neuf.jpg" : "ancien.bmp");
            EXPECT_EQ(doc.layers[i].s[drawing::kImagePlacement], touched ? "0!0!0!0" : "20!10!5!5");
        }
    }
}

TEST(BackgroundPlacement, RemovingWithoutTheOneImagePreferenceKeepsTheOtherLayersImages) {
    drawing::FicCQS doc = Layers(2);
    for (drawing::Calq& layer : doc.layers) {
        layer.s[drawing::kBackgroundImage] = "fond.png";
        layer.s[drawing::kImagePlacement] = "20!10!5!5";
    }
    // An empty file name removes layer 0's picture and resets its placement. Layer 1 keeps both
    // its image and its placement text.
    AssignBackground(doc, 0, BackgroundScope::CurrentLayer, "");
    EXPECT_FALSE(HasBackgroundImage(doc.layers[0]));
    EXPECT_EQ(doc.layers[0].s[drawing::kImagePlacement], "0!0!0!0");
    EXPECT_TRUE(HasBackgroundImage(doc.layers[1]));
    EXPECT_EQ(doc.layers[1].s[drawing::kImagePlacement], "20!10!5!5");
}

// Only "" and the single "0" mean no image; "00" is a file name like any other.
TEST(BackgroundPlacement, ZeroNamesNoImage) {
    drawing::Calq layer;
    for (const auto& [file, has] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"0", false}, {"00", true}, {"fond.bmp", true}}) {
        layer.s[drawing::kBackgroundImage] = file;
        EXPECT_EQ(HasBackgroundImage(layer), has) << file;
    }
}

TEST(BackgroundPlacement, LayersSharingAPictureAreThoseNamingTheSameFile) {
    drawing::FicCQS doc = Layers(4);
    doc.layers[0].s[drawing::kBackgroundImage] = "a.bmp";
    doc.layers[1].s[drawing::kBackgroundImage] = "b.bmp";
    doc.layers[3].s[drawing::kBackgroundImage] = "a.bmp";
    // Layer 2 names no file and layer 9 does not exist, so both give an empty list rather than
    // matching each other or failing.
    EXPECT_EQ(LayersSharingBackground(doc, 0), (std::vector<int>{0, 3}));
    EXPECT_EQ(LayersSharingBackground(doc, 1), (std::vector<int>{1}));
    EXPECT_TRUE(LayersSharingBackground(doc, 2).empty());
    EXPECT_TRUE(LayersSharingBackground(doc, 9).empty());
}

TEST(BackgroundPlacement, MovesRoundToWholePixelsAndKeepTheSize) {
    // The size stays 200 x 100 and the corner moves by whole pixels. A shift of 2.5 gives 302 and
    // -3.5 gives 246, as halves going to even. A shift of -0.4 keeps 300 and 0.6 gives 251.
    EXPECT_EQ(MovedPlacement({200, 100, 300, 250}, 2.5, -3.5), (drawing::RectValues{200, 100, 302, 246}));
    EXPECT_EQ(MovedPlacement({200, 100, 300, 250}, -0.4, 0.6), (drawing::RectValues{200, 100, 300, 251}));
}
