/*
 * Checks the drawing writer: the exact text of a small document, how a path's style and a layer's
 * background image are written, the single encoded line of a file with its line breaks, the backup
 * name, and that a write with a WriteShift equals the write of a copy whose points were moved
 * first. Expected texts are compared in the readable form the Readable helper gives, and one test
 * writes a file and reads it back through the reader. The drawings built by writeCases feed the
 * shifted-write comparison.
 */
#include "common/swap_alphabet.h"
#include "common/testing/temp_folder.h"
#include "drawing/clicks_text.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "test_drawings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace drawing;
using drawing::testing::Fixture;
using drawing::testing::MakePath;
using drawing::testing::Readable;

namespace {

// Its strings hold the offset "0", the image placement "0!0!0!0" and "0" at index 6, the values
// the reader itself defaults to; the last string goes through Fixture so its '`' marks become real
// separators.
Calq plainLayer() {
    Calq layer;
    layer.thickness = 1;
    layer.background = 16777215;
    layer.s = {"", "0", "", "", "0", "0!0!0!0", "0", Fixture("8421504`255`1`1`1")};
    return layer;
}

// Settings from NewLayerSettings(0) with only the name changed; the writer writes these as the
// layer's settings text.
St20 settingsNamed(const std::string& name) {
    St20 st = NewLayerSettings(0);
    st[kName] = name;
    return st;
}

} // namespace

TEST(VtgWriter, ExactTextOfASmallDrawing) {
    FicCQS doc;
    doc.layers.push_back(plainLayer());
    doc.layers[0].paths.push_back(MakePath({{1.5, 2}}, {}));
    doc.layers[0].paths[0].name = "Tr 1"; // lost: the path has no text
    doc.layers.push_back(plainLayer());
    doc.strings[0] = "-1";
    doc.strings[1] = "Texte";
    const std::string text =
        WriteDocumentText(doc, {settingsNamed("A"), settingsNamed("B")}, {{}, {}}, false, ',');
    // Thickness 1, selection colour 0, the background, own colour 0, reserved 0, an empty first
    // string and the offset "0"; the settings text between head and tail comes from settingsNamed,
    // not from the layer.
    const std::string layerHead = "1|0|16777215|0|0||0|";
    const std::string layerTail = "|" + std::string(kEmptyClicksText) + "|0|0!0!0!0|0|8421504`255`1`1`1|";
    // The lone point is written as three equal points with three decimals, the layer without paths
    // as a bare "%", and the document strings are joined with '^' after '#'.
    const std::string expected = "8<" + layerHead + "A^0^1^0^0^0!0!0!0^0^0^1^0^0^0^0^0^0^0^0^0^0^0" +
                                 layerTail + "%***3|0|0|0|{}|{(1,500|2,000)(1,500|2,000)(1,500|2,000)}~>" +
                                 "<" + layerHead + "B^0^1^0^0^0!0!0!0^0^0^1^0^0^0^0^0^0^0^0^0^0^0" +
                                 layerTail + "%>" + "#-1^Texte^^^^^^^^^^^^^^^^^^";
    EXPECT_EQ(Readable(text), expected);
}

TEST(VtgWriter, PathWithTextKeepsItsStyle) {
    Calq layer = plainLayer();
    Segm path = MakePath({{0, 0}, {10, 0}}, {});
    path.name = "Tr 1";
    path.text = "Fides";
    path.style.fontName = "Serif";
    path.style.position = 1;
    path.style.reservedStrings = {"a", "", "", "", "e"};
    layer.paths.push_back(path);
    const std::string text = Readable(WriteLayerText(layer, settingsNamed("A"), {}, false, '.'));
    // Two anchors give six points with M = 1 and a segment length of 10; the name, the text and
    // every style field, the reserved strings "a" and "e" included, are kept with '.' for the
    // decimals.
    EXPECT_NE(
        text.find(
            "%Tr 1|Fides|Serif$40$0$0$-1$0$16711680$0$0$0$0$0$10$0$0$400$0$0$1$0$0$0$0$a$$$$e|6|1|0|10|{10}|"
            "{(0.000|0.000)"),
        std::string::npos)
        << text;
}

TEST(VtgWriter, BackgroundInfoLeftOutOnRequestAndPlacementFollowsTheName) {
    Calq layer = plainLayer();
    layer.s[kBackgroundImage] = "/images/lion.png";
    layer.s[kImagePlacement] = "100!80!5!6";
    const std::string kept = Readable(WriteLayerText(layer, settingsNamed("A"), {}, false, ','));
    EXPECT_NE(kept.find("|0|/images/lion.png|0|"), std::string::npos);
    EXPECT_NE(kept.find("|100!80!5!6|"), std::string::npos);
    // With omit set, the image name is left out and the placement is written as "0!0!0!0" although
    // the layer holds another.
    const std::string omitted = Readable(WriteLayerText(layer, settingsNamed("A"), {}, true, ','));
    EXPECT_EQ(omitted.find("lion"), std::string::npos);
    EXPECT_NE(omitted.find("|0!0!0!0|"), std::string::npos);
    layer.s[kBackgroundImage].clear();
    // An empty image name also writes "0!0!0!0": the placement is written only along with a name.
    const std::string noImage = Readable(WriteLayerText(layer, settingsNamed("A"), {}, false, ','));
    EXPECT_NE(noImage.find("|0!0!0!0|"), std::string::npos);
}

TEST(VtgWriter, FileIsOneSubstitutedLineEndedByCrLf) {
    const std::string text = "8ab\r\ncd\ne";
    const std::string file = EncodeVtgFile(text);
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    const std::string line = file.substr(0, file.size() - 2);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    // Decoding shows each break, CRLF or lone LF, turned into a single 0x0B, with the rest of the
    // text unchanged.
    EXPECT_EQ(common::SwapAlphabet(line, common::SwapDirection::Decode), "8ab\x0B"
                                                                         "cd\x0B"
                                                                         "e");
}

TEST(VtgWriter, FreeTextLineBreaksSurviveTheSingleLine) {
    FicCQS doc;
    doc.layers.push_back(plainLayer());
    doc.layers[0].paths.push_back(MakePath({{1, 2}}, {}));
    doc.strings[0] = "-1";
    // One of the free texts whose CRLF is carried as 0x0B in the file and restored by
    // ReadDocumentStrings.
    doc.strings[1] = "D'azur\r\nau lion d'or";
    const common::TempFolder dir("vtg-writer");
    const auto file = dir / "lion.vtg";
    ASSERT_TRUE(WriteVtgFile(file, WriteDocumentText(doc, {settingsNamed("A")}, {{}}, false, ',')));
    const auto text = ReadVtgText(file);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(ReadDocumentText(*text, {}).doc.strings[1], "D'azur\r\nau lion d'or");
}

TEST(VtgWriter, BackupName) {
    // The backup goes to lessav under the base, whatever folder the drawing is in, with SAV after
    // the stem; only the last extension counts, so "aigle.bis" stays whole.
    EXPECT_EQ(BackupPath("/base", "/base/lesvtg/lion.vtg"),
              std::filesystem::path("/base/lessav/lionSAV.vtg"));
    EXPECT_EQ(BackupPath("/base", "/x/aigle.bis.vtg"),
              std::filesystem::path("/base/lessav/aigle.bisSAV.vtg"));
}

namespace {

// Drawings for comparing the moved write with the write of a moved copy:
// the sample, points far from the origin (long and exponent forms), ties of
// the third decimal, an empty layer and a path without point.
std::vector<std::pair<const char*, DrawingDocument>> writeCases() {
    std::vector<std::pair<const char*, DrawingDocument>> cases;
    cases.emplace_back("sample", drawing::testing::SampleDocument({1.5, 400, 300}));
    DrawingDocument wide = drawing::testing::SampleDocument({});
    // 2.0625 and -0.0005 give 2062.5 and 0.5 thousandths, ties of the third decimal.
    wide.doc.layers[0].paths.push_back(MakePath({{-1e9, 2.0625}, {123456.7891, -0.0005}, {1e-7, 5e12}}, {}));
    wide.doc.layers[1].paths.push_back(Segm{});
    wide.addLayer({});
    cases.emplace_back("far, tied and empty", std::move(wide));
    DrawingDocument random = drawing::testing::SampleDocument({});
    // A fixed seed keeps this drawing the same on every run; its 50 paths of seven anchors
    // alternate between the first two layers.
    std::mt19937 generator(5);
    std::uniform_real_distribution<double> coordinate(-5000, 5000);
    for (int p = 0; p < 50; ++p) {
        std::vector<PointF> anchors;
        for (int a = 0; a < 7; ++a) {
            anchors.push_back({coordinate(generator), coordinate(generator)});
        }
        random.doc.layers[p % 2].paths.push_back(MakePath(anchors, {}));
    }
    cases.emplace_back("random", std::move(random));
    return cases;
}

} // namespace

TEST(VtgWriter, MovedWriteEqualsTheWriteOfAMovedCopy) {
    for (auto& [name, d] : writeCases()) {
        for (const PointF shift : {PointF{0, 0}, PointF{-317, 42}, PointF{0.5, -1e6}}) {
            // The expected text comes from a copy whose points are moved by minus the shift and
            // whose layers all get the offset that the shifted write is given.
            FicCQS copy = d.doc;
            for (Calq& layer : copy.layers) {
                for (Segm& path : layer.paths) {
                    for (PointF& p : path.modelPoints) {
                        p.x -= shift.x;
                        p.y -= shift.y;
                    }
                }
                layer.s[kLayerOffset] = "12,000\xA7-3,500";
            }
            WriteShift moved;
            moved.points = shift;
            moved.layerOffset = "12,000\xA7-3,500";
            for (const bool omit : {false, true}) {
                const std::string expected = WriteDocumentText(copy, d.settings, d.clicks, omit, ',');
                // Written from the unmoved layers and strings, with the shift applied while
                // writing, for both values of omit.
                const std::string text =
                    WriteDocumentText(d.doc.layers, d.doc.strings, d.settings, d.clicks, omit, ',', moved);
                EXPECT_EQ(text, expected) << name;
                // The file's bytes are the same whether the text is encoded in place or copied.
                EXPECT_EQ(EncodeVtgFile(std::string(text)), EncodeVtgFile(std::string_view(text))) << name;
            }
        }
    }
}

TEST(VtgWriter, FileEncodedInPlaceOrCopiedIsTheSame) {
    // Covers the empty text, line breaks ending in a lone CR, and bytes above 0x7F.
    for (const char* text : {"", "8", "8ab\r\ncd\ne\r", "8\xA4\xB5\xE9\xFF azerty 0123456789"}) {
        const std::string copied = EncodeVtgFile(std::string_view(text));
        EXPECT_EQ(EncodeVtgFile(std::string(text)), copied);
        std::string line = copied.substr(0, copied.size() - 2);
        // Decoding in place must give the same line as decoding a copy, the CRLF taken off first.
        common::SwapAlphabetInPlace(line, common::SwapDirection::Decode);
        EXPECT_EQ(line,
                  common::SwapAlphabet(copied.substr(0, copied.size() - 2), common::SwapDirection::Decode));
    }
}
